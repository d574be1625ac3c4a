#pragma once
// The printing system as a print job sees it: one document of pages on the chosen printer,
// and the progress box (AbortBox) beside it. The Qt layer implements it with QPrinter and
// QPainter; tests use a fake that records every call. The jobs decide what goes where; the
// target only draws it.

#include <cstdint>
#include <string>

namespace orvane {

enum class TextAlign { Left, Centre, Right };

// A rectangle in tenths of a millimetre from the top-left corner of the printable area,
// y growing downward; right and bottom are the far edges.
struct PrintRect {
  int64_t left;
  int64_t top;
  int64_t right;
  int64_t bottom;
  bool operator==(const PrintRect&) const = default;
};

// A rectangle of the map, in milliseconds of arc; top > bottom and right > left once
// validated.
struct MapRect {
  int32_t top;
  int32_t left;
  int32_t bottom;
  int32_t right;
  bool operator==(const MapRect&) const = default;
};

constexpr int kPrintLegendRows = 5;

// The printed plot's colour legend where the job placed it, in tenths of a millimetre: a
// white box outlined in black, a swatch of each dot colour (0 high .. 3 none) beside its
// row, and the rows' texts from textLeft, each below its rowTop. Row 0 is the channel's
// name as the survey keeps it (UTF-8, or a single-byte code page from an older file); the
// others tell what each colour stands for.
struct PrintLegend {
  PrintRect box;
  PrintRect swatch[4];
  int64_t textLeft;
  int64_t rowTop[kPrintLegendRows];
  std::string row[kPrintLegendRows];
};

class PrintTarget {
 public:
  virtual ~PrintTarget() = default;

  // The progress box: shown (and the frame disabled) before the document starts, closed
  // (and the frame enabled and focused) when the job ends, also after a failed start.
  virtual void OpenProgress() = 0;
  virtual void SetProgressPage(const std::string& page) = 0;
  virtual void SetProgressStatus(const std::string& status) = 0;
  virtual void CloseProgress() = 0;

  // Lets the user interface breathe; false once the user cancelled in the progress box or
  // the printing system gave up.
  virtual bool KeepGoing() = 0;

  virtual bool StartDocument(const std::string& name) = 0;
  virtual bool StartPage() = 0;
  virtual void EndPage() = 0;
  // False when the finished document could not be handed to the printer (or saved).
  virtual bool EndDocument() = 0;
  virtual void AbortDocument() = 0;

  // A line of text with its bottom edge at y, in the printer's own units; TABs move to the
  // next stop, every eight average character widths.
  virtual void DrawText(int64_t x, int64_t bottom, const std::string& text, TextAlign align) = 0;
  // TAB-separated titles, each where DrawText would start the same field of alignWith: the
  // printed listing's column titles over its records.
  virtual void DrawColumnTitles(int64_t x, int64_t bottom, const std::string& titles,
                                const std::string& alignWith) = 0;

  // A filled square of one of the Plot's four dot colours (0 high .. 3 none); false when
  // the printer could not draw it.
  virtual bool FillSquare(const PrintRect& rect, int colour) = 0;

  // The printed plot's legend and background map, asked for only when the Plot shows them.
  // The widest of the legend's rows and the height of a row, in tenths of a millimetre, in
  // the font the legend is written in.
  virtual void MeasureLegend(const std::string (&row)[kPrintLegendRows], int64_t& textWidth,
                             int64_t& rowHeight) = 0;
  virtual void DrawLegend(const PrintLegend& legend) = 0;
  // The open background map, washed as the Plot shows it, drawn so that the rectangle area
  // shows exactly the latitudes and longitudes of bounds, and nothing outside area.
  virtual void DrawBackgroundMap(const PrintRect& area, const MapRect& bounds) = 0;

  // The printed plot's title block, in tenths of a millimetre and the legend's font, its
  // texts taken as the legend's rows are (a channel's name as the survey keeps it): the
  // width of a text, a text with its bottom edge at bottom, a white box outlined in black
  // and a thin black line.
  virtual int64_t MeasurePlotText(const std::string& text) = 0;
  virtual void DrawPlotText(int64_t x, int64_t bottom, const std::string& text) = 0;
  virtual void DrawPlotFrame(const PrintRect& rect) = 0;
  virtual void DrawPlotLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2) = 0;
};

}  // namespace orvane
