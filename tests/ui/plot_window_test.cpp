// The Plot window on the offscreen platform: dots where and in the colour the core says, in
// every channel choice, the mark, the messages over an empty or suspended plot, the buttons,
// the pointer box, the pop-up menu, scrolling, an appended record drawn alone, and the
// colours dialog.

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <set>

#include "app/frame_menu.h"
#include "base/shell.h"
#include "base/state_word.h"
#include "data/calibration.h"
#include "data/current_reading.h"
#include "data/record_store.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "drive_survey.h"
#include "ui/views/colours_box.h"
#include "ui/views/plot_window.h"
#include "ui/views/view_button.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"
#include "view_test_helpers.h"
#include "views/view_marks.h"
#include "views/view_state.h"

namespace orvane::test {
namespace {

// The drawing area every test sizes the Plot to; the far-east jump of the mark test is also scaled
// by its width.
constexpr QSize kDrawingArea{640, 480};

// Integer centre of a rectangle; odd sizes truncate, so left 10 and width 5 give x 12.
QPoint Centre(const PixelRect& r) { return QPoint(r.left + r.Width() / 2, r.top + r.Height() / 2); }

// The records whose dots no later record covers, with the squares of their dots.
struct Visible {
  int record;
  PlotSquare square;
};
// Walks the records from the newest back, since a later record paints over an earlier one. A
// square counts as visible only when its centre lies in no square of a later record. Only records
// whose index is a multiple of 97 are taken, which spreads the samples over the survey. The stop
// test runs once per record, so one record with several visible squares can push the result past
// wanted: with 39 found and a record giving two squares, 41 come back.
std::vector<Visible> VisibleDots(const PlotPaintPlan& plan, int wanted) {
  const RecordStore& records = gSurvey.records;
  std::vector<Visible> found;
  std::vector<PixelRect> later;
  for (int i = records.count - 1; i >= 0 && static_cast<int>(found.size()) < wanted; --i) {
    // The four channel readings of record i, gathered from the per-channel arrays in the order
    // RecordDotSquares takes them.
    const uint8_t raw[4] = {records.reading[0][i], records.reading[1][i], records.reading[2][i],
                            records.reading[3][i]};
    PlotSquare squares[4];
    // Only the first n squares are filled, and both loops below stay within that count.
    const int n = RecordDotSquares(plan.plan, records.latitude[i], records.longitude[i], raw, squares);
    for (int k = 0; k < n; ++k) {
      const QPoint c = Centre(squares[k].rect);
      const bool covered = std::any_of(later.begin(), later.end(),
                                       [&](const PixelRect& r) { return r.Contains(c.x(), c.y()); });
      if (!covered && i % 97 == 0) found.push_back({i, squares[k]});
    }
    // A record's squares join the covering list only after all of them were checked, so a record
    // never hides its own dots.
    for (int k = 0; k < n; ++k) later.push_back(squares[k].rect);
  }
  return found;
}

}  // namespace

class PlotWindowTest : public FrameTest {
  Q_OBJECT

 protected:
  void SetUp() override {
    gViews.plot.markedRecord = -1;  // a mark another test left
  }
  // Resetting the count alone empties the store for the next test. Tests such as the empty-store
  // one rely on starting with no records.
  void TearDown() override { gSurvey.records.count = 0; }

