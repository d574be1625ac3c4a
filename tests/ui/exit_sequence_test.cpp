// Closing the frame: the exit sequence writes the window layout, the children write their
// places as they go, and a changed store is offered for saving first.

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QMdiArea>
#include <QTest>

#include "base/state_word.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {
namespace {

// Passed through the data table as an int, because the "state" column is declared int.
enum class FrameState { Normal, Maximised, Minimised };

// A known earlier layout, 7,8 600x500 and not maximised, so the rows where the exit writes no
// rectangle can show that these values survive.
void WriteEarlierLayout() {
  WriteSetting("Main window", "Origin X", "7");
  WriteSetting("Main window", "Origin Y", "8");
  WriteSetting("Main window", "Width", "600");
  WriteSetting("Main window", "Height", "500");
  WriteSetting("Main window", "Maximised", "0");
}

// Joins a section's four settings as "X,Y WxH"; a setting never written reads "-", so an untouched
// section reads "-,- -x-".
QString Layout(const char* section) {
  return UiFixture::Setting(section, "Origin X") + "," + UiFixture::Setting(section, "Origin Y") + " " +
         UiFixture::Setting(section, "Width") + "x" + UiFixture::Setting(section, "Height");
}

}  // namespace

// Starts without a frame, so each test can write settings before fixture.StartFrame reads them.
class ExitSequenceTest : public FrameTest {
  Q_OBJECT

 public:
  ExitSequenceTest() : FrameTest(Start::NoFrame) {}

