// The frame, its children and its message boxes where a window manager puts borders and
// title bars round the program's windows, as on a user's desktop.

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "child_process.h"
#include "data/settings_file.h"
#include "ui/app/window_arrangement.h"
#include "ui/app/window_placement.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"
#include "window_manager_name.h"

namespace orvane::test {
namespace {

// The window manager has put its border round the window.
bool Decorated(const QWidget* window) { return !window->windowHandle()->frameMargins().isNull(); }

QRect SavedFrame() {
  return QRect(UiFixture::Setting("Main window", "Origin X").toInt(),
               UiFixture::Setting("Main window", "Origin Y").toInt(),
               UiFixture::Setting("Main window", "Width").toInt(),
               UiFixture::Setting("Main window", "Height").toInt());
}

// The whole screen, title bars and borders included, as "wm_NAME.png" under openbox and
// "wm_NAME_icewm.png" under another window manager.
void SaveScreen(const QString& name) {
  QDir().mkpath(QStringLiteral(ORVANE_SCREENSHOT_DIR));
  const std::string manager = WindowManagerName();
  const QString suffix = manager == "openbox" ? QString() : "_" + QString::fromStdString(manager);
  QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(ORVANE_SCREENSHOT_DIR "/wm_") +
                                                               name + suffix + ".png"));
}

// Notes when the watched window has been minimised.
class MinimiseWatch final : public QObject {
 public:
  explicit MinimiseWatch(QWidget* window) : window_(window) { window->installEventFilter(this); }
  bool Seen() const { return seen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::WindowStateChange && window_->isMinimized())
      seen_ = true;
    return false;
  }

 private:
  QWidget* const window_;
  bool seen_ = false;
};

// One property of a window as the window manager sees it.
QString WindowProperty(const QWidget* window, const char* property) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"),
              {"-id", QString::number(window->winId()), QString::fromUtf8(property)});
  xprop.waitForFinished(3000);
  return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

}  // namespace

class WindowManagerTest : public FrameTest {
  Q_OBJECT

 public:
  WindowManagerTest() : FrameTest(Start::NoFrame) {}

 private slots:
  // The saved rectangle is the frame's outer one, border included, and comes back as it
  // was saved, however often the program starts and ends.
  void theFrameKeepsItsSizeOverRestarts() {
    const QRect saved(30, 20, 1000, 760);
    WriteSettingInt("Main window", "Origin X", saved.x());
    WriteSettingInt("Main window", "Origin Y", saved.y());
    WriteSettingInt("Main window", "Width", saved.width());
    WriteSettingInt("Main window", "Height", saved.height());
    for (int start = 0; start < 3; ++start) {
      fixture.StartFrame();
      QTRY_VERIFY(Decorated(fixture.frame));
      QTRY_COMPARE(ui::OuterRectangle(fixture.frame), saved);
      fixture.frame->close();
      FlushDeletes();
      QVERIFY(!fixture.frame);
      QCOMPARE(SavedFrame(), saved);
    }
  }

