// The Chart window on the offscreen platform: the hit-count curve where the core puts it,
// its axes and labels, "- No Data -" on an empty store, the mark, the channel buttons and
// the readout under the pointer.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "drive_survey.h"
#include "ui/views/chart_window.h"
#include "ui/views/view_button.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"
#include "view_test_helpers.h"
#include "views/view_marks.h"
#include "views/view_state.h"

namespace orvane::test {

// Each test sizes the Chart view to 560 by 360 and, after drawing, reads its layout and paint plan
// from gViews.chart; TearDown empties the store so the next test starts with no data.
class ChartWindowTest : public FrameTest {
  Q_OBJECT

 protected:
  void SetUp() override {
    gViews.chart.markedRecord = -1;  // a mark another test left
  }
  void TearDown() override { gSurvey.records.count = 0; }

 private slots:
  void theCurveRisesToTheTopAtTheMostHits() {
    ui::ChartWindow* chart = Sized();
    FillDriveSurvey(16000);
    chart->Repaint(Area::Whole, true);
    const QImage drawn = Drawn(chart);
    static ChartPaintPlan plan;
    // Rebuilds the plan the window has just drawn from, so its curve points and labels can be
    // compared with the pixels.
    ChartBeginPaint(plan);
    QVERIFY(plan.hasData);
    const PixelRect graph = gViews.chart.layout.graph;
    const QColor blue(0, 0, 192);
    // Only a strictly greater count moves most, so among equal maxima the lowest reading is kept.
    int most = 0;
    for (int i = 1; i < 256; ++i) {
      if (gViews.chart.histogram.hits[i] > gViews.chart.histogram.hits[most]) most = i;
    }
    // The curve is scaled to the maximum count, so the busiest reading's point lies on the graph's
    // top edge.
    QCOMPARE(plan.curve[most].y, graph.top);
    QCOMPARE(drawn.pixelColor(plan.curve[most].x, plan.curve[most].y), blue);
    QCOMPARE(drawn.pixelColor(plan.curve[0].x, plan.curve[0].y), blue);  // no hits: on the bottom
    QCOMPARE(plan.curve[0].y, graph.bottom);
    // The axes: two black pixels left of the graph and two below it.
    QCOMPARE(drawn.pixelColor(graph.left - 1, graph.top + 5), QColor(Qt::black));
    QCOMPARE(drawn.pixelColor(graph.left - 2, graph.top + 5), QColor(Qt::black));
    QCOMPARE(drawn.pixelColor(graph.left + 5, graph.bottom + 2), QColor(Qt::black));
    // labels[3] is the top of the vertical axis, the largest hit count; labels 0 and 1 are the
    // horizontal ends, 0.0 and 100.0.
    QCOMPARE(plan.labels[3].text, std::to_string(gViews.chart.histogram.maxHits));
    QCOMPARE(plan.labels[0].text, std::string("0.0"));
    QCOMPARE(plan.labels[1].text, std::string("100.0"));
    // 4101 is channel 1's button, down because it is the channel on view; 4102 is up.
    QCOMPARE(chart->Button(4101)->Look(), ui::ButtonLook::Down);
    QCOMPARE(chart->Button(4102)->Look(), ui::ButtonLook::Up);
    SaveScreenshot(fixture.frame->Child(View::Chart), "chart_window.png");
  }

  void anEmptyStoreSaysNoData() {
    ui::ChartWindow* chart = Sized();
    const QImage drawn = Drawn(chart);
    const PixelRect graph = gViews.chart.layout.graph;
    const int middle = graph.top + graph.Height() / 2;
    bool ink = false;
    // Scans the 20 rows just above the graph's middle for any black pixel, where the No Data text
    // is drawn.
    for (int y = middle - 20; y < middle; ++y) {
      for (int x = graph.left; x < graph.right; ++x) ink |= drawn.pixelColor(x, y) == QColor(Qt::black);
    }
    QVERIFY2(ink, "- No Data - above the middle line");
    // Without data no axes are drawn, so the pixel to the left of the graph stays background
    // white.
    QCOMPARE(drawn.pixelColor(graph.left - 1, graph.top + 5), QColor(Qt::white));  // no axes
    QCOMPARE(chart->Button(4101)->Look(), ui::ButtonLook::Greyed);
    const PixelRect box = gViews.chart.layout.textBox;
    QCOMPARE(drawn.pixelColor(box.left + 2, box.top + 2), QColor(Qt::white));
  }

