/*
 * Runs both print commands in the same order: make a destination, check it, run the options
 * dialog, check the destination again, then hand a QtPrintTarget to the shared listing or plot
 * printing code. The second check is needed because the dialog's printer button can switch to
 * another printer.
 */
#include "ui/print/print_commands.h"

#include <QDialog>
#include <optional>

#include "base/shell.h"
#include "map/printed_plot_extras.h"
#include "print/print_listing.h"
#include "print/print_plot.h"
#include "print/print_texts.h"
#include "ui/app/frame_window.h"
#include "ui/print/print_destination.h"
#include "ui/print/print_list_box.h"
#include "ui/print/print_plot_box.h"
#include "ui/print/qt_print_target.h"
#include "views/plot_view.h"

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
  // The listing options are read back from the settings, where the dialog's Confirm has just
  // written them.
  PrintListing(gSurvey, gCal, target, target.ListingMetrics(), ReadPrintListingOptions());
}

void PrintPlotCommand(FrameWindow* frame) {
  PrintDestination destination(QStringLiteral("Plot"));
  if (!CheckUsable(destination)) return;
  std::optional<DisplayedPlotArea> displayed;
  // Only an open Plot window yields a displayed area; otherwise displayed stays empty and the
  // dialog's Confirm passes null for it.
  if (frame->Child(View::Plot)) {
    const PlotFrame shown = PlotCurrentFrame();
    displayed = DisplayedPlotArea{shown.centreLatitude, shown.centreLongitude, shown.scale,
                                  shown.area.Width(), shown.area.Height()};
  }
  PrintPlotBox box(frame, destination, displayed);
  if (box.exec() != QDialog::Accepted) return;
  if (!CheckUsable(destination)) return;
  QtPrintTarget target(frame, destination);
  PrintShownPlot(target, box.Plan(), destination.Printable());
}

}  // namespace orvane::ui
