// Frame commands through the menu: Clear and Close with their question, Reset Controller
// answered either way, and the Window menu's arrangements and Show entries.

#include <QAction>
#include <QMdiArea>
#include <QScrollBar>
#include <QTest>

#include "app/frame_commands.h"
#include "base/state_word.h"
#include "data/record_store.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "data/text_tags.h"
#include "ui/app/window_arrangement.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {

// Each slot runs a frame command through its menu action and checks the status text, the survey
// store, the settings or the MDI layout that follow.
class FrameCommandsTest : public FrameTest {
  Q_OBJECT

 private slots:
  void clearEmptiesTheStoreAfterAskingToSave() {
    gSurvey.records.count = 3;
    gSurvey.tags.count = 2;
    SetDataFileName("/surveys/RUN1.DAT");
    // With the data marked changed, Clear must first ask whether to save.
    SetState(STATE_CHANGED);
    UpdateFrameTitle();
    // Answered No ahead of time, so the data is cleared without saving.
    auto seen = AnswerNextBox(QMessageBox::No);
    Trigger(40030);
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, QString("Current data has changed\nSave data ?"));
    QCOMPARE(seen->parent, static_cast<QWidget*>(fixture.frame));
    QCOMPARE(Status(), QString("Data memory cleared"));
    QCOMPARE(gSurvey.records.count, 0);
    QCOMPARE(int(gSurvey.tags.count), 0);
    // Clear empties the store but keeps the file name, unlike Close below.
    QCOMPARE(fixture.frame->windowTitle(), QString("ORVANE [ RUN1.DAT ]"));  // the file stays attached
  }

  // Nothing is marked changed here, so Close asks no question and detaches the file as well as
  // emptying the store.
  void closeDetachesTheFile() {
    gSurvey.records.count = 3;
    gSurvey.tags.count = 1;
    SetDataFileName("/surveys/RUN1.DAT");
    UpdateFrameTitle();
    QCOMPARE(fixture.frame->windowTitle(), QString("ORVANE [ RUN1.DAT ]"));
    Trigger(40024);
    QCOMPARE(Status(), QString("File closed"));
    QCOMPARE(fixture.frame->windowTitle(), QString("ORVANE"));
    QCOMPARE(gSurvey.records.count, 0);
    QCOMPARE(int(gSurvey.tags.count), 0);
  }

  // Yes writes the factory values and clears the VSX mode bit; No keeps the values written before.
  // STATE_VSX_INCREMENT stays set either way.
  void resetController_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("vsxMode");
    QTest::newRow("Yes: factory settings") << true << "0 1 10 0 0 4800" << false;
    QTest::newRow("No: nothing changes") << false << "1 5 7 1 1 9600" << true;
  }
  void resetController() {
    QFETCH(bool, yes);
    QFETCH(QString, settings);
    QFETCH(bool, vsxMode);
    // Every setting starts away from its factory value, so a reset shows in each one.
    WriteSetting("VSX3300", "Enable VSX3300 mode", "1");
    WriteSetting("VSX3300", "Inital channel", "5");
    WriteSetting("VSX3300", "Number of channels", "7");
    WriteSetting("AR3000A", "Enable AR3000A mode", "1");
    WriteSetting("GPS Diff", "Enable GPS Diff mode", "1");
    WriteSetting("GPS Diff", "Baud Rate", "9600");
    SetState(STATE_VSX_MODE | STATE_VSX_INCREMENT);
    // A marker text lets the No row prove that the command reports nothing.
    fixture.frame->Status()->SetText(0, "before");
    auto seen = AnswerNextBox(yes ? QMessageBox::Yes : QMessageBox::No);
    Trigger(40067);
    QVERIFY(seen->seen);
    QCOMPARE(seen->text,
             QString("Resetting the controller will set all parameters to their factory default.\n\n"
                     "Do you want to continue?"));
    QCOMPARE(seen->title, QString("ORVANE"));
    QCOMPARE(seen->icon, QMessageBox::Question);
    QCOMPARE(seen->buttons, QMessageBox::Yes | QMessageBox::No);
    const QStringList written = {UiFixture::Setting("VSX3300", "Enable VSX3300 mode"),
                                 UiFixture::Setting("VSX3300", "Inital channel"),
                                 UiFixture::Setting("VSX3300", "Number of channels"),
                                 UiFixture::Setting("AR3000A", "Enable AR3000A mode"),
                                 UiFixture::Setting("GPS Diff", "Enable GPS Diff mode"),
                                 UiFixture::Setting("GPS Diff", "Baud Rate")};
    // The values are joined in list order: for Yes, VSX mode 0, channel 1, 10 channels, AR3000A 0,
    // GPS Diff 0 and 4800 baud.
    QCOMPARE(written.join(' '), settings);
    QCOMPARE(TestState(STATE_VSX_MODE), vsxMode);
    QVERIFY(TestState(STATE_VSX_INCREMENT));
    QCOMPARE(Status(), yes ? QString("Reset sent to controller") : QString("before"));
  }

  void cascade_data() {
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("windows in sight") << false;
    QTest::newRow("a window out of sight, the area scrolled") << true;
  }
  void cascade() {
    QFETCH(bool, scrolled);
    // The scrolled row checks that cascading also brings a window placed out of sight back inside.
    if (scrolled) ScrollToAWindowOutOfSight();
    const QSize tagsSize = fixture.frame->Child(View::Tags)->size();
    const QList<QMdiSubWindow*> backToFront = Area()->subWindowList(QMdiArea::StackingOrder);
    Trigger(40061);
    QCOMPARE(Status(), QString("Windows cascaded"));
    FlushDeletes();
    // Cascading keeps the stacking order, so the window that was in front stays in front.
    QCOMPARE(Area()->subWindowList(QMdiArea::StackingOrder), backToFront);  // the same window in front
    const int step = ui::TitleBarHeight(backToFront.first());
    QVERIFY(step > 10);
    const QSize client = Area()->viewport()->size();
    // Each step is one title bar height; for example a client 600 high with a 20-pixel step gives
    // 10 steps, so every window but Text Tags becomes client minus 200 by 200, and window i sits
    // at (20i, 20i) from the back.
    const int steps = client.height() / (3 * step);
    for (qsizetype i = 0; i < backToFront.size(); ++i) {
      QMdiSubWindow* child = backToFront[i];
      QCOMPARE(child->pos(), QPoint(step * i, step * i));
      const bool tags = child == fixture.frame->Child(View::Tags);
      // Text Tags has a fixed size, so it keeps the size it had before cascading.
      QCOMPARE(child->size(), tags ? tagsSize : client - QSize(steps * step, steps * step));
    }
    ExpectNoScrollBarsAndEveryWindowInside();
    SaveScreenshot(fixture.frame, "windows_cascaded.png");
  }

  void tilingFourWindows_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("Tile Horizontal") << 40053 << false;
    QTest::newRow("Tile Vertical") << 40078 << false;
    QTest::newRow("Tile Vertical, the area scrolled to a window out of sight") << 40078 << true;
  }
  // Four windows make two by two, whichever way; the window in front takes the top-left
  // tile, and the fixed-size Text Tags window keeps its size there.
  void tilingFourWindows() {
    QFETCH(int, id);
    QFETCH(bool, scrolled);
    if (scrolled) ScrollToAWindowOutOfSight();
    QMdiSubWindow* tags = fixture.frame->Child(View::Tags);
    const QSize tagsSize = tags->size();
    Trigger(id);
    QCOMPARE(Status(), QString("Windows tiled"));
    FlushDeletes();
    const QSize client = Area()->viewport()->size();
    // Halves round down and the right and bottom tiles take the remainder: a width of 1001 gives
    // tiles 500 and 501 wide.
    const int w = client.width() / 2;
    const int h = client.height() / 2;
    QCOMPARE(tags->geometry(), QRect(QPoint(0, 0), tagsSize));
    QCOMPARE(fixture.frame->Child(View::Listing)->geometry(), QRect(0, h, w, client.height() - h));
    QCOMPARE(fixture.frame->Child(View::Plot)->geometry(), QRect(w, 0, client.width() - w, h));
    QCOMPARE(fixture.frame->Child(View::Chart)->geometry(),
             QRect(w, h, client.width() - w, client.height() - h));
    ExpectNoScrollBarsAndEveryWindowInside();
    SaveScreenshot(fixture.frame,
                   id == 40053 ? "windows_tiled_horizontally.png" : "windows_tiled_vertically.png");
  }

  void tiling_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("rows");
    QTest::newRow("Tile Horizontal: rows") << 40053 << true;
    QTest::newRow("Tile Vertical: columns") << 40078 << false;
  }
  void tiling() {
    QFETCH(int, id);
    QFETCH(bool, rows);
    // Closing Text Tags leaves three windows, which make one row or one column each instead of a
    // two-by-two grid.
    fixture.frame->Child(View::Tags)->close();  // three windows: rows or columns
    FlushDeletes();
    Trigger(id);
    QCOMPARE(Status(), QString("Windows tiled"));
    const QRect client = Area()->viewport()->rect();
    int edge = 0;
    // The window in front first: the Listing, then the Plot and the Chart behind it.
    for (View kind : {View::Listing, View::Plot, View::Chart}) {
      const QRect r = fixture.frame->Child(kind)->geometry();
      if (rows) {
        // A zero height leaves each row's height out of the compare; only its left, top and width
        // are checked.
        QCOMPARE(QRect(r.left(), r.top(), r.width(), 0), QRect(0, edge, client.width(), 0));
        edge = r.bottom() + 1;
      } else {
        QCOMPARE(QRect(r.left(), r.top(), 0, r.height()), QRect(edge, 0, 0, client.height()));
        edge = r.right() + 1;
      }
    }
    // The last edge meets the client's far side, so the three tiles leave no gap and do not
    // overlap.
    QCOMPARE(edge, rows ? client.height() : client.width());
  }

  void tilingLeavesTheIconRowFree() {
    fixture.frame->Child(View::Tags)->close();
    fixture.frame->Child(View::Chart)->showMinimized();
    FlushDeletes();
    // Tiling stops above the row where the minimised Chart's icon sits, and the Plot, the last
    // row, ends right on it.
    Trigger(40053);
    const QRect icon = fixture.frame->Child(View::Chart)->geometry();
    QCOMPARE(icon.bottom() + 1, Area()->viewport()->height());
    QCOMPARE(fixture.frame->Child(View::Plot)->geometry().bottom() + 1, icon.top());
  }

  void arrangeIconsLinesUpMinimisedChildren() {
    QMdiSubWindow* plot = fixture.frame->Child(View::Plot);
    QMdiSubWindow* chart = fixture.frame->Child(View::Chart);
    plot->showMinimized();
    chart->showMinimized();
    plot->move(300, 100);
    chart->move(200, 50);
    const QRect listing = fixture.frame->Child(View::Listing)->geometry();
    // The icons are lined up from the left along the bottom, Plot then Chart, whatever places they
    // were moved to.
    Trigger(40052);
    QCOMPARE(Status(), QString("Icons arranged"));
    const int bottom = Area()->viewport()->height();
    QCOMPARE(plot->geometry(), QRect(QPoint(0, bottom - plot->height()), plot->size()));
    QCOMPARE(chart->geometry(), QRect(QPoint(plot->width(), bottom - chart->height()), chart->size()));
    QCOMPARE(fixture.frame->Child(View::Listing)->geometry(), listing);  // open windows stay
  }

  void showCommands_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("opened");
    QTest::newRow("Show Listing") << int(View::Listing) << 40055 << "Listing window opened";
    QTest::newRow("Show Plot") << int(View::Plot) << 40056 << "Plot window opened";
    QTest::newRow("Show Chart") << int(View::Chart) << 40059 << "Chart window opened";
    QTest::newRow("Show Tags") << int(View::Tags) << 40088 << "Text Tags window opened";
  }
  void showCommands() {
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(QString, opened);
    const View view = static_cast<View>(kind);
    // The window is closed and its deletion flushed so that Child returns null before the Show
    // command runs.
    fixture.frame->Child(view)->close();
    FlushDeletes();
    QVERIFY(!fixture.frame->Child(view));
    Trigger(id);
    QVERIFY(fixture.frame->Child(view));
    QCOMPARE(Status(), opened);
    // The Show command opens the window and makes it the active one.
    QCOMPARE(Area()->activeSubWindow(), fixture.frame->Child(view));

    // Open already: brought to the top, nothing said.
    fixture.frame->BringToTop(view == View::Plot ? View::Chart : View::Plot);
    fixture.frame->Status()->SetText(0, "before");
    Trigger(id);
    QCOMPARE(Status(), QString("before"));
    QCOMPARE(Area()->activeSubWindow(), fixture.frame->Child(view));
    // The last entry in stacking order is the topmost window.
    QCOMPARE(Area()->subWindowList(QMdiArea::StackingOrder).last(), fixture.frame->Child(view));
  }

 private:
  // Scroll bars show while a window lies partly outside the client area.
  void ScrollToAWindowOutOfSight() {
    // Moved 100 pixels past the right edge so the horizontal scroll bar appears; scrolling to its
    // end leaves the area offset when the arrangement runs.
    fixture.frame->Child(View::Chart)->move(Area()->viewport()->width() + 100, 40);
    FlushDeletes();
    QTRY_VERIFY(Area()->horizontalScrollBar()->isVisible());
    Area()->horizontalScrollBar()->setValue(Area()->horizontalScrollBar()->maximum());
  }
  // After an arrangement no window may stick out of the viewport, so neither scroll bar may
  // remain.
  void ExpectNoScrollBarsAndEveryWindowInside() {
    DeliverPostedEvents();  // the area lays out its scroll bars once the windows have moved
    QVERIFY(!Area()->horizontalScrollBar()->isVisible());
    QVERIFY(!Area()->verticalScrollBar()->isVisible());
    for (QMdiSubWindow* child : Area()->subWindowList()) {
      QVERIFY2(Area()->viewport()->rect().contains(child->geometry()), qPrintable(child->windowTitle()));
    }
  }
  // MenuAction finds the frame's action by command id.
  void Trigger(int id) { MenuAction(fixture.frame, id)->trigger(); }
  QString Status() const { return fixture.frame->Status()->Text(0); }
  QMdiArea* Area() const { return fixture.frame->MdiArea(); }
};

namespace {
RegisterUiTests<FrameCommandsTest> registered;
}

}  // namespace orvane::test

#include "frame_commands_test.moc"
