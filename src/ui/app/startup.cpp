#include "ui/app/startup.h"

#include "app/startup_errors.h"
#include "controller/link.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "ui/app/frame_window.h"
#include "ui/app/message_box.h"
#include "ui/app/sign_on_window.h"
#include "ui/app/window_classes.h"
#include "ui/app/window_placement.h"

namespace orvane::ui {
namespace {

int ReadMainWindow(const char* key, int fallback) { return ReadSettingInt(keys::kMainWindow, key, fallback); }

// The frame's outer rectangle as the last exit left it; a size never saved is the
// default size.
QRect SavedFrameRectangle() {
  const int width = ReadMainWindow(keys::kWidth, keys::kUseDefault);
  const int height = ReadMainWindow(keys::kHeight, keys::kUseDefault);
  return QRect(ReadMainWindow(keys::kOriginX, keys::kUseDefault),
               ReadMainWindow(keys::kOriginY, keys::kUseDefault),
               width == keys::kUseDefault ? kDefaultFrameSize.width() : width,
               height == keys::kUseDefault ? kDefaultFrameSize.height() : height);
}

void ShowFrame(FrameWindow* frame) {
  ShowFramePlaced(frame, SavedFrameRectangle(), ReadMainWindow(keys::kMaximised, 0) != 0);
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
    ShowMessageBox(nullptr, StartupErrorText(error), Icon::Stop, Buttons::Ok);
    // The program ends now: the port the frame's initialisation may have opened while the
    // box showed is closed before anything it reports to goes.
    CloseControllerPort();
    return nullptr;
  }
  ShowSignOn(frame);
  return frame;
}

}  // namespace orvane::ui