 private slots:
  void dotsShowWhereAndInTheColourTheCoreSays_data() {
    QTest::addColumn<int>("channel");
    // Rows 0 to 5, one per channel choice. Row 0 keeps the channel the reset view starts with, so
    // no button is pressed for it.
    for (int c = 0; c < 6; ++c) QTest::newRow(QByteArray::number(c).constData()) << c;
  }
  // Paints 4000 records at auto zoom in the chosen channel, then asks the core for the same paint
  // plan. The pixel at the centre of each sampled visible dot must be the plan's colour for that
  // dot. At least 20 dots must be checked, and they must cover at least 3 of the colours.
  void dotsShowWhereAndInTheColourTheCoreSays() {
    QFETCH(int, channel);
    ui::PlotWindow* plot = Sized();
    FillDriveSurvey(4000);
    plot->ViewCommand(kPlotZoomAutoCommand);
    if (channel != 0) {
      // Emitting pressed switches the channel without a mouse event; the compare below confirms
      // gViews followed.
      plot->Button(kPlotButtonFirstId + channel)->pressed();
      QCOMPARE(gViews.plot.channel, channel);
    }
    const QImage drawn = Drawn(plot);
    // Taken after the paint, so the plan describes the same view the picture was drawn from.
    const PlotPaintPlan plan = PlotBeginPaint();
    const std::vector<Visible> dots = VisibleDots(plan, 40);
    // Of 4000 records only 42 are candidates (0, 97, ... 3977), so at least 20 of them must escape
    // being covered.
    QVERIFY(dots.size() >= 20);
    std::set<int> colours;
    for (const Visible& dot : dots) {
      const QPoint c = Centre(dot.square.rect);
      QCOMPARE(drawn.pixelColor(c), Colour(plan.colour[dot.square.colour]));
      colours.insert(dot.square.colour);
    }
    QVERIFY2(colours.size() >= 3, "the survey spans the power breaks");
    if (channel == 0) SaveScreenshot(fixture.frame->Child(View::Plot), "plot_window.png");
    if (channel == kPlotChannelAll) SaveScreenshot(fixture.frame->Child(View::Plot), "plot_window_all.png");
  }

  // Marks record 200 and checks the cross hair. The vertical line is red at the area's top with
  // white below it, and the horizontal line is red from the left edge to near the right. Moving
  // the centre far east puts the record west of the area; the mark's x is then held at the area's
  // left edge and still drawn. Marking with 0, 0 finally leaves the plan without a mark.
  void aMarkDrawsItsCrossHairAlsoFromOffTheArea() {
    ui::PlotWindow* plot = Sized();
    FillDriveSurvey(400);
    plot->ViewCommand(kPlotZoomAutoCommand);
    QCOMPARE(PlotMarkRecord(200, 1), 1);
    QImage drawn = Drawn(plot);
    PlotPaintPlan plan = PlotBeginPaint();
    const PixelRect area = gViews.plot.layout.area;
    const QColor red(192, 0, 0);
    QVERIFY(plan.mark);
    QCOMPARE(drawn.pixelColor(plan.markX, area.top), red);
    QCOMPARE(drawn.pixelColor(plan.markX, area.top + 1), QColor(Qt::white));  // dotted
    QCOMPARE(drawn.pixelColor(area.left, plan.markY), red);
    QCOMPARE(drawn.pixelColor(area.right - 2, plan.markY), red);

    // Scale times width is the longitude the drawing area spans, so this moves the centre a
    // hundred widths east.
    gViews.plot.centreLongitude += 100 * gViews.plot.scale * kDrawingArea.width();  // far east of the record
    // The flag is true here, while the appended-record test uses false for its incremental paints.
    plot->Repaint(Area::PlotMap, true);
    drawn = Drawn(plot);
    plan = PlotBeginPaint();
    QCOMPARE(plan.markX, area.left);
    QCOMPARE(drawn.pixelColor(area.left, area.top), red);

    QCOMPARE(PlotMarkRecord(0, 0), 1);
    QVERIFY(!PlotBeginPaint().mark);
  }

  // With no records, the "- No Data -" text must sit in the 20 rows just above the middle line,
  // with nothing below the middle. Zoom In (4107, as the pop-up menu lists it) is greyed, as is
  // 4101. Colours/Size (4110) stays up, so colours can be set without data.
  void anEmptyStoreSaysNoDataAndGreysItsButtons() {
    ui::PlotWindow* plot = Sized();
    const QImage drawn = Drawn(plot);
    const PixelRect area = gViews.plot.layout.area;
    const int middle = area.top + area.Height() / 2;
    QVERIFY2(InkBetween(drawn, area, middle - 20, middle), "the text sits on the middle line");
    QVERIFY(!InkBetween(drawn, area, middle + 2, area.bottom));
    QCOMPARE(fixture.frame->Child(View::Plot)->windowTitle(), QString("Plot"));
    QCOMPARE(plot->Button(4101)->Look(), ui::ButtonLook::Greyed);
    QCOMPARE(plot->Button(4107)->Look(), ui::ButtonLook::Greyed);
    QCOMPARE(plot->Button(4110)->Look(), ui::ButtonLook::Up);
    QCOMPARE(drawn.pixelColor(1, 1), QColor(192, 192, 192));  // the strip
    QCOMPARE(drawn.pixelColor(0, 0), QColor(Qt::black));      // its outline
  }

