// End to end: the program on the simulated controller, recording; the Plot draws a dot for
// every record the store gains, one at a time, in the colour of its reading.

#include <QTest>

#include "app/frame_menu.h"
#include "base/state_word.h"
#include "controller/serial_device.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "sim/sim_pty.h"
#include "ui/app/sign_on_window.h"
#include "ui/app/startup.h"
#include "ui/views/plot_window.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"
#include "view_test_helpers.h"
#include "views/view_state.h"

namespace orvane::test {

// Starts the whole program on the simulated controller, with the sign-on window closed, and
// records one record a second while checking the Plot after each new record. The constructor asks
// for no frame, so the settings written first are in place when StartUp builds it. For each of the
// first four records the test waits for the store to grow, draws, and checks that the drawn-record
// count matches and that the newest record's first square shows its plan colour. Records outside
// the shown area are skipped, but at least one must be checked. Finally it checks that Follow
// shows the current position at a close scale.
class PlotRecordingTest : public FrameTest {
  Q_OBJECT

 public:
  PlotRecordingTest() : FrameTest(Start::NoFrame) {}

 protected:
  void TearDown() override {
    // Recording is stopped only when StartUp made a frame; the demo hook is cleared so it does not
    // carry over to other tests.
    if (fixture.frame) fixture.frame->CarryOutCommand(CMD_STOP);
    gSurvey.records.count = 0;
    SetDemoDeviceHook(nullptr);
  }

 private slots:
  void thePlotsDotsFollowTheStoreWhileRecording() {
    SetDemoDeviceHook(sim::DemoControllerDevice);
    WriteSetting("Port", "PC Port", "DEMO");
    WriteSetting("General", "Record Interval Seconds", "1");
    fixture.frame = ui::StartUp();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (qobject_cast<ui::SignOnWindow*>(window)) window->close();
    }
    // Waits up to 15 seconds for a fresh reading before the Plot is sized and recording starts.
    QTRY_VERIFY_WITH_TIMEOUT(gReading.current.freshness > 0, 15000);
    auto* plot = ViewSized<ui::PlotWindow>(fixture.frame, View::Plot, QSize(480, 360));
    fixture.frame->CarryOutCommand(CMD_START);
    QVERIFY(TestState(STATE_RECORDING));
    int checked = 0;
    for (int wanted = 1; wanted <= 4; ++wanted) {
      QTRY_VERIFY_WITH_TIMEOUT(gSurvey.records.count >= wanted, 10000);
      const QImage drawn = Drawn(plot);
      const int count = gSurvey.records.count;
      QCOMPARE(plot->Map().DrawnRecords(), count);
      const PlotPaintPlan plan = PlotBeginPaint();
      const int last = count - 1;
      const uint8_t raw[4] = {gSurvey.records.reading[0][last], gSurvey.records.reading[1][last],
                              gSurvey.records.reading[2][last], gSurvey.records.reading[3][last]};
      PlotSquare squares[4];
      if (RecordDotSquares(plan.plan, gSurvey.records.latitude[last], gSurvey.records.longitude[last], raw,
                           squares) == 0) {
        // A record whose squares all fall outside the view has nothing to check, so it is not
        // counted.
        continue;  // out of the area shown
      }
      const PixelRect& r = squares[0].rect;
      QCOMPARE(drawn.pixelColor(r.left + r.Width() / 2, r.top + r.Height() / 2),
               Colour(plan.colour[squares[0].colour]));
      ++checked;
    }
    QVERIFY(checked > 0);
    // Follow is on by default: the drive starts at about a kilometre, its current position drawn.
    QVERIFY(PlotBeginPaint().currentPosition);
    // The scale shown on failure helps tell how far Follow zoomed in.
    QVERIFY2(gViews.plot.scale < 200, qPrintable(QString::number(gViews.plot.scale)));
    SaveScreenshot(plot, "PlotFollow.png");
    fixture.frame->CarryOutCommand(CMD_TILE_VERTICAL);
    plot->ViewCommand(kPlotZoomAutoCommand);
    Drawn(plot);
    SaveScreenshot(fixture.frame, "frame_recording_demo.png");
  }
};

namespace {
RegisterUiTests<PlotRecordingTest> registered;
}  // namespace

}  // namespace orvane::test

#include "plot_recording_test.moc"
