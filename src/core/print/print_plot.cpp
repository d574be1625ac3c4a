/*
 * Prints the survey as coloured dots on a single page. PrintPlot maps the plan's map rectangle
 * onto its page rectangle and refuses when that mapping fails. It then starts a PrintJob and draws
 * the background map first. Each record's position becomes a page point, and squares are filled
 * there in its colours. The legend and title block go on top before Finish, and everything stays
 * on page 1.
 */
#include "print/print_plot.h"

#include "base/busy.h"
#include "base/shell.h"
#include "data/survey.h"
#include "print/print_job.h"
#include "print/print_texts.h"

namespace orvane {
namespace {

void DrawTitleBlock(PrintTarget& target, const PrintTitleBlock& title) {
  target.DrawPlotFrame(title.frame);
  for (const PrintPlotText& text : title.texts) target.DrawPlotText(text.x, text.bottom, text.text);
  for (const PrintLine& line : title.lines) target.DrawPlotLine(line.x1, line.y1, line.x2, line.y2);
  target.DrawLegend(title.legend);
}

}  // namespace

bool MapPlanToPage(const PrintPlotPlan& plan, const PrintablePage& page, PlotPageMapping& mapping) {
  // The printable size is given in tenths of a millimetre, the unit of the page rectangle: 210 mm
  // becomes 2100.
  return MapPlotToPage(plan.map, plan.page, int64_t{page.widthMm} * 10, int64_t{page.heightMm} * 10,
                       plan.equalScales, plan.centre, mapping);
}

bool PrintPlot(const Survey& survey, std::span<const CalTable, kCalChannels> cal, PrintTarget& target,
               const PrintPlotPlan& plan, const PrintablePage& page, const DotColouring& colouring,
               const PrintPlotExtras& extras) {
  PlotPageMapping mapping;
  if (!MapPlanToPage(plan, page, mapping)) {
    GetShell().ShowMessage(Owner::Frame, text::kNoPrinter, Icon::Exclamation, Buttons::Ok);
    return false;
  }
  BusyGuard busy;
  PrintJob job(target);
  if (!job.Begin(text::kPlotDocument)) return false;
  if (extras.map) target.DrawBackgroundMap(extras.mapArea, extras.mapBounds);
  const RecordStore& s = survey.records;
  for (int i = 0; i < s.count && job.KeepGoing(); ++i) {
    int64_t x, y;
    // A record whose position does not map onto the page draws nothing but still counts for
    // progress.
    if (PagePoint(mapping, s.latitude[i], s.longitude[i], x, y)) {
      const uint8_t raw[4] = {s.reading[0][i], s.reading[1][i], s.reading[2][i], s.reading[3][i]};
      PrintSquare squares[4];
      // A record yields up to four squares, and only the first n that are returned get filled.
      const int n = PrintDotSquares(cal, x, y, plan.dotSize, raw, colouring, squares);
      for (int k = 0; k < n; ++k) {
        // A failed square does not stop the job; it only changes the status text in the progress
        // box.
        if (!target.FillSquare(squares[k].rect, squares[k].colour))
          target.SetProgressStatus(text::kDrawError);
      }
    }
    job.Progress(1, i, s.count);
  }
  // After a cancel, the legend and title block are skipped and Finish aborts the document.
  if (extras.legend && job.KeepGoing()) target.DrawLegend(extras.legendBox);
  if (extras.titleBlock && job.KeepGoing()) DrawTitleBlock(target, extras.title);
  // The single page opened by Begin is still open here, so Finish is told to end it.
  return job.Finish(true);
}

}  // namespace orvane