  void theCurrentPositionAndASuspendedPlot() {
    ui::PlotWindow* plot = Sized();
    SetState(STATE_PLOT_CURRENT_POSITION);
    // A nonzero freshness for the current reading; it is put back to 0 at the end.
    gReading.current.freshness = 10;
    gReading.current.latitude = 0;
    gReading.current.longitude = 0;
    QImage drawn = Drawn(plot);
    const PixelRect area = gViews.plot.layout.area;
    const QPoint centre(area.left + area.Width() / 2, area.top + area.Height() / 2);
    // The reset view shows the whole world, so position 0, 0 lands on the area's centre and paints
    // purple there.
    QCOMPARE(drawn.pixelColor(centre), QColor(128, 0, 128));
    QVERIFY(!InkBetween(drawn, area, centre.y() - 20, centre.y() - 6));  // no "- No Data -"

    SetState(STATE_PLOT_SUSPENDED);
    plot->Repaint(Area::PlotMap, true);
    drawn = Drawn(plot);
    QCOMPARE(drawn.pixelColor(centre.x(), centre.y() + 2), QColor(Qt::white));
    // Suspending brings text back into the 20 rows above the centre.
    QVERIFY(InkBetween(drawn, area, centre.y() - 20, centre.y()));
    // Both states and the freshness are cleared here, since TearDown only resets the record count.
    ClearState(STATE_PLOT_SUSPENDED | STATE_PLOT_CURRENT_POSITION);
    gReading.current.freshness = 0;
  }

  // After a full paint of 3000 records, the count drops to 2000 and then grows by one, as an
  // append would leave it. The picture made by drawing only that record must equal a whole
  // repaint. The mark at record 1500 lies within both counts, so the incremental picture must also
  // keep the cross hair.
  void anAppendedRecordIsDrawnAloneAndAsAWholePaintWould() {
    ui::PlotWindow* plot = Sized();
    FillDriveSurvey(3000);
    plot->ViewCommand(kPlotZoomAutoCommand);
    PlotMarkRecord(1500, 1);
    // Fills the picture with all 3000 records and the mark.
    Drawn(plot);
    gSurvey.records.count = 2000;  // the picture holds 3000: drawn anew
    plot->Repaint(Area::PlotMap, false);
    Drawn(plot);
    gSurvey.records.count = 2001;  // one more, as an append leaves it
    plot->Repaint(Area::PlotMap, false);
    const QImage incremental = Drawn(plot);
    plot->Repaint(Area::Whole, true);
    const QImage whole = Drawn(plot);
    QCOMPARE(incremental, whole);
  }

