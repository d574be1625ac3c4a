/*
 * Keeps the Plot window's view in the shared gViews.plot state and turns window events into
 * changes of it. Zooms, auto zoom, scrolls, channel choices and pointer moves update the centre,
 * scale, channel or pointer text, then ask the shell to repaint the map, the pointer box or the
 * title. A scale of 0 stands for "fit the whole world": PlotEffectiveScale works it out from the
 * area, and the next PlotBeginPaint stores it. A paint takes its plan from PlotBeginPaint (or
 * PlotPicturePlan for a picture), then reports its time to PlotEndPaint, which may set
 * STATE_PLOT_SUSPENDED while recording. Once that is set, later plans carry only the Suspended
 * message. The area set by PlotSetLayout is what every other call measures.
 */
#include "views/plot_view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/busy.h"
#include "base/shell.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "data/calibration.h"
#include "data/ground_distance.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "views/plot_follow.h"
#include "views/plot_texts.h"
#include "views/value_format.h"
#include "views/view_state.h"

namespace orvane {

namespace {


// Cut to the box's 63 characters; a position text is far shorter.
void SetPointerText(const char* text) {
  // The array is kPlotPointerTextSize (64) bytes, so at most 63 characters are copied and one byte
  // is left for the zero. A 70-character text keeps its first 63.
  const std::size_t length = std::min(std::strlen(text), sizeof gViews.plot.pointerText - 1);
  std::memcpy(gViews.plot.pointerText, text, length);
  gViews.plot.pointerText[length] = '\0';
}

// After a zoom: the title, the map and an emptied pointer box.
void ShowZoomedView() {
  // After a scale change the old position text no longer describes the point under the pointer, so
  // the box is blanked along with the new title and map.
  PlotSetTitle();
  GetShell().RequestRepaint(View::Plot, Area::PlotMap, true);
  SetPointerText(" ");
  GetShell().RequestRepaint(View::Plot, Area::PlotPointerBox, false);
}

// Guards markedRecord, which is -1 for none and may point past the end once records have been
// removed.
bool ValidRecord(int index) { return index >= 0 && index < gSurvey.records.count; }

}  // namespace

int32_t ClampPlotChannel(int32_t channel) {
  // Any value outside 0..kPlotChannelChoices-1 falls back to channel 0, e.g. -1 or 9 read from a
  // settings file.
  return channel >= 0 && channel < kPlotChannelChoices ? channel : 0;
}

void PlotSetLayout(const PixelRect& client) { gViews.plot.layout = PlotLayout(client); }

int32_t PlotEffectiveScale() {
  const PixelRect& area = gViews.plot.layout.area;
  // With no scale held (0 or below), the whole-world scale is recomputed from the area on each
  // call. It therefore follows window resizes until a zoom or a paint stores a number.
  return gViews.plot.scale >= 1 ? gViews.plot.scale : WholeWorldScale(area.Width(), area.Height());
}

PlotFrame PlotCurrentFrame() {
  return {gViews.plot.layout.area, gViews.plot.centreLatitude, gViews.plot.centreLongitude,
          PlotEffectiveScale()};
}

void PlotSetTitle() {
  // With no records the title carries no area size.
  if (gSurvey.records.count == 0) {
    GetShell().SetViewTitle(View::Plot, text::kPlotTitle);
    return;
  }
  const PixelRect& area = gViews.plot.layout.area;
  // The radius lets PlotTitleText give the shown area's size in the title.
  const int32_t radius = ReadEarthRadiusKm();
  GetShell().SetViewTitle(View::Plot, PlotTitleText(area.Width(), area.Height(), PlotEffectiveScale(),
                                                    gViews.plot.centreLatitude, radius));
}

void PlotSetScrollPos(int which) {
  if (which & kPlotVerticalBar) {
    gViews.plot.verticalPosition = PlotScrollPosition(PlotAxis::Latitude, gViews.plot.centreLatitude);
  }
  if (which & kPlotHorizontalBar) {
    gViews.plot.horizontalPosition = PlotScrollPosition(PlotAxis::Longitude, gViews.plot.centreLongitude);
  }
}

void PlotResetView() {
  gViews.plot.centreLatitude = 0;
  gViews.plot.centreLongitude = 0;
  // Scale 0 makes the next paint fit the whole world.
  gViews.plot.scale = 0;
  PlotSetScrollPos(kPlotVerticalBar | kPlotHorizontalBar);
  GetShell().SetViewTitle(View::Plot, text::kPlotTitle);
  GetShell().RequestRepaint(View::Plot, Area::Whole, true);
}

void PlotZoomIn() {
  const ZoomStep step = ZoomInStep(PlotEffectiveScale());
  // At the finest step ZoomInStep reports no change, and then not even the status message appears.
  if (!step.changed) return;
  StatusMessage("%s", text::kPlotZoomIn);
  gViews.plot.scale = step.scale;
  ShowZoomedView();
}

void PlotZoomOut() {
  const PixelRect& area = gViews.plot.layout.area;
  // The whole-world scale is passed as the outer limit. A step that reaches it recentres on (0,
  // 0), as PlotResetView does.
  const ZoomStep step = ZoomOutStep(PlotEffectiveScale(), WholeWorldScale(area.Width(), area.Height()));
  if (!step.changed) return;
  StatusMessage("%s", text::kPlotZoomOut);
  gViews.plot.scale = step.scale;
  if (step.toWholeWorld) {
    gViews.plot.centreLatitude = 0;
    gViews.plot.centreLongitude = 0;
    PlotSetScrollPos(kPlotVerticalBar | kPlotHorizontalBar);
  }
  ShowZoomedView();
}

int PlotAutoZoom() {
  // Fewer than two records give no extent to fit; 0 tells the caller the view is unchanged.
  if (gSurvey.records.count < 2) return 0;
  const PixelRect& area = gViews.plot.layout.area;
  // An empty area has no size to fit the records into, so the user is told and nothing changes.
  if (area.Empty()) {
    GetShell().ShowMessage(Owner::Frame, text::kAutoZoomAreaInvalid, Icon::Exclamation, Buttons::Ok);
    return 0;
  }
  StatusMessage("%s", text::kPlotAutoZoom);
  {
    // The guard covers the fit over every record and the repaint requests; the title is set after
    // it ends.
    BusyGuard busy;
    const AutoZoomFit fit = AutoZoomFitFor(gSurvey.records.latitude, gSurvey.records.longitude,
                                           gSurvey.records.count, area.Width(), area.Height());
    gViews.plot.centreLatitude = fit.centreLatitude;
    gViews.plot.centreLongitude = fit.centreLongitude;
    gViews.plot.scale = fit.scale;
    PlotSetScrollPos(kPlotVerticalBar | kPlotHorizontalBar);
    SetPointerText(" ");
    GetShell().RequestRepaint(View::Plot, Area::PlotPointerBox, false);
    GetShell().RequestRepaint(View::Plot, Area::PlotMap, true);
  }
  PlotSetTitle();
  return 1;
}

bool PlotCarryOutCommand(int id) {
  switch (id) {
    case kPlotZoomInCommand:
      PlotZoomIn();
      return true;
    case kPlotZoomOutCommand:
      PlotZoomOut();
      return true;
    case kPlotZoomAutoCommand:
      PlotAutoZoom();
      return true;
    default:
      return false;
  }
}

void PlotScroll(PlotAxis axis, ScrollAction action, int32_t thumb) {
  // Set before the check below, so even a scroll that leaves the centre where it was still holds
  // Follow.
  gViews.plot.followHeld = true;  // the user takes the view over until the next Start
  const bool across = axis == PlotAxis::Longitude;
  // A reference, so the assignment below writes the stored latitude or longitude directly.
  int32_t& centre = across ? gViews.plot.centreLongitude : gViews.plot.centreLatitude;
  const PixelRect& area = gViews.plot.layout.area;
  const int32_t moved = PlotScrolledCentre(axis, action, thumb, centre, across ? area.Width() : area.Height(),
                                           PlotEffectiveScale());
  // An unmoved centre, e.g. one already at a limit, skips the bar update and the repaint.
  if (moved == centre) return;
  centre = moved;
  PlotSetScrollPos(across ? kPlotHorizontalBar : kPlotVerticalBar);
  GetShell().RequestRepaint(View::Plot, Area::PlotMap, true);
}

bool PlotPointerMoved(int32_t x, int32_t y) {
  // Outside the plot area, or with nothing plotted, the old text is kept and false tells the
  // window not to redraw the box.
  if (!PlotAreaContains(gViews.plot.layout.area, {x, y})) return false;
  if (gSurvey.records.count == 0 && !PlotShowsCurrentPosition(SnapshotCurrent())) return false;
  const PlotPosition position = PlotPointerPosition(PlotCurrentFrame(), x, y);
  char latitude[kValueTextSize], longitude[kValueTextSize];
  FormatLatLong(position.latitude, kAxisLatitude, latitude, sizeof latitude);
  FormatLatLong(position.longitude, kAxisLongitude, longitude, sizeof longitude);
  // Latitude text, ",  ", then longitude text; SetPointerText cuts the result to 63 characters.
  SetPointerText((std::string(latitude) + text::kPointerSeparator + longitude).c_str());
  return true;
}

const char* PlotPointerBoxText() {
  // With no records, or no text set yet, the box shows a single space.
  if (gSurvey.records.count == 0 || gViews.plot.pointerText[0] == '\0') return " ";
  return gViews.plot.pointerText;
}

bool PlotChooseChannel(int32_t channel) {
  // Without records a channel button does nothing. Choosing the current channel returns false and
  // nothing is repainted.
  if (gSurvey.records.count == 0 || channel == gViews.plot.channel) return false;
  gViews.plot.channel = channel;
  GetShell().RequestRepaint(View::Plot, Area::PlotMap, true);
  return true;
}

bool PlotShowsCurrentPosition(const CurrentReading& current) {
  // Freshness 0 means no fresh reading, so the position is not shown then, even while following.
  return current.freshness != 0 && (TestState(STATE_PLOT_CURRENT_POSITION) || PlotFollowing());
}

namespace {

// The dots, the current position and the mark of a paint of that frame.
void PlanDots(PlotPaintPlan& paint, const PlotFrame& frame, int32_t dotSize, bool showCurrent,
              const CurrentReading& current) {
  // All three flags are reset because PlotPicturePlan calls this a second time on a plan
  // PlotBeginPaint has already filled.
  paint.dots = true;
  paint.currentPosition = false;
  paint.mark = false;
  PlotDotPlan& plan = paint.plan;
  plan.frame = frame;
  // Clamped again because the stored channel may have come from a settings file.
  plan.channel = ClampPlotChannel(gViews.plot.channel);
  plan.dotSize = dotSize;
  std::copy(std::begin(gViews.plotStyle.powerBreak), std::end(gViews.plotStyle.powerBreak), plan.powerBreak);
  // Each channel's calibration lookup goes into the plan, so drawing can turn raw readings into
  // calibrated power through the plan.
  for (int c = 0; c < 4; ++c) plan.lookup[c] = gCal[c].lookup;
  std::copy(std::begin(gViews.plotStyle.colour), std::end(gViews.plotStyle.colour), paint.colour);
  // The fifth colour is fixed and is not taken from the colours file.
  paint.colour[kColourCurrentPosition] = kCurrentPositionRgb;
  if (showCurrent) {
    paint.currentPosition =
        CurrentPositionSquare(plan, current.latitude, current.longitude, paint.currentSquare);
  }
  const int marked = gViews.plot.markedRecord;
  const PixelRect& area = plan.frame.area;
  // The area must be non-empty, since for an empty one right - 1 would fall below left and the
  // clamp bounds would be inverted.
  if (ValidRecord(marked) && !area.Empty()) {
    const PlotPoint p =
        PlotProject(plan.frame, gSurvey.records.latitude[marked], gSurvey.records.longitude[marked]);
    paint.mark = true;
    // A marked record off screen projects outside the area. Clamping in 64 bits pins the
    // cross-hair to the nearest edge, e.g. x = -500 with left 0 becomes 0.
    paint.markX = static_cast<int32_t>(std::clamp<int64_t>(p.x, area.left, area.right - 1));
    paint.markY = static_cast<int32_t>(std::clamp<int64_t>(p.y, area.top, area.bottom - 1));
  }
}

}  // namespace

PlotPaintPlan PlotBeginPaint() {
  PlotPaintPlan paint{};
  const CurrentReading current = SnapshotCurrent();
  const bool showCurrent = PlotShowsCurrentPosition(current);
  // NoData does not return: the dots are still planned (there are none to draw) and the message is
  // drawn over them.
  if (gSurvey.records.count == 0 && !showCurrent) paint.message = PlotMessage::NoData;
  // Suspended overrides NoData and returns with dots false, so PlotPicturePlan hands this plan
  // back unchanged.
  if (TestState(STATE_PLOT_SUSPENDED)) {
    paint.message = PlotMessage::Suspended;
    return paint;
  }
  // Storing the whole-world scale gives later zoom steps a held number to start from.
  if (gViews.plot.scale < 1) gViews.plot.scale = PlotEffectiveScale();
  PlanDots(paint, PlotCurrentFrame(), gViews.plotStyle.dotSize, showCurrent, current);
  return paint;
}

PlotPaintPlan PlotPicturePlan(int32_t width, int32_t height) {
  PlotPaintPlan paint = PlotBeginPaint();
  // A suspended plot yields no dots for a picture either.
  if (!paint.dots) return paint;
  const PlotFrame shown = paint.plan.frame;
  PlotFrame frame{{0, 0, width, height}, shown.centreLatitude, shown.centreLongitude, shown.scale};
  if (width > 0 && height > 0) {
    // The area shown, fitted into the picture: the coarser of the two axes' scales.
    const int64_t s = shown.scale;
    // Each axis is rounded up so the whole shown area fits. For example, 800 pixels at scale 1000
    // into a 400-pixel-wide picture gives (800000 + 399) / 400 = 2000. Taking the larger of the
    // two axes fits both.
    const int64_t across = (int64_t{shown.area.Width()} * s + width - 1) / width;
    const int64_t down = (int64_t{shown.area.Height()} * s + height - 1) / height;
    // Kept at least 1, because the dot size below divides by it.
    frame.scale = static_cast<int32_t>(std::clamp<int64_t>(std::max(across, down), 1, INT32_MAX));
  }
  // Dots keep their size on the ground, so a larger picture is a sharper one, not a sparser one.
  const int64_t dot = (int64_t{gViews.plotStyle.dotSize} * shown.scale + frame.scale / 2) / frame.scale;
  const CurrentReading current = SnapshotCurrent();
  PlanDots(paint, frame, static_cast<int32_t>(std::clamp<int64_t>(dot, 1, 500)),
           PlotShowsCurrentPosition(current), current);
  return paint;
}

void PlotEndPaint(int64_t elapsedMs) {
  // Runs only while recording and only when a limit is set; a Max plot time below 1 turns the
  // guard off.
  if (!TestState(STATE_RECORDING) || gViews.plotStyle.maxPlotTimeMs < 1) return;
  // A paint that takes exactly the limit does not suspend.
  if (elapsedMs <= gViews.plotStyle.maxPlotTimeMs) return;
  SetState(STATE_PLOT_SUSPENDED);
  StatusMessage("%s", text::kPlotSuspendedStatus);
}

}  // namespace orvane
