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

#include "data/settings_file.h"
#include "ui/app/window_arrangement.h"
#include "ui/app/window_placement.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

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

// The whole screen, title bars and borders included.
void SaveScreen(const QString& name) {
  QDir().mkpath(QStringLiteral(ORVANE_SCREENSHOT_DIR));
  QVERIFY(
      QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(ORVANE_SCREENSHOT_DIR "/") + name));
}

// One property of a window as the window manager sees it.
QString WindowProperty(const QWidget* window, const char* property) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"),
              {"-id", QString::number(window->winId()), QString::fromUtf8(property)});
  xprop.waitForFinished(3000);
  return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

}  // namespace

class WindowManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture.Begin(); }
  void cleanup() { fixture.End(); }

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
    SaveScreen("wm_frame_on_the_screen.png");
  }

  void arrangementsFillTheClientArea_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Tile Horizontal") << 40053 << "wm_windows_tiled_horizontally.png";
    QTest::newRow("Tile Vertical") << 40078 << "wm_windows_tiled_vertically.png";
    QTest::newRow("Cascade") << 40061 << "wm_windows_cascaded.png";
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
    QTest::qWait(100);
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
  // that could be maximised or resized.
  void aMessageBoxIsADialogOfTheFrame() {
    fixture.StartFrame();
    QTRY_VERIFY(Decorated(fixture.frame));
    QString type, transientFor, state, actions;
    QPoint offCentre(-1000, -1000);
    HandleNext<QMessageBox>([&](QMessageBox* box) {
      [[maybe_unused]] const bool settled = QTest::qWaitFor([&] {
        return Decorated(box) &&
               (ui::OuterRectangle(box).center() - ui::OuterRectangle(fixture.frame).center())
                       .manhattanLength() <= 2;
      });
      offCentre = ui::OuterRectangle(box).center() - ui::OuterRectangle(fixture.frame).center();
      type = WindowProperty(box, "_NET_WM_WINDOW_TYPE");
      transientFor = WindowProperty(box, "WM_TRANSIENT_FOR");
      state = WindowProperty(box, "_NET_WM_STATE");
      actions = WindowProperty(box, "_NET_WM_ALLOWED_ACTIONS");
      SaveScreen("wm_message_box.png");
      box->button(QMessageBox::Ok)->click();
    });
    GetShell().ShowMessage(Owner::Frame,
                           "Failed to open browser.\n\nPlease manually open a browser and visit "
                           "\"https://www.zemtra.example/orvane\".",
                           Icon::Stop, Buttons::Ok);
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QString("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    QVERIFY2(type.contains("= _NET_WM_WINDOW_TYPE_DIALOG"), qPrintable(type));
    QVERIFY2(transientFor.endsWith("0x" + QString::number(fixture.frame->winId(), 16)),
             qPrintable(transientFor));
    QVERIFY2(state.contains("_NET_WM_STATE_MODAL"), qPrintable(state));
    QVERIFY2(!actions.contains("MAXIMIZE") && !actions.contains("RESIZE"), qPrintable(actions));
  }

 private:
  UiFixture fixture;
};

namespace {
RegisterUiTests<WindowManagerTest> registered;
}

}  // namespace orvane::test

#include "window_manager_test.moc"
