#pragma once
// File > Print > Listing and Plot: the printer, the dialog, then the job on the printer.

class QWidget;

namespace orvane::ui {

class FrameWindow;

void PrintListingCommand(QWidget* frame);
// "Fit displayed area" prints what the frame's Plot window shows.
void PrintPlotCommand(FrameWindow* frame);

}  // namespace orvane::ui
