// Start-up around the frame: the sign-on picture, centring, and one copy per user.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cstring>
#include <future>
#include <thread>

#include "ui/app/centre_window.h"
#include "ui/app/sign_on_window.h"
#include "ui/app/single_instance.h"
#include "ui/app/startup.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {
namespace {

ui::SignOnWindow* FindSignOn() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* signOn = qobject_cast<ui::SignOnWindow*>(window); signOn && signOn->isVisible()) return signOn;
  }
  return nullptr;
}

QPoint ScreenCentreFor(QSize size) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  return QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
}

// A copy of the program running beside the test, answering later starts from a thread of
// its own, as another process would.
class RunningCopy {
 public:
  explicit RunningCopy(const QString& name) {
    std::promise<bool> started;
    thread_ = std::thread([this, name, &started] {
      QEventLoop loop;
      ui::SingleInstance instance(name);
      QObject::connect(&instance, &ui::SingleInstance::RaiseRequested, [this] { ++raised; });
      loop_ = &loop;
      started.set_value(instance.Claim());
      loop.exec();
    });
    claimed = started.get_future().get();
  }
  ~RunningCopy() {
    QMetaObject::invokeMethod(
        loop_, [loop = loop_] { loop->quit(); }, Qt::QueuedConnection);
    thread_.join();
  }

  bool claimed = false;
  std::atomic<int> raised{0};

 private:
  std::thread thread_;
  QEventLoop* loop_ = nullptr;
};

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture.Begin();
    fixture.frame = ui::StartUp();
  }
  void cleanup() { fixture.End(); }

  void signOnShowsCentredOverADisabledFrame() {
    QPointer<ui::SignOnWindow> signOn = FindSignOn();
    QVERIFY(signOn);
    QCOMPARE(signOn->objectName(), QString("SIGNONBOX"));
    QCOMPARE(signOn->size(), QSize(240, 190));
    QCOMPARE(signOn->pos(), ScreenCentreFor(QSize(240, 190)));
    QVERIFY(signOn->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!fixture.frame->isEnabled());
    auto* timer = signOn->findChild<QTimer*>("signOnTimer");
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 4000);
    SaveScreenshot(signOn, "sign_on.png");
  }

  void signOnClosesOnAClick_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("closes");
    QTest::newRow("left button") << int(Qt::LeftButton) << true;
    QTest::newRow("right button") << int(Qt::RightButton) << true;
    QTest::newRow("middle button") << int(Qt::MiddleButton) << false;
  }
  void signOnClosesOnAClick() {
    QFETCH(int, button);
    QFETCH(bool, closes);
    QPointer<ui::SignOnWindow> signOn = FindSignOn();
    QTest::mouseClick(signOn, static_cast<Qt::MouseButton>(button), {}, QPoint(120, 95));
    FlushDeletes();
    QCOMPARE(signOn.isNull(), closes);
    QCOMPARE(fixture.frame->isEnabled(), closes);
  }

  void signOnClosesOnItsTimer() {
    QPointer<ui::SignOnWindow> signOn = FindSignOn();
    signOn->findChild<QTimer*>("signOnTimer")->start(10);  // the four seconds, shortened
    QTRY_VERIFY(signOn.isNull());
    QVERIFY(fixture.frame->isEnabled());
  }

  void centreWindow() {
    QCOMPARE(ui::CentreWindow(nullptr, 1), 0);
    QWidget window;
    window.resize(201, 101);
    QCOMPARE(ui::CentreWindow(&window, 0), 1);
    QCOMPARE(window.pos(), ScreenCentreFor(window.frameGeometry().size()));
    QCOMPARE(window.size(), QSize(201, 101));
  }

  void aSecondCopyRaisesTheFirstAndEnds() {
    const QString name = QStringLiteral("ORVANE-test-%1").arg(QCoreApplication::applicationPid());
    auto first = std::make_unique<RunningCopy>(name);
    QVERIFY(first->claimed);
    ui::SingleInstance second(name);
    QVERIFY(!second.Claim());
    QTRY_COMPARE(first->raised.load(), 1);
    // Once the first copy has gone, the next start runs.
    first.reset();
    ui::SingleInstance third(name);
    QVERIFY(third.Claim());
  }

  // What a copy that died or hangs leaves behind must not keep the next start from
  // running, which would otherwise end at once with nothing shown.
  void aSocketNobodyAnswersOnDoesNotStopTheStart_data() {
    QTest::addColumn<bool>("listening");
    QTest::newRow("the socket of a copy that died") << false;
    QTest::newRow("the socket of a copy that hangs") << true;
  }
  void aSocketNobodyAnswersOnDoesNotStopTheStart() {
    QFETCH(bool, listening);
    const QString name = QStringLiteral("ORVANE-test-stale-%1").arg(QCoreApplication::applicationPid());
    const QByteArray path = QFile::encodeName(QDir::temp().filePath(name));
    const int left = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(left >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    unlink(path.constData());
    QCOMPARE(bind(left, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    if (listening) {
      QCOMPARE(listen(left, 4), 0);  // takes connections, never reads them
    } else {
      close(left);  // the file stays, as it does when a program is killed
    }
    QElapsedTimer clock;
    clock.start();
    {
      RunningCopy next(name);
      QVERIFY(next.claimed);
      QVERIFY(clock.elapsed() < 5000);
      ui::SingleInstance after(name);
      QVERIFY2(!after.Claim(), "the new copy answers later starts");
    }
    if (listening) close(left);
  }

 private:
  UiFixture fixture;
};

namespace {
RegisterUiTests<StartupTest> registered;
}

}  // namespace orvane::test

#include "startup_test.moc"
