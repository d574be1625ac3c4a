#pragma once
// A printer for tests: records every call of a print job in order, and cancels when told.

#include <algorithm>
#include <string>
#include <vector>

#include "print/print_plot.h"
#include "print/print_target.h"

namespace orvane::test {

class FakePrintTarget final : public PrintTarget {
 public:
  struct Text {
    int page;
    int64_t x;
    int64_t bottom;
    std::string text;
    TextAlign align;
  };
  struct Square {
    PrintRect rect;
    int colour;
  };
  // The extras, with how many squares were drawn before them.
  struct Map {
    PrintRect area;
    MapRect bounds;
    std::size_t squaresBefore;
  };
  struct Legend {
    PrintLegend legend;
    std::size_t squaresBefore;
  };

  // Script
  bool documentStarts = true;
  bool documentEnds = true;
  int cancelBeforeRecord = -1;   // KeepGoing answers false from this call on (0 = the first)
  bool squaresFail = false;      // the printer cannot draw
  int64_t legendCharWidth = 20;  // the legend's font, in tenths of a millimetre
  int64_t legendRowHeight = 40;

  // What happened: every call by name, in order ("OpenProgress", "Page 1", "Status ...").
  std::vector<std::string> calls;
  std::vector<Text> texts;
  std::vector<Square> squares;
  std::vector<Legend> legends;
  std::vector<Map> maps;
  std::vector<Text> plotTexts;  // the title block's, in tenths of a millimetre
  std::vector<PrintRect> frames;
  std::vector<PrintLine> lines;
  int pages = 0;  // pages started
  int keepGoingCalls = 0;
  bool progressOpen = false;

  void OpenProgress() override {
    progressOpen = true;
    calls.push_back("OpenProgress");
  }
  void SetProgressPage(const std::string& page) override { calls.push_back("Page " + page); }
  void SetProgressStatus(const std::string& status) override { calls.push_back("Status " + status); }
  void CloseProgress() override {
    progressOpen = false;
    calls.push_back("CloseProgress");
  }
  bool KeepGoing() override {
    const bool go = cancelBeforeRecord < 0 || keepGoingCalls < cancelBeforeRecord;
    ++keepGoingCalls;
    return go;
  }
  bool StartDocument(const std::string& name) override {
    calls.push_back("StartDocument " + name);
    return documentStarts;
  }
  bool StartPage() override {
    ++pages;
    calls.push_back("StartPage");
    return true;
  }
  void EndPage() override { calls.push_back("EndPage"); }
  bool EndDocument() override {
    calls.push_back("EndDocument");
    return documentEnds;
  }
  void AbortDocument() override { calls.push_back("AbortDocument"); }
  void DrawText(int64_t x, int64_t bottom, const std::string& text, TextAlign align) override {
    texts.push_back({pages, x, bottom, text, align});
  }
  // Recorded as a text: the titles, a newline and the line they align with.
  void DrawColumnTitles(int64_t x, int64_t bottom, const std::string& titles,
                        const std::string& alignWith) override {
    texts.push_back({pages, x, bottom, titles + "\n" + alignWith, TextAlign::Left});
  }
  bool FillSquare(const PrintRect& rect, int colour) override {
    squares.push_back({rect, colour});
    return !squaresFail;
  }
  void MeasureLegend(const std::string (&row)[kPrintLegendRows], int64_t& textWidth,
                     int64_t& rowHeight) override {
    calls.push_back("MeasureLegend");
    textWidth = 0;
    for (const std::string& text : row)
      textWidth = std::max<int64_t>(textWidth, legendCharWidth * text.size());
    rowHeight = legendRowHeight;
  }
  void DrawLegend(const PrintLegend& legend) override {
    calls.push_back("DrawLegend");
    legends.push_back({legend, squares.size()});
  }
  void DrawBackgroundMap(const PrintRect& area, const MapRect& bounds) override {
    calls.push_back("DrawBackgroundMap");
    maps.push_back({area, bounds, squares.size()});
  }

  int64_t MeasurePlotText(const std::string& text) override {
    return legendCharWidth * static_cast<int64_t>(text.size());
  }
  void DrawPlotText(int64_t x, int64_t bottom, const std::string& text) override {
    plotTexts.push_back({pages, x, bottom, text, TextAlign::Left});
  }
  void DrawPlotFrame(const PrintRect& rect) override {
    calls.push_back("DrawPlotFrame");
    frames.push_back(rect);
  }
  void DrawPlotLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override {
    lines.push_back({x1, y1, x2, y2});
  }

  // The calls without the progress a slow machine may add (a page number and a
  // percentage, at most once a second).
  std::vector<std::string> Sequence() const {
    std::vector<std::string> out;
    for (std::size_t k = 0; k < calls.size(); ++k) {
      const bool percentNext = k + 1 < calls.size() && calls[k + 1].find("% done") != std::string::npos;
      if (calls[k].find("% done") != std::string::npos || (calls[k].rfind("Page ", 0) == 0 && percentNext))
        continue;
      out.push_back(calls[k]);
    }
    return out;
  }
};

}  // namespace orvane::test
