// The frame's menu and keys: every entry as the program names it, the state rules, and
// keys that reach the frame whatever child has the focus but never carry out a
// disabled command.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTest>

#include "base/state_word.h"
#include "data/record_store.h"
#include "data/survey.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {
namespace {

// One line per menu entry: the menus leading to it, its text and its id.
void ListMenu(const QMenu* menu, const QString& path, QStringList& lines) {
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      lines << path + " | -";
    } else if (action->menu()) {
      lines << path + " | " + action->text() + " >";
      ListMenu(action->menu(), path + " > " + action->text(), lines);
    } else {
      lines << path + " | " + action->text() + " | " + action->objectName();
    }
  }
}

const QStringList kExpectedMenu = {
    "&File | &Open...\tCtrl+O | 40022",
    "&File | &Save\tCtrl+S | 40023",
    "&File | Save &As... | 40018",
    "&File | &Close | 40024",
    "&File | -",
    "&File | &Preferences... | 40079",
    "&File | -",
    "&File | Create Listing &File | 40035",
    "&File | &Export... | 40201",
    "&File | &Print >",
    "&File > &Print | &Listing... | 40077",
    "&File > &Print | &Plot... | 40084",
    "&File | -",
    "&File | E&xit | 40002",
    "&Record | &Start\tF1 | 40011",
    "&Record | Sto&p\tF2 | 40012",
    "&Record | &Take a Reading\tF3 | 40073",
    "&Record | Take a &Manual Reading...\tF4 | 40085",
    "&Record | Add Text Ta&g...\tF5 | 40089",
    "&Record | C&lear | 40030",
    "&Record | &Filter... | 40083",
    "&Record | St&atistics | 40080",
    "&Record | S&ettings... | 40074",
    "&Record | -",
    "&Record | Cali&bration... | 40038",
    "&Record | C&opy Calibration To Text File >",
    "&Record > C&opy Calibration To Text File | Channel &1 | 40063",
    "&Record > C&opy Calibration To Text File | Channel &2 | 40064",
    "&Record > C&opy Calibration To Text File | Channel &3 | 40065",
    "&Record > C&opy Calibration To Text File | Channel &4 | 40066",
    "&Configure | &Display... | 40068",
    "&Configure | &PC Port... | 40057",
    "&Configure | &GPS... | 40058",
    "&Configure | &Accessory Port >",
    "&Configure > &Accessory Port | &Differential GPS... | 40087",
    "&Configure > &Accessory Port | &AR3000A... | 40086",
    "&Configure > &Accessory Port | &VSX3300... | 40062",
    "&Configure | &Reset Controller | 40067",
    "&Window | &Cascade | 40061",
    "&Window | Tile &Horizontal | 40053",
    "&Window | Tile &Vertical | 40078",
    "&Window | &Arrange Icons | 40052",
    "&Window | -",
    "&Window | Show &Listing | 40055",
    "&Window | Show &Plot | 40056",
    "&Window | Show &Chart | 40059",
    "&Window | Show &Tags | 40088",
    "&Help | &About | 40003",
    "&Help | &Licence | 40054",
    "&Help | -",
    "&Help | Visit &Website | 40090",
    "&Help | &Help | 40004",
};

void SetSurveyState(bool recording, int records, bool changed, bool file) {
  SetStateIf(STATE_RECORDING, recording);
  SetStateIf(STATE_CHANGED, changed);
  gSurvey.records.count = records;
  SetDataFileName(file ? "/surveys/RUN1.DAT" : "");
}

}  // namespace

class FrameMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture.Begin();
    fixture.StartFrame();
    // Recording state is set by hand here; the tick must not add records meanwhile.
    fixture.frame->StopTimer();
  }
  void cleanup() { fixture.End(); }

  void everyEntryAsTheProgramNamesIt() {
    QStringList lines;
    for (const QAction* top : fixture.frame->menuBar()->actions()) ListMenu(top->menu(), top->text(), lines);
    QCOMPARE(lines, kExpectedMenu);
  }

  void acceleratorsActForTheWholeFrame() {
    const QStringList expected = {"Ctrl+O 40022",      "Ctrl+S 40023",
                                  "F1 40011",          "F2 40012",
                                  "F3 40073",          "F4 40085",
                                  "F5 40089",          "Ctrl+F4 closeChild",
                                  "Ctrl+F6 nextChild", "Ctrl+Shift+F6 previousChild"};
    QStringList keys;
    for (const QShortcut* key : fixture.frame->findChildren<QShortcut*>()) {
      QCOMPARE(key->context(), Qt::WindowShortcut);
      keys << key->key().toString(QKeySequence::PortableText) + " " + key->objectName();
    }
    QCOMPARE(keys, expected);
  }

  void stateRules_data() {
    QTest::addColumn<bool>("recording");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("file");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("enabled");
    // legend                                   rec    recs changed file   id     enabled
    QTest::newRow("Open when idle") << false << 0 << false << false << 40022 << true;
    QTest::newRow("Open while recording") << true << 0 << false << false << 40022 << false;
    QTest::newRow("Save As while recording") << true << 3 << true << true << 40018 << false;
    QTest::newRow("Save: changed, file, records") << false << 3 << true << true << 40023 << true;
    QTest::newRow("Save: no records") << false << 0 << true << true << 40023 << false;
    QTest::newRow("Save: no file") << false << 3 << true << false << 40023 << false;
    QTest::newRow("Save: unchanged") << false << 3 << false << true << 40023 << false;
    QTest::newRow("Close with a file") << true << 0 << false << true << 40024 << true;
    QTest::newRow("Close without a file") << false << 3 << true << false << 40024 << false;
    QTest::newRow("Create Listing File with records") << false << 1 << false << false << 40035 << true;
    QTest::newRow("Create Listing File, no records") << false << 0 << false << false << 40035 << false;
    QTest::newRow("Export with records") << false << 1 << false << false << 40201 << true;
    QTest::newRow("Export, no records") << false << 0 << false << false << 40201 << false;
    QTest::newRow("Export while recording") << true << 5 << false << false << 40201 << false;
    QTest::newRow("Print Listing while recording") << true << 5 << false << false << 40077 << false;
    QTest::newRow("Print Plot with records") << false << 5 << false << false << 40084 << true;
    QTest::newRow("Clear with records") << false << 5 << false << false << 40030 << true;
    QTest::newRow("Clear, no records") << false << 0 << false << false << 40030 << false;
    QTest::newRow("Filter while recording") << true << 5 << false << false << 40083 << false;
    QTest::newRow("Statistics with records") << false << 5 << false << false << 40080 << true;
    QTest::newRow("Start when idle") << false << 0 << false << false << 40011 << true;
    QTest::newRow("Start while recording") << true << 0 << false << false << 40011 << false;
    QTest::newRow("Stop when idle") << false << 0 << false << false << 40012 << false;
    QTest::newRow("Stop while recording") << true << 0 << false << false << 40012 << true;
    QTest::newRow("Take a Reading while recording") << true << 0 << false << false << 40073 << false;
    QTest::newRow("Record Settings while recording") << true << 0 << false << false << 40074 << false;
    QTest::newRow("Calibration while recording") << true << 0 << false << false << 40038 << false;
    QTest::newRow("PC Port while recording") << true << 0 << false << false << 40057 << false;
    QTest::newRow("GPS when idle") << false << 0 << false << false << 40058 << true;
    QTest::newRow("Differential GPS while recording") << true << 0 << false << false << 40087 << false;
    QTest::newRow("AR3000A while recording") << true << 0 << false << false << 40086 << false;
    QTest::newRow("VSX3300 while recording") << true << 0 << false << false << 40062 << false;
    QTest::newRow("Reset Controller while recording") << true << 0 << false << false << 40067 << false;
    QTest::newRow("Reset Controller when idle") << false << 0 << false << false << 40067 << true;
    QTest::newRow("Preferences while recording") << true << 0 << false << false << 40079 << true;
    QTest::newRow("Manual Reading while recording") << true << 0 << false << false << 40085 << true;
    QTest::newRow("Add Text Tag while recording") << true << 0 << false << false << 40089 << true;
    QTest::newRow("Copy Calibration while recording") << true << 0 << false << false << 40065 << true;
    QTest::newRow("Cascade while recording") << true << 0 << false << false << 40061 << true;
    QTest::newRow("Show Chart while recording") << true << 0 << false << false << 40059 << true;
    QTest::newRow("Exit while recording") << true << 0 << false << false << 40002 << true;
  }
  void stateRules() {
    QFETCH(bool, recording);
    QFETCH(int, records);
    QFETCH(bool, changed);
    QFETCH(bool, file);
    QFETCH(int, id);
    QFETCH(bool, enabled);
    SetSurveyState(!recording, records > 0 ? 0 : 1, !changed, !file);
    QAction* action = MenuAction(fixture.frame, id);
    QVERIFY(action);
    OpenMenuOf(action);  // the opposite state first, so a stale entry shows
    SetSurveyState(recording, records, changed, file);
    OpenMenuOf(action);
    QCOMPARE(action->isEnabled(), enabled);
    SetSurveyState(false, 0, false, false);
  }

  void accessoryModesCarryCheckMarks_data() {
    QTest::addColumn<uint>("mode");
    QTest::addColumn<int>("checkedId");
    QTest::newRow("differential GPS") << uint(STATE_GPS_DIFF_MODE) << 40087;
    QTest::newRow("AR3000A") << uint(STATE_AR3000A_MODE) << 40086;
    QTest::newRow("VSX3300") << uint(STATE_VSX_MODE) << 40062;
    QTest::newRow("none") << 0u << 0;
  }
  void accessoryModesCarryCheckMarks() {
    QFETCH(uint, mode);
    QFETCH(int, checkedId);
    SetState(mode);
    for (int id : {40087, 40086, 40062}) {
      QAction* action = MenuAction(fixture.frame, id);
      OpenMenuOf(action);
      QVERIFY(action->isCheckable());
      QCOMPARE(action->isChecked(), id == checkedId);
    }
    QVERIFY(!MenuAction(fixture.frame, 40058)->isCheckable());
  }

  void disabledCommandsKeysDoNothing() {
    SetState(STATE_RECORDING);
    QWidget* listing = fixture.frame->Child(View::Listing)->widget();
    listing->setFocus();
    fixture.frame->Status()->SetText(0, "before");
    QTest::keyClick(listing, Qt::Key_F1);
    QTest::keyClick(listing, Qt::Key_F3);
    QCOMPARE(fixture.frame->Status()->Text(0), QString("before"));
    QCOMPARE(fixture.frame->Status()->Text(1), QString("Idle"));
    QCOMPARE(gSurvey.records.count, 0);
    // The menu agrees with the keys.
    QMenu* record = MenuOf(MenuAction(fixture.frame, 40011));
    record->popup(fixture.frame->mapToGlobal(QPoint(40, 20)));
    QVERIFY(!MenuAction(fixture.frame, 40011)->isEnabled());
    QVERIFY(MenuAction(fixture.frame, 40012)->isEnabled());
    SaveScreenshot(record, "record_menu_while_recording.png");
    record->hide();
  }

  void keysReachTheFrameFromAChildWindow_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("Listing focused") << int(View::Listing);
    QTest::newRow("Chart focused") << int(View::Chart);
    QTest::newRow("Text Tags focused") << int(View::Tags);
  }
  void keysReachTheFrameFromAChildWindow() {
    QFETCH(int, kind);
    QWidget* child = fixture.frame->Child(static_cast<View>(kind))->widget();
    child->setFocus();
    QTest::keyClick(child, Qt::Key_F1);
    QVERIFY(TestState(STATE_RECORDING));
    QCOMPARE(fixture.frame->Status()->Text(1), QString("Recording"));
    QCOMPARE(fixture.frame->Status()->Text(0), QString("Recording started"));
    QTest::keyClick(child, Qt::Key_F2);
    QVERIFY(!TestState(STATE_RECORDING));
    QCOMPARE(fixture.frame->Status()->Text(1), QString("Idle"));
    QCOMPARE(fixture.frame->Status()->Text(0), QString("Recording stopped"));
  }

  // Ctrl+F4 closes the window in front; Ctrl+F6 brings the one behind it forward and sends
  // the front one to the back; Ctrl+Shift+F6 brings the one at the back forward.
  void childWindowKeys() {
    const auto Front = [this] {
      QMdiSubWindow* active = fixture.frame->MdiArea()->activeSubWindow();
      return active ? active->windowTitle() : QString("-");
    };
    const auto Press = [this](QKeyCombination key) {
      QWidget* focus = fixture.frame->MdiArea()->activeSubWindow()->widget();
      focus->setFocus();
      QTest::keyClick(focus, key.key(), key.keyboardModifiers());
      FlushDeletes();
    };
    QCOMPARE(Front(), QString("Text Tags"));
    fixture.frame->Child(View::Tags)->move(33, 44);
    Press(Qt::ControlModifier | Qt::Key_F4);
    QVERIFY(!fixture.frame->Child(View::Tags));
    QCOMPARE(UiFixture::Setting("Text Tags", "Origin X"), QString("33"));  // closed as its close box does
    QCOMPARE(Front(), QString("Listing"));
    QStringList visited;
    for (int press = 0; press < 4; ++press) {
      Press(Qt::ControlModifier | Qt::Key_F6);
      visited << Front();
    }
    QCOMPARE(visited, QStringList({"Plot", "Chart", "Listing", "Plot"}));
    visited.clear();
    for (int press = 0; press < 3; ++press) {
      Press(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_F6);
      visited << Front();
    }
    QCOMPARE(visited, QStringList({"Listing", "Chart", "Plot"}));
    QCOMPARE(fixture.frame->MdiArea()->subWindowList(QMdiArea::StackingOrder).last()->windowTitle(),
             QString("Plot"));
  }

 private:
  UiFixture fixture;
};

namespace {
RegisterUiTests<FrameMenuTest> registered;
}

}  // namespace orvane::test

#include "frame_menu_test.moc"