  void aFrameLargerThanTheScreenIsKeptOnIt() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    WriteSettingInt("Main window", "Origin X", 40);
    WriteSettingInt("Main window", "Origin Y", 60);
    WriteSettingInt("Main window", "Width", screen.width() - 10);
    WriteSettingInt("Main window", "Height", screen.height() + 200);
    fixture.StartFrame();
    QTRY_VERIFY(Decorated(fixture.frame));
    QTRY_COMPARE(ui::OuterRectangle(fixture.frame),
                 QRect(screen.x() + 10, screen.y(), screen.width() - 10, screen.height()));
    SaveScreen("frame_on_the_screen");
  }

  void arrangementsFillTheClientArea_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Tile Horizontal") << 40053 << "windows_tiled_horizontally";
    QTest::newRow("Tile Vertical") << 40078 << "windows_tiled_vertically";
    QTest::newRow("Cascade") << 40061 << "windows_cascaded";
  }
  void arrangementsFillTheClientArea() {
    QFETCH(int, id);
    QFETCH(QString, picture);
    WriteSettingInt("Main window", "Width", 1000);
    WriteSettingInt("Main window", "Height", 760);
    fixture.StartFrame();
    QTRY_COMPARE(ui::OuterRectangle(fixture.frame).size(), QSize(1000, 760));  // placed with its border
    QMdiArea* area = fixture.frame->MdiArea();
    const QSize tags = fixture.frame->Child(View::Tags)->size();
    MenuAction(fixture.frame, id)->trigger();
    DeliverPostedEvents();  // the area lays out its scroll bars once the windows have moved
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    int covered = 0;
    for (QMdiSubWindow* child : area->subWindowList()) {
      QVERIFY2(area->viewport()->rect().contains(child->geometry()), qPrintable(child->windowTitle()));
      if (child != fixture.frame->Child(View::Tags)) covered += child->width() * child->height();
    }
    QCOMPARE(fixture.frame->Child(View::Tags)->size(), tags);
    const QSize client = area->viewport()->size();
    if (id == 40061) {
      // Each window at least half the client area's width and height.
      QVERIFY(fixture.frame->Child(View::Listing)->width() > client.width() / 2);
      QVERIFY(fixture.frame->Child(View::Listing)->height() > client.height() / 2);
    } else {
      QCOMPARE(covered, client.width() * client.height() * 3 / 4);  // three of four tiles
    }
    SaveScreen(picture);
  }

  // A message box is a dialog of the frame: modal to it, centred on it, and no window
  // that could be maximised or resized; it asks for a close button alone. openbox gives
  // every dialog a minimise action whatever the dialog asks (and then keeps the dead
  // maximise button that lies between the minimise button and the title in its layout);
  // a window manager that honours the request offers neither.
  void aMessageBoxIsADialogOfTheFrame() {
    fixture.StartFrame();
    QTRY_VERIFY(Decorated(fixture.frame));
    QString type, transientFor, state, actions;
    QPoint offCentre(-1000, -1000);
    bool settled = false;
    HandleNext<QMessageBox>([&](QMessageBox* box) {
      settled = QTest::qWaitFor([&] {
        return Decorated(box) &&
               (ui::OuterRectangle(box).center() - ui::OuterRectangle(fixture.frame).center())
                       .manhattanLength() <= 2;
      });
      offCentre = ui::OuterRectangle(box).center() - ui::OuterRectangle(fixture.frame).center();
      type = WindowProperty(box, "_NET_WM_WINDOW_TYPE");
      transientFor = WindowProperty(box, "WM_TRANSIENT_FOR");
      state = WindowProperty(box, "_NET_WM_STATE");
      actions = WindowProperty(box, "_NET_WM_ALLOWED_ACTIONS");
      QTest::qWait(100);  // the windows under the box's first place draw themselves again
      SaveScreen("message_box");
      box->button(QMessageBox::Ok)->click();
    });
    GetShell().ShowMessage(Owner::Frame,
                           "Failed to open browser.\n\nPlease manually open a browser and visit "
                           "\"https://www.zemtra.example/orvane\".",
                           Icon::Stop, Buttons::Ok);
    QVERIFY2(settled, "the box was not bordered and centred on the frame");
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QString("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    QVERIFY2(type.contains("= _NET_WM_WINDOW_TYPE_DIALOG"), qPrintable(type));
    QVERIFY2(transientFor.endsWith("0x" + QString::number(fixture.frame->winId(), 16)),
             qPrintable(transientFor));
    QVERIFY2(state.contains("_NET_WM_STATE_MODAL"), qPrintable(state));
    QVERIFY2(actions.contains("_NET_WM_ACTION_CLOSE"), qPrintable(actions));
    QVERIFY2(!actions.contains("MAXIMIZE"), qPrintable(actions));
    if (WindowManagerName() == "openbox") {
      QVERIFY2(!actions.contains("RESIZE"), qPrintable(actions));
    } else {
      QVERIFY2(!actions.contains("MINIMIZE"), qPrintable(actions));
    }
  }

  // The user minimises the box from its title bar (xdotool asks the window manager as the
  // button does). openbox does it, and takes the frame down with its box; the box comes
  // straight back, and the frame with it, so the program never waits on a box nobody sees.
  // A window manager that honours the box's request leaves it where it is.
  void aMinimisedBoxComesStraightBack() {
    if (!ProgramOnPath("xdotool")) QSKIP("xdotool is not installed (scripts/setup installs it)");
    fixture.StartFrame();
    QTRY_VERIFY(Decorated(fixture.frame));
    bool settled = false, minimised = false, back = false;
    HandleNext<QMessageBox>([&](QMessageBox* box) {
      // Settled: shown, bordered and active, so that no activation still under way brings
      // it back instead.
      settled = QTest::qWaitFor([&] { return Decorated(box) && box->isActiveWindow(); });
      QTest::qWait(200);
      MinimiseWatch watch(box);
      QProcess::execute(QStringLiteral("xdotool"), {"windowminimize", QString::number(box->winId())});
      minimised = QTest::qWaitFor([&] { return watch.Seen(); }, 2000);
      back = QTest::qWaitFor([&] {
        return !box->isMinimized() && !fixture.frame->isMinimized() &&
               WindowProperty(box, "WM_STATE").contains("Normal") &&
               WindowProperty(fixture.frame, "WM_STATE").contains("Normal");
      });
      box->button(QMessageBox::Ok)->click();
    });
    GetShell().ShowMessage(Owner::Frame, "Data file saved", Icon::Information, Buttons::Ok);
    QVERIFY2(settled, "the box was not bordered and active");
    QCOMPARE(minimised, WindowManagerName() == "openbox");
    QVERIFY(back);
  }
};

namespace {
RegisterUiTests<WindowManagerTest> registered;
}

}  // namespace orvane::test

#include "window_manager_test.moc"
