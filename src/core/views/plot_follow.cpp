#include "views/plot_follow.h"

#include "base/shell.h"
#include "base/state_word.h"
#include "data/current_reading.h"
#include "data/ground_distance.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "views/view_state.h"

namespace orvane {

namespace {


// The view moved to follow: both bars and the map, as a scroll repaints it.
void ShowFollowedView() {
  PlotSetScrollPos(kPlotVerticalBar | kPlotHorizontalBar);
  GetShell().RequestRepaint(View::Plot, Area::PlotMap, true);
}

void TakeFirstFixScale(const CurrentReading& current) {
  const PixelRect& area = gViews.plot.layout.area;
  const int32_t radius = ReadEarthRadiusKm();
  gViews.plot.scale = FollowFirstFixScale(current.latitude, area.Width(), area.Height(), radius);
  gViews.plot.centreLatitude = current.latitude;
  gViews.plot.centreLongitude = current.longitude;
  PlotSetTitle();
  ShowFollowedView();
}

}  // namespace

bool PlotFollowOn() { return gViews.plot.follow && !gViews.plot.followHeld; }

bool PlotFollowing() { return PlotFollowOn() && TestState(STATE_RECORDING); }

void PlotSetFollow(bool on) {
  gViews.plot.follow = on;
  gViews.plot.followHeld = false;
  WriteSetting(keys::kPlot, keys::kFollow, on ? "1" : "0");
  // The current position appears or goes.
  GetShell().RequestRepaint(View::Plot, Area::PlotMap, true);
}

void PlotFollowStart() {
  gViews.plot.followHeld = false;
  gViews.plot.followFirstFix = gSurvey.records.count == 0;
}

void PlotFollowTick() {
  if (!PlotFollowing() || gViews.plot.layout.area.Empty()) return;
  const CurrentReading current = SnapshotCurrent();
  if (current.freshness == 0) return;
  if (gViews.plot.followFirstFix) {
    gViews.plot.followFirstFix = false;
    // Only a store still empty at the first fix: records give the drive its own scale.
    if (gSurvey.records.count <= 1) {
      TakeFirstFixScale(current);
      return;
    }
  }
  const PlotPosition centre = FollowCentre(PlotCurrentFrame(), current.latitude, current.longitude);
  if (centre == PlotPosition{gViews.plot.centreLatitude, gViews.plot.centreLongitude}) return;
  gViews.plot.centreLatitude = centre.latitude;
  gViews.plot.centreLongitude = centre.longitude;
  ShowFollowedView();
}

}  // namespace orvane
