/*
 * Runs start-up in a fixed order: the program's paths, the frame shown at its saved placement, the
 * child windows open at the last exit, then the sign-on picture. The first child window that
 * cannot be created stops start-up: its error is reported and nullptr returned.
 */
#include "ui/app/startup.h"

#include "app/frame_geometry.h"
#include "app/startup_errors.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "ui/app/frame_window.h"
#include "ui/app/sign_on_window.h"
#include "ui/app/window_classes.h"
#include "ui/app/window_placement.h"

namespace orvane::ui {
namespace {

int ReadMainWindow(const char* key, int fallback) { return ReadSettingInt(keys::kMainWindow, key, fallback); }

void ShowFrame(FrameWindow* frame) {
  bool maximised = false;
  const Placement saved = SavedFramePlacement(maximised);
  ShowFramePlaced(frame, QRect(saved.x, saved.y, saved.width, saved.height), maximised);
}

// Returns 0, or the error code of the child window that could not be created.
int OpenSavedChildren(FrameWindow* frame) {
  const struct {
    const char* key;
    View kind;
    int error;
  } saved[] = {{keys::kShowListing, View::Listing, kErrorListingNotCreated},
               {keys::kShowPlot, View::Plot, kErrorPlotNotCreated},
               {keys::kShowChart, View::Chart, kErrorChartNotCreated},
               {keys::kShowTags, View::Tags, kErrorTagsNotCreated}};
  for (const auto& child : saved) {
    // A missing key reads as 1, so a child opens unless it was saved as closed.
    if (ReadMainWindow(child.key, 1) != 0 && !frame->OpenChild(child.kind)) return child.error;
  }
  // Text Tags ends in front, then the Listing, then the Plot.
  for (View kind : {View::Plot, View::Listing, View::Tags}) frame->BringToTop(kind);
  return 0;
}

}  // namespace

FrameWindow* StartUp() {
  InitialisePaths();
  auto* frame = new FrameWindow;
  ShowFrame(frame);
  if (const int error = OpenSavedChildren(frame)) {
    ReportStartupFailure(error);
    return nullptr;
  }
  // Shown last, after the children exist; it keeps the frame disabled until it closes.
  ShowSignOn(frame);
  return frame;
}

}  // namespace orvane::ui
