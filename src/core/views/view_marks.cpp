/*
 * Stores the record the Plot and the Chart mark in gViews and requests a repaint of the whole
 * window.
 */
#include "views/view_marks.h"

#include "base/shell.h"
#include "data/survey.h"
#include "views/view_state.h"

namespace orvane {
namespace {

int MarkRecord(int32_t& marked, View view, int index, int mark) {
  if (index < 0 || index >= gSurvey.records.count) return 0;
  // -1 means no mark; the index must still be a valid record even when clearing.
  marked = mark != 0 ? index : -1;
  GetShell().RequestRepaint(view, Area::Whole, true);
  return 1;
}

}  // namespace

int PlotMarkRecord(int index, int mark) {
  return MarkRecord(gViews.plot.markedRecord, View::Plot, index, mark);
}

int ChartMarkRecord(int index, int mark) {
  return MarkRecord(gViews.chart.markedRecord, View::Chart, index, mark);
}

}  // namespace orvane
