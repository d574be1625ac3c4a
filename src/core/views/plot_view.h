#pragma once
// The Plot window's state and what its commands do: the part of the world it shows, the
// channel it colours by, the marked record, the pointer text and the layout. The window
// reports its size, the pointer and its buttons here and draws what PlotBeginPaint plans.

#include <cstdint>

#include "data/current_reading.h"
#include "views/plot_dots.h"
#include "views/plot_geometry.h"

namespace orvane {

constexpr int kPlotZoomInCommand = 4107;
constexpr int kPlotZoomOutCommand = 4108;
constexpr int kPlotZoomAutoCommand = 4109;
constexpr int kPlotColoursCommand = 4110;
// Pop-up menu commands this program adds, numbered apart from the buttons'.
constexpr int kPlotLegendCommand = 4121;
constexpr int kPlotBackgroundMapCommand = 4122;
constexpr int kPlotShowBackgroundCommand = 4123;
constexpr int kPlotSavePictureCommand = 4124;
constexpr int kPlotFollowCommand = 4125;

// PlotSetScrollPos: which bars.
constexpr int kPlotVerticalBar = 1;
constexpr int kPlotHorizontalBar = 2;

constexpr int kPlotPointerTextSize = 64;  // at most 63 characters

struct PlotView {
  int32_t centreLatitude;      // milliseconds of arc, within 90 degrees
  int32_t centreLongitude;     // milliseconds of arc, within 180 degrees
  int32_t scale;               // milliseconds of arc per pixel; 0 fits the world at the next paint
  int32_t markedRecord;        // -1 for none
  int32_t channel;             // 0..3 a channel, 4 all, 5 best
  PlotLayoutRects layout;      // from the window's client rectangle
  int32_t horizontalPosition;  // scroll bars, 0..100
  int32_t verticalPosition;
  char pointerText[kPlotPointerTextSize];
  bool showLegend;              // "Show legend" in section "Plot": the colour legend in a corner of the map
  bool follow = false;          // "Follow" in section "Plot": the view keeps up with the drive
  bool followHeld = false;      // a manual scroll since the last Start stopped following
  bool followFirstFix = false;  // the next fix sets the scale: the drive began on an empty store
};

// A channel choice as the settings file may hold it, brought into 0..5 (0 otherwise).
int32_t ClampPlotChannel(int32_t channel);

// The window's client rectangle changed.
void PlotSetLayout(const PixelRect& client);

// The scale a paint uses: the held one, or the whole-world scale while none is set.
int32_t PlotEffectiveScale();
PlotFrame PlotCurrentFrame();

// "Plot" with no records, else "Plot   [w x h]" for the area shown.
void PlotSetTitle();
// Bar positions from the centre: kPlotVerticalBar, kPlotHorizontalBar or both.
void PlotSetScrollPos(int which);
// Centre (0, 0), scale 0, both bars, title "Plot" (after Clear and a data file load).
void PlotResetView();
void PlotZoomIn();
void PlotZoomOut();
// Fits every record into the plot area; 1 when the view changed.
int PlotAutoZoom();
// Zoom In, Out and Auto; false for any other command.
bool PlotCarryOutCommand(int id);

// A scroll bar or key: also stops Follow until the next Start.
void PlotScroll(PlotAxis axis, ScrollAction action, int32_t thumb);

// The pointer moved to (x, y): true when the pointer text changed and wants drawing.
bool PlotPointerMoved(int32_t x, int32_t y);
// The text the pointer box shows.
const char* PlotPointerBoxText();

// A channel button pressed: true when the channel changed.
bool PlotChooseChannel(int32_t channel);

// Fresh controller data and "Plot Current Position" on, or the Plot following the drive.
bool PlotShowsCurrentPosition(const CurrentReading& current);

enum class PlotMessage { None, NoData, Suspended };

struct PlotPaintPlan {
  PlotMessage message;  // centred on the plot area over white
  bool dots;            // records (and the current position) are drawn
  PlotDotPlan plan;
  Rgb colour[5];  // the four dot colours and the current position's
  bool currentPosition;
  PlotSquare currentSquare;
  bool mark;  // a cross-hair through (markX, markY), held inside the area
  int32_t markX;
  int32_t markY;
};

// What a paint draws; sets the whole-world scale when none is held.
PlotPaintPlan PlotBeginPaint();
// The same for a picture of that size of what the plot area shows now: the same centre, the
// scale that fits the area shown into it, and dots of the same size on the ground.
PlotPaintPlan PlotPicturePlan(int32_t width, int32_t height);

// The paint-time guard: a paint slower than "Max plot time" while recording suspends the
// drawing of dots until recording starts or stops.
void PlotEndPaint(int64_t elapsedMs);

}  // namespace orvane