  // The whole-world scale is 1,296,000,000 mSec over 638 pixels, which truncates to 2,031,347.
  // Zoom in halves it to 1,015,673. Twice that is 2,031,346, yet zoom out must return exactly to
  // the whole-world scale. Auto zoom then fits the 400-record survey, and the title and scroll
  // bars must follow.
  void zoomButtonsAndTheirMessages() {
    ui::PlotWindow* plot = Sized();
    FillDriveSurvey(400);
    plot->Repaint(Area::Whole, true);
    Drawn(plot);
    const int32_t whole = gViews.plot.scale;
    QCOMPARE(whole, 2031347);  // 360 degrees across 638 pixels
    QTest::mouseClick(plot->Button(kPlotZoomInCommand), Qt::LeftButton);
    QCOMPARE(gViews.plot.scale, whole / 2);
    QCOMPARE(Status(), QString("Plot zoom in"));
    QCOMPARE(plot->Button(kPlotZoomInCommand)->Look(), ui::ButtonLook::Up);
    QTest::mouseClick(plot->Button(kPlotZoomOutCommand), Qt::LeftButton);
    QCOMPARE(gViews.plot.scale, whole);
    QCOMPARE(Status(), QString("Plot zoom out"));
    QTest::mouseClick(plot->Button(kPlotZoomAutoCommand), Qt::LeftButton);
    QCOMPARE(Status(), QString("Plot auto zoom"));
    QVERIFY(gViews.plot.scale < 1000);
    // The title and scroll-bar checks wait until posted events have run.
    QCoreApplication::processEvents();
    QVERIFY2(fixture.frame->Child(View::Plot)->windowTitle().startsWith("Plot   ["),
             qPrintable(fixture.frame->Child(View::Plot)->windowTitle()));
    // Both bars must show the positions the view state holds.
    QCOMPARE(plot->horizontalScrollBar()->value(), gViews.plot.horizontalPosition);
    QCOMPARE(plot->verticalScrollBar()->value(), gViews.plot.verticalPosition);
  }

  // The auto zoom request sent through the shell, as a data file load sends it, reaches the Plot
  // just as its own button does.
  void theZoomAutoRequestOfADataFileLoadReachesThePlot() {
    Sized();
    FillDriveSurvey(400);
    GetShell().SendViewCommand(View::Plot, kPlotZoomAutoCommand);
    QCOMPARE(Status(), QString("Plot auto zoom"));
    // 8 km of longitude (311,680 mSec) over 638 pixels decide: 488, and a third more.
    QCOMPARE(gViews.plot.scale, 650);
    // The centre is the middle of the survey's longitude span: 543,960,000 plus half of 311,680
    // gives 544,115,840.
    QCOMPARE(gViews.plot.centreLongitude, 543960000 + 311680 / 2);
  }

  // From the whole-world view, one step right moves the centre by a twentieth of the area. That is
  // 2,031,347 × 638 / 20 = 64,799,969 mSec. The vertical bar at 0 puts the centre at the northern
  // limit of 324,000,000 mSec (90 degrees). At 75 it puts the centre at -162,000,000, half the
  // southern limit.
  void theScrollBarsMoveTheCentre() {
    ui::PlotWindow* plot = Sized();
    FillDriveSurvey(400);
    Drawn(plot);  // the whole world
    plot->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(gViews.plot.centreLongitude, 64799969);  // a twentieth of 638 pixels at 2,031,347 mSec
    QCOMPARE(plot->horizontalScrollBar()->value(), 54);
    plot->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(gViews.plot.centreLatitude, 324000000);
    QCOMPARE(plot->verticalScrollBar()->value(), 0);
    plot->verticalScrollBar()->setSliderPosition(75);
    QCOMPARE(gViews.plot.centreLatitude, -162000000);
    QCOMPARE(plot->verticalScrollBar()->value(), 75);
  }

  void thePointerBoxShowsThePositionUnderThePointer() {
    ui::PlotWindow* plot = Sized();
    FillDriveSurvey(400);
    Drawn(plot);
    gViews.plot.centreLatitude = -121927680;
    gViews.plot.centreLongitude = 545570000;
    // One mSec per pixel, so the pointer at the area's centre reads the centre position exactly.
    gViews.plot.scale = 1;
    const PixelRect area = gViews.plot.layout.area;
    MovePointer(plot, QPoint(area.left + area.Width() / 2, area.top + area.Height() / 2));
    // -121,927,680 mSec is 33.8688 degrees south, or 33° 52.128'. 545,570,000 mSec is 151.54722
    // degrees east, or 151° 32.83333'.
    QCOMPARE(QString(gViews.plot.pointerText), QString("33 52.12800 S,  151 32.83333 E"));
    const QImage drawn = Drawn(plot);
    const PixelRect box = gViews.plot.layout.pointerBox;
    // Ink inside the box shows the text was painted there, not only stored.
    QVERIFY(InkBetween(drawn, box, box.top, box.bottom));
    QCOMPARE(drawn.pixelColor(box.left - 1, box.top - 1), QColor(128, 128, 128));  // the sunken bevel
    QCOMPARE(drawn.pixelColor(box.right + 1, box.bottom + 1), QColor(Qt::white));
    QCOMPARE(drawn.pixelColor(box.right - 1, box.bottom - 1), QColor(Qt::white));  // the box's own fill
    SaveScreenshot(plot, "plot_pointer.png");
  }

