#include "ui/print/print_commands.h"

#include <QDialog>

#include "base/shell.h"
#include "print/print_listing.h"
#include "print/print_texts.h"
#include "ui/print/print_destination.h"
#include "ui/print/print_list_box.h"
#include "ui/print/qt_print_target.h"

namespace orvane::ui {
namespace {

// A printer that is configured but tells nothing usable of itself has nothing to print on.
bool CheckUsable(const PrintDestination& destination) {
  if (destination.Usable()) return true;
  GetShell().ShowMessage(Owner::Frame, text::kNoPrinter, Icon::Exclamation, Buttons::Ok);
  return false;
}

}  // namespace

void PrintListingCommand(QWidget* frame) {
  PrintDestination destination(QStringLiteral("Listing"));
  if (!CheckUsable(destination)) return;
  if (PrintListBox(frame, destination).exec() != QDialog::Accepted) return;
  if (!CheckUsable(destination)) return;
  QtPrintTarget target(frame, destination);
  PrintListing(target, target.ListingMetrics(), ReadPrintListingOptions());
}

void PrintPlotCommand(QWidget*) {}

}  // namespace orvane::ui
