// The frame's menu and keys: the menu bar shows what the core's menu table says (its texts
// and rules are tested in the core), and keys reach the frame whatever child has the focus
// but never carry out a disabled command.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTest>
#include <span>

#include "app/frame_menu.h"
#include "app/menu_state.h"
#include "base/state_word.h"
#include "data/record_store.h"
#include "data/survey.h"
#include "ui/app/window_tasks.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {
namespace {

// One line per menu entry: the menus leading to it, its text, its id and whether it carries
// a check mark.
void ListMenu(const QMenu* menu, const QString& path, QStringList& lines) {
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      lines << path + " | -";
    } else if (action->menu()) {
      lines << path + " | " + action->text() + " >";
      ListMenu(action->menu(), path + " > " + action->text(), lines);
    } else {
      lines << path + " | " + action->text() + " | " + action->objectName() +
                   (action->isCheckable() ? " check" : "");
    }
  }
}

// The same lines as the core's menu table writes them.
QStringList TableLines() {
  QStringList lines;
  QStringList path;
  for (const MenuItem& item : std::span(kFrameMenu, kFrameMenuSize)) {
    const QString where = path.isEmpty() ? QString() : path.last();
    switch (item.kind) {
      case MenuItemKind::Popup:
        if (!path.isEmpty()) lines << where + " | " + item.label + " >";
        path << (path.isEmpty() ? QString(item.label) : where + " > " + item.label);
        break;
      case MenuItemKind::End:
        path.removeLast();
        break;
      case MenuItemKind::Separator:
        lines << where + " | -";
        break;
      case MenuItemKind::Command:
        lines << where + " | " + QString::fromStdString(MenuText(item)) + " | " + QString::number(item.id) +
                     (item.checkBit ? " check" : "");
        break;
    }
  }
  return lines;
}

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

  void everyEntryAsTheCoreTableNamesIt() {
    QStringList lines;
    for (const QAction* top : fixture.frame->menuBar()->actions()) ListMenu(top->menu(), top->text(), lines);
    QCOMPARE(lines, TableLines());
  }

  void acceleratorsActForTheWholeFrame() {
    QStringList expected;
    for (const MenuItem& item : std::span(kFrameMenu, kFrameMenuSize)) {
      if (item.kind == MenuItemKind::Command && item.key)
        expected << QString("%1 %2").arg(item.key).arg(item.id);
    }
    expected << "Ctrl+F4 closeChild"
             << "Ctrl+F6 nextChild"
             << "Ctrl+Shift+F6 previousChild";
    QStringList keys;
    for (const QShortcut* key : fixture.frame->findChildren<QShortcut*>()) {
      QCOMPARE(key->context(), Qt::WindowShortcut);
      keys << key->key().toString(QKeySequence::PortableText) + " " + key->objectName();
    }
    QCOMPARE(keys, expected);
  }

  // Every rule's answer, and every check mark, changes from some state to the next, so an
  // entry the menu did not bring up to date as it opened shows.
  void entriesShowTheCoreRulesAsTheirMenuOpens() {
    struct State {
      bool recording;
      int records;
      bool changed, file;
      uint32_t mode;
    } states[] = {
        {false, 0, false, false, 0},
        {true, 3, true, true, STATE_GPS_DIFF_MODE},
        {false, 3, false, false, STATE_AR3000A_MODE | STATE_VSX_MODE},
        {false, 0, true, true, 0},
    };
    for (const State& state : states) {
      SetSurveyState(state.recording, state.records, state.changed, state.file);
      SetStateIf(STATE_GPS_DIFF_MODE | STATE_AR3000A_MODE | STATE_VSX_MODE, false);
      SetState(state.mode);
      for (const MenuItem& item : std::span(kFrameMenu, kFrameMenuSize)) {
        if (item.kind != MenuItemKind::Command) continue;
        QAction* action = MenuAction(fixture.frame, item.id);
        QVERIFY(action);
        OpenMenuOf(action);
        QCOMPARE(action->isEnabled(), MenuEntryEnabled(item.id));
        QCOMPARE(action->isChecked(), MenuEntryChecked(item.id));
      }
    }
    SetSurveyState(false, 0, false, false);
  }

  void everyWindowTaskOfTheTableHasAnOpener() {
    const ui::WindowTaskOpeners openers = ui::FrameWindowTasks(fixture.frame);
    for (const MenuItem& item : std::span(kFrameMenu, kFrameMenuSize)) {
      if (item.kind == MenuItemKind::Command && item.task != WindowTask::None) {
        QVERIFY2(openers.count(item.task), item.label);
      }
    }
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