  // A right click over an empty store opens no menu; with 10 records it opens, and its entries
  // must match in order. Once the menu is closed, the auto zoom action still works on its own.
  void thePopUpMenuNeedsRecords() {
    ui::PlotWindow* plot = Sized();
    QTest::mouseClick(plot->viewport(), Qt::RightButton, {}, QPoint(300, 200));
    QVERIFY(!plot->PopupMenu()->isVisible());
    FillDriveSurvey(10);
    QTest::mouseClick(plot->viewport(), Qt::RightButton, {}, QPoint(300, 200));
    QVERIFY(plot->PopupMenu()->isVisible());
    QCOMPARE(Status(), QString("Plot pop up menu"));
    QStringList items;
    for (QAction* action : plot->PopupMenu()->actions()) {
      // Each entry becomes its text, "=", and its object name; separators become "-".
      items << (action->isSeparator() ? QString("-") : action->text() + "=" + action->objectName());
    }
    QCOMPARE(items,
             QStringList({"Zoom &In=4107", "Zoom &Out=4108", "Zoom A&uto=4109", "-", "&Colours/Size=4110",
                          "-", "Show &Legend=4121", "Background &Map...=4122", "Show Back&ground Map=4123",
                          "&Follow=4125", "-", "Save as &Picture...=4124"}));
    plot->PopupMenu()->close();
    plot->MenuAction(kPlotZoomAutoCommand)->trigger();
    QCOMPARE(Status(), QString("Plot auto zoom"));
  }

  // The handler runs while the dialog is open, before ViewCommand returns. Break 2 (1098) is
  // stepped up to 61.000 and the dot size (1113) down to 4. Break 3 (1101) is then set to 70,
  // above break 2's 61, and OK is refused with a message parented on the box, which stays open.
  // With 40.5 instead, OK is accepted and all three values reach the settings file and gViews.
  void theColoursDialogStepsRefusesAndStores() {
    ui::PlotWindow* plot = Sized();
    bool shown = false;
    HandleNext<ui::ColoursBox>([&](ui::ColoursBox* box) {
      shown = true;
      QCOMPARE(box->windowTitle(), QString("ORVANE - Plot colours/size"));
      QCOMPARE(box->objectName(), QString("ColoursBox"));
      QCOMPARE(box->Edit(1097)->text(), QString("80.000"));
      QCOMPARE(box->Edit(1113)->text(), QString("5"));
      for (const char* id :
           {"1097", "1098", "1101", "1113", "1104", "1106", "1107", "1108", "1", "2", "1028"}) {
        // Each control is found by its object name; a missing one fails with its id.
        QVERIFY2(box->findChild<QWidget*>(id), id);
      }
      SaveScreenshot(box, "colours_box.png");
      box->findChild<QWidget*>("1106")->findChild<QToolButton*>("up")->click();
      QCOMPARE(box->Edit(1098)->text(), QString("61.000"));
      box->findChild<QWidget*>("1108")->findChild<QToolButton*>("down")->click();
      QCOMPARE(box->Edit(1113)->text(), QString("4"));
      box->Edit(1101)->setText("70");
      // Arms the answer for the next message box and records what that box showed.
      auto refused = AnswerNextBox(QMessageBox::Ok);
      box->findChild<QPushButton*>("1")->click();
      QVERIFY(refused->seen);
      QCOMPARE(refused->text, QString("Error in number sequance"));
      QCOMPARE(refused->parent, static_cast<QWidget*>(box));
      QVERIFY(box->isVisible());
      box->Edit(1101)->setText("40.5");
      box->findChild<QPushButton*>("1")->click();
    });
    plot->ViewCommand(kPlotColoursCommand);
    QVERIFY(shown);
    QCOMPARE(Status(), QString("Set plot colours"));
    QCOMPARE(UiFixture::Setting("Plot", "Power break 2"), QString("61.000"));
    QCOMPARE(UiFixture::Setting("Plot", "Power break 3"), QString("40.500"));
    QCOMPARE(UiFixture::Setting("Plot", "Dot size"), QString("4"));
    QCOMPARE(gViews.plotStyle.dotSize, 4);
  }

