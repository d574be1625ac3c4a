#pragma once
// File > Print > Listing and Plot: the printer, the dialog, then the job on the printer.

class QWidget;

namespace orvane::ui {

void PrintListingCommand(QWidget* frame);
void PrintPlotCommand(QWidget* frame);

}  // namespace orvane::ui