 private slots:
  void frameLayout_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("maximised");
    QTest::addColumn<QString>("layout");
    // The expected rectangle is the outer one, borders included, which is why the test sizes the
    // client as 700x550 less the borders.
    QTest::newRow("normal: its outer rectangle") << int(FrameState::Normal) << "0"
                                                 << "50,60 700x550";
    QTest::newRow("maximised: the flag alone") << int(FrameState::Maximised) << "1"
                                               << "7,8 600x500";
    QTest::newRow("minimised: nothing, earlier place kept") << int(FrameState::Minimised) << "0"
                                                            << "7,8 600x500";
  }
  void frameLayout() {
    QFETCH(int, state);
    QFETCH(QString, maximised);
    QFETCH(QString, layout);
    WriteEarlierLayout();
    fixture.StartFrame();
    // The chart is closed first, so the exit writes "Show chart" as "0" while the three open views
    // write "1".
    fixture.frame->Child(View::Chart)->close();
    FlushDeletes();
    switch (static_cast<FrameState>(state)) {
      case FrameState::Normal: {
        // Borders is the outer size less the client size; with borders of 10x30 the client becomes
        // 690x520, giving an outer 700x550 at 50,60.
        const QSize borders = fixture.frame->frameGeometry().size() - fixture.frame->size();
        fixture.frame->move(50, 60);
        fixture.frame->resize(QSize(700, 550) - borders);
        break;
      }
      case FrameState::Maximised:
        fixture.frame->showMaximized();
        break;
      case FrameState::Minimised:
        fixture.frame->showMinimized();
        break;
    }
    fixture.frame->close();
    FlushDeletes();
    // Closing has to delete the frame, not merely hide it; fixture.frame reads null once it is
    // gone.
    QVERIFY(!fixture.frame);
    QCOMPARE(UiFixture::Setting("Main window", "Maximised"), maximised);
    QCOMPARE(Layout("Main window"), layout);
    QCOMPARE(UiFixture::Setting("Main window", "Show listing"), QString("1"));
    QCOMPARE(UiFixture::Setting("Main window", "Show plot"), QString("1"));
    QCOMPARE(UiFixture::Setting("Main window", "Show chart"), QString("0"));
    QCOMPARE(UiFixture::Setting("Main window", "Show tags"), QString("1"));
  }

  void childrenWriteTheirPlaces() {
    // Earlier plot values, written so that a minimised plot leaving its place untouched can be
    // told apart from one that writes.
    WriteSetting("Plot", "Origin X", "1");
    WriteSetting("Plot", "Origin Y", "2");
    WriteSetting("Plot", "Width", "300");
    WriteSetting("Plot", "Height", "200");
    fixture.StartFrame();
    fixture.frame->Child(View::Listing)->setGeometry(15, 25, 320, 240);
    // The tags view is only moved, and only its origin is expected; its width and height stay
    // unwritten ("-x-").
    fixture.frame->Child(View::Tags)->move(40, 50);
    fixture.frame->Child(View::Plot)->move(90, 90);
    fixture.frame->Child(View::Plot)->showMinimized();
    fixture.frame->Child(View::Chart)->showMaximized();
    fixture.frame->close();
    FlushDeletes();
    QCOMPARE(Layout("Listing"), QString("15,25 320x240"));
    QCOMPARE(Layout("Text Tags"), QString("40,50 -x-"));
    QCOMPARE(Layout("Plot"), QString("1,2 300x200"));  // minimised: kept
    QCOMPARE(Layout("Chart"), QString("-,- -x-"));     // maximised: nothing written
  }

  // A child closed on its own writes its place at that moment, not later when the frame exits.
  void aClosedChildWritesItsPlaceAtOnce() {
    fixture.StartFrame();
    fixture.frame->Child(View::Chart)->setGeometry(5, 6, 250, 150);
    fixture.frame->Child(View::Chart)->close();
    FlushDeletes();
    QVERIFY(!fixture.frame->Child(View::Chart));
    QCOMPARE(Layout("Chart"), QString("5,6 250x150"));
  }

  void changedDataIsOfferedForSavingFirst() {
    fixture.StartFrame();
    SetState(STATE_CHANGED);
    auto seen = AnswerNextBox(QMessageBox::No);
    // The close is posted rather than run, so the frame still exists on the next line and
    // QTRY_VERIFY waits for the deletion.
    MenuAction(fixture.frame, 40002)->trigger();  // File > Exit posts the close
    QVERIFY(fixture.frame);
    QTRY_VERIFY(!fixture.frame);
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, QString("Current data has changed\nSave data ?"));
    QCOMPARE(seen->buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(seen->icon, QMessageBox::Question);
    // "0" shows that the exit went on to write the layout once No was answered.
    QCOMPARE(UiFixture::Setting("Main window", "Maximised"), QString("0"));
  }

  // Yes, then Cancel in the file dialog: the data is not lost by ending the program.
  void aCancelledSaveStopsTheExit_data() {
    QTest::addColumn<bool>("signalled");
    QTest::newRow("the frame stays and a later exit ends it") << false;
    QTest::newRow("a termination signal during the question still ends it") << true;
  }
  void aCancelledSaveStopsTheExit() {
    QFETCH(bool, signalled);
    fixture.StartFrame();
    // One record, so there is data for the save to write.
    gSurvey.records.count = 1;
    SetState(STATE_CHANGED);
    bool cancelled = false;
    // The file-dialog handler is set before Yes is clicked, because clicking Yes opens the file
    // dialog from inside that click.
    HandleNext<QMessageBox>([&](QMessageBox* box) {
      // Asks the frame to end while the question is still open, standing for a termination signal
      // that arrives during it.
      if (signalled) fixture.frame->EndBySystem();
      HandleNext<QFileDialog>([&cancelled](QFileDialog* dialog) {
        cancelled = true;
        dialog->reject();
      });
      box->button(QMessageBox::Yes)->click();
    });
    MenuAction(fixture.frame, 40002)->trigger();  // File > Exit
    QTRY_VERIFY(cancelled);
    if (signalled) {
      QTRY_VERIFY(!fixture.frame);
      return;
    }
    FlushDeletes();
    QVERIFY(fixture.frame && fixture.frame->isVisible());
    QVERIFY(TestState(STATE_CHANGED));
    // "-" shows that the layout was never written: the cancelled save stopped the exit before it
    // got that far.
    QCOMPARE(UiFixture::Setting("Main window", "Maximised"), QString("-"));

    // A second exit, through the close box, is answered No and must then end the frame.
    auto declined = AnswerNextBox(QMessageBox::No);
    fixture.frame->close();  // the close box
    QVERIFY(declined->seen);
    QTRY_VERIFY(!fixture.frame);
  }
};

namespace {
// A namespace-scope object whose construction registers the class with the UI test runner.
RegisterUiTests<ExitSequenceTest> registered;
}

}  // namespace orvane::test

#include "exit_sequence_test.moc"