  // Fills 16,000 records and lays out three views side by side in a 1020 × 700 space. After one
  // paint, the Plot must have drawn every record.
  void aWholeSurveyInTheFrame() {
    FillDriveSurvey(16000);
    // The Plot on the left, the Chart under the Listing on the right.
    fixture.frame->Child(View::Plot)->setGeometry(0, 0, 600, 700);
    fixture.frame->Child(View::Listing)->setGeometry(600, 0, 420, 330);
    fixture.frame->Child(View::Chart)->setGeometry(600, 330, 420, 370);
    // Hidden so that the three placed views are all that shows in the screenshot.
    fixture.frame->Child(View::Tags)->hide();
    auto* plot = fixture.frame->FindView<ui::PlotWindow>(View::Plot);
    plot->ViewCommand(kPlotZoomAutoCommand);
    Drawn(plot);
    QCOMPARE(plot->Map().DrawnRecords(), 16000);
    SaveScreenshot(fixture.frame, "frame_with_survey.png");
  }

  // A font name that matches nothing, at size 20, must still give a 20-point font. Text must then
  // appear in the 30 rows above the middle, a band taller than the 20 rows used for the default
  // font.
  void fontReloadKeepsTheLayout() {
    ui::PlotWindow* plot = Sized();
    WriteSetting("Plot", "FontName", "No Such Font Anywhere");
    WriteSetting("Plot", "FontSize", "20");
    plot->ReloadFont();
    QCOMPARE(plot->font().pointSize(), 20);
    const QImage drawn = Drawn(plot);
    const PixelRect area = gViews.plot.layout.area;
    QVERIFY2(InkBetween(drawn, area, area.top + area.Height() / 2 - 30, area.top + area.Height() / 2),
             "a font that does not exist still writes");
  }

 private:
  // The Plot with a drawing area of 640 x 480 pixels, its plot area 638 x 445, showing the
  // whole world at the next paint.
  ui::PlotWindow* Sized() {
    auto* plot = ViewSized<ui::PlotWindow>(fixture.frame, View::Plot, kDrawingArea);
    PlotResetView();
    return plot;
  }
  // Field 0 of the status bar carries the message each command leaves.
  QString Status() const { return fixture.frame->Status()->Text(0); }
  // A move with no buttons is sent straight to the viewport, with a global position that matches
  // the local one. The Plot's pointer handling sees it as a real move.
  static void MovePointer(ui::PlotWindow* plot, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, plot->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(plot->viewport(), &move);
  }

  // True when a pixel of the rows [top, bottom) inside the rectangle is black.
  static bool InkBetween(const QImage& image, const PixelRect& r, int top, int bottom) {
    // Rows are clipped to the rectangle and columns also to the image width, so a rectangle
    // reaching past the image is never read outside it. An empty range returns false.
    for (int y = std::max(top, r.top); y < std::min(bottom, r.bottom); ++y) {
      for (int x = r.left; x < std::min(r.right, image.width()); ++x) {
        if (image.pixelColor(x, y) == QColor(Qt::black)) return true;
      }
    }
    return false;
  }
};

namespace {
// Registers the class with the UI test runner.
RegisterUiTests<PlotWindowTest> registered;
}  // namespace

}  // namespace orvane::test

#include "plot_window_test.moc"