  void theMarkFromTheListingIsADottedLine() {
    ui::ChartWindow* chart = Sized();
    FillDriveSurvey(2000);
    QCOMPARE(ChartMarkRecord(1000, 1), 1);
    const QImage drawn = Drawn(chart);
    static ChartPaintPlan plan;
    ChartBeginPaint(plan);
    QVERIFY(plan.mark);
    const PixelRect graph = gViews.chart.layout.graph;
    // The mark's x is the calibrated value of record 1000's first-channel reading times the
    // horizontal scale, truncated and counted from the graph's left; for example a value of 50.0
    // at a scale of 4.0 gives left + 200.
    const float value = gCal[0].lookup[gSurvey.records.reading[0][1000]];
    QCOMPARE(plan.markX, graph.left + static_cast<int>(value * gViews.chart.scales.horizontal));
    // The top row and the row two below it are both red on the mark's column.
    QCOMPARE(drawn.pixelColor(plan.markX, graph.top), QColor(192, 0, 0));
    QCOMPARE(drawn.pixelColor(plan.markX, graph.top + 2), QColor(192, 0, 0));
  }

  void channelButtonsAndThePointerReadout() {
    ui::ChartWindow* chart = Sized();
    FillDriveSurvey(2000);
    Drawn(chart);
    const PixelRect graph = gViews.chart.layout.graph;
    // The graph's bottom-left pixel reads as 0.0 with no hits.
    MovePointer(chart, QPoint(graph.left, graph.bottom - 1));
    QCOMPARE(QString(gViews.chart.label), QString("Reading = 0.0,  Hits = 0"));
    // With three decimals the top-right pixel reads just under the axis end, as 99.something; the
    // setting is put back to 1 at the end of the test.
    gViews.format.decimalPlaces = 3;
    MovePointer(chart, QPoint(graph.right - 1, graph.top));
    QVERIFY2(QString(gViews.chart.label).startsWith("Reading = 99."), gViews.chart.label);
    const QImage drawn = Drawn(chart);
    const PixelRect box = gViews.chart.layout.textBox;
    bool ink = false;
    // Row 12 of the text box holds ink once the readout has been drawn there.
    for (int x = box.left; x < box.right; ++x) ink |= drawn.pixelColor(x, box.top + 12) == QColor(Qt::black);
    QVERIFY(ink);

    // Emitting the pressed signal directly selects channel index 2 (the third button) and clears
    // the readout to a single space.
    chart->Button(4103)->pressed();
    QCOMPARE(gViews.chart.channel, 2);
    QCOMPARE(QString(ChartLabelText()), QString(" "));
    QCOMPARE(chart->Button(4103)->Look(), ui::ButtonLook::Down);
    QCOMPARE(chart->Button(4101)->Look(), ui::ButtonLook::Up);
    gViews.format.decimalPlaces = 1;
  }

  void fontReloadMeasuresTheNewLineHeight() {
    ui::ChartWindow* chart = Sized();
    const int before = gViews.chart.lineHeight;
    WriteSetting("Chart", "FontSize", "30");
    chart->ReloadFont();
    QVERIFY(gViews.chart.lineHeight > before);
    // The new height must equal the metrics of the reloaded font, not just exceed the old value.
    QCOMPARE(gViews.chart.lineHeight, QFontMetrics(chart->font()).height());
  }

 private:
  ui::ChartWindow* Sized() { return ViewSized<ui::ChartWindow>(fixture.frame, View::Chart, QSize(560, 360)); }
  static void MovePointer(ui::ChartWindow* chart, QPoint at) {
    // A move with no button held, sent straight to the viewport, stands in for the pointer that
    // the readout follows.
    QMouseEvent move(QEvent::MouseMove, at, chart->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(chart->viewport(), &move);
  }
};

namespace {
RegisterUiTests<ChartWindowTest> registered;
}  // namespace

}  // namespace orvane::test

#include "chart_window_test.moc"
