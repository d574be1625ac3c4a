#include "ui/app/startup.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/frame_geometry.h"
#include "app/startup_errors.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "ui/app/frame_window.h"
#include "ui/app/message_box.h"
#include "ui/app/sign_on_window.h"
#include "ui/app/window_classes.h"

namespace orvane::ui {
namespace {

int ReadMainWindow(const char* key, int fallback) { return ReadSettingInt(keys::kMainWindow, key, fallback); }

Placement SavedFramePlacement() {
  const Placement saved{
      ReadMainWindow(keys::kOriginX, keys::kUseDefault), ReadMainWindow(keys::kOriginY, keys::kUseDefault),
      ReadMainWindow(keys::kWidth, keys::kUseDefault), ReadMainWindow(keys::kHeight, keys::kUseDefault)};
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize desktop = screen ? screen->geometry().size() : kDefaultFrameSize;
  Placement placed = ClampFramePlacement(saved, desktop.width(), desktop.height());
  if (placed.width == keys::kUseDefault) placed.width = kDefaultFrameSize.width();
  if (placed.height == keys::kUseDefault) placed.height = kDefaultFrameSize.height();
  return placed;
}

// The saved rectangle is the frame's outer one; once the frame shows, the window
// system's borders are known and come off its inner size.
void ShowFrame(FrameWindow* frame, const Placement& place) {
  frame->resize(place.width, place.height);
  frame->move(place.x, place.y);
  if (ReadMainWindow(keys::kMaximised, 0) != 0) {
    frame->showMaximized();
    return;
  }
  frame->show();
  const QSize borders = frame->frameGeometry().size() - frame->size();
  if (borders.width() > 0 || borders.height() > 0) frame->resize(frame->size() - borders);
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
  const Placement place = SavedFramePlacement();
  auto* frame = new FrameWindow;
  ShowFrame(frame, place);
  if (const int error = OpenSavedChildren(frame)) {
    ShowMessageBox(nullptr, StartupErrorText(error), Icon::Stop, Buttons::Ok);
    return nullptr;
  }
  ShowSignOn(frame);
  return frame;
}

}  // namespace orvane::ui
