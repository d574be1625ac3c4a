#pragma once
// The printed plot: the survey's positions as coloured dots on one page, to a true scale.
// PrintPlotBox chooses the map rectangle (every record, the area the Plot window shows or a
// typed area) and the page rectangle; its rules and the job on the printer are here.

#include <cstdint>
#include <string>
#include <vector>

#include "data/survey.h"
#include "print/plot_page.h"
#include "print/print_target.h"

namespace orvane {

// The texts the dialog's edits hold at most: as the settings keep them.
constexpr int kMapTextLength = 31;
constexpr int kPageTextLength = 15;
constexpr int32_t kPrintDotSizeMin = 1;  // tenths of a millimetre
constexpr int32_t kPrintDotSizeMax = 100;

// Section "Plot scale".
struct PrintPlotSettings {
  std::string mapText[4];   // "TL Lat", "TL Long", "BR Lat", "BR Long"
  std::string pageText[4];  // "TL X", "TL Y", "BR X", "BR Y", millimetres
  bool confirm;             // "Confirm"
  bool equalScales;         // "Aspect 1:1"
  int32_t dotSize;          // "Dot size", tenths of a millimetre
  bool titleBlock = false;  // section "Print", "Title block"
};

PrintPlotSettings ReadPrintPlotSettings();

// "Printable area: W x H mm": the whole millimetres a typed page rectangle may span.
std::string PrintableAreaText(const PrintablePage& page);

// The dot size edit's spin bar: one up while below 100, one down while above 1, from the
// edit's number (0 when it holds none).
int32_t StepPrintDotSize(const std::string& edit, bool up);

enum class PlotAreaChoice { Displayed = 1, Specified = 2, Entire = 3 };

// What the Plot window shows, when it is open: the centre, the scale and the size of its
// plot area in pixels.
struct DisplayedPlotArea {
  int32_t centreLatitude;
  int32_t centreLongitude;
  int64_t scale;
  int32_t width;
  int32_t height;
};

// What PrintPlotBox holds when OK is pressed.
struct PrintPlotBoxState {
  PlotAreaChoice area;
  std::string mapText[4];
  std::string pageText[4];
  bool confirm;
  bool equalScales;
  std::string dotSize;
  int32_t latLongFormat;  // the display formats, for the confirmation's positions
  int32_t signStyle;
  bool titleBlock = false;
};

// What OK settles: the map rectangle, the page rectangle in tenths of a millimetre from the
// printable area's top-left corner, and how to fit and draw.
struct PrintPlotPlan {
  MapRect map;
  PrintRect page;
  bool centre;
  bool equalScales;
  int32_t dotSize;
  bool titleBlock = false;  // drawn beside the dots, which stay where they are without it
};

// The plan's map rectangle onto its page rectangle on the printable page (MapPlotToPage).
bool MapPlanToPage(const PrintPlotPlan& plan, const PrintablePage& page, PlotPageMapping& mapping);

// The areas of a choice, checked and (with confirm) confirmed by the user; every refusal
// shows its message in a box owned by the dialog. displayed is null without a Plot window.
bool ValidatePlotAreas(const PrintPlotBoxState& box, const PrintablePage& page,
                       const DisplayedPlotArea* displayed, PrintPlotPlan& plan);

// OK: the areas validated, a typed area's texts stored, nothing to print refused, the dot
// size limited to 1 .. 100 and the three switches stored. True when the dialog may close.
bool PrintPlotBoxOk(const PrintPlotBoxState& box, const PrintablePage& page,
                    const DisplayedPlotArea* displayed, PrintPlotPlan& plan);

struct PrintLine {
  int64_t x1, y1, x2, y2;
};

struct PrintPlotText {
  int64_t x;
  int64_t bottom;
  std::string text;
};

// The title block the map layer laid out (tenths of a millimetre, as the dots): a framed
// box of texts (the file, the first and last record's times, the channel, the scale and the
// corners), a scale bar and a north arrow drawn as lines, and the colour legend.
struct PrintTitleBlock {
  PrintRect frame;
  std::vector<PrintPlotText> texts;
  std::vector<PrintLine> lines;
  PrintLegend legend;
};

// What the printed plot carries beside its dots when the Plot shows them: the background
// map drawn first, under the dots, and the colour legend last, over them. None by default.
struct PrintPlotExtras {
  bool map = false;
  PrintRect mapArea{};
  MapRect mapBounds{};
  bool legend = false;
  PrintLegend legendBox{};
  bool titleBlock = false;  // drawn last, with nothing of the dots moved for it
  PrintTitleBlock title{};
};

// Prints the dots of every record that lands on the page rectangle, in the Plot's colours,
// with the extras. True when printed to the end.
bool PrintPlot(const Survey& survey, std::span<const CalTable, kCalChannels> cal, PrintTarget& target,
               const PrintPlotPlan& plan, const PrintablePage& page, const DotColouring& colouring,
               const PrintPlotExtras& extras = {});

}  // namespace orvane
