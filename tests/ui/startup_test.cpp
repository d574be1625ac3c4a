// Start-up around the frame: the sign-on picture, centring, and one copy per user, to
// which a later start hands the data file it was given.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cstring>
#include <future>
#include <mutex>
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
// its own, as another process would. An earlier copy is one of the version before files
// were handed over: it closes each connection at once and reads nothing.
class RunningCopy {
 public:
  explicit RunningCopy(const QString& name, bool earlier = false) {
    std::promise<bool> started;
    thread_ = std::thread([this, name, earlier, &started] {
      QEventLoop loop;
      loop_ = &loop;
      if (earlier) {
        QLocalServer server;
        QObject::connect(&server, &QLocalServer::newConnection, [this, &server] {
          while (QLocalSocket* caller = server.nextPendingConnection()) {
            ++raised;
            caller->disconnectFromServer();
            caller->deleteLater();
          }
        });
        QLocalServer::removeServer(name);
        started.set_value(server.listen(name));
        loop.exec();
        return;
      }
      ui::SingleInstance instance(name);
      QObject::connect(&instance, &ui::SingleInstance::RaiseRequested, [this] { ++raised; });
      QObject::connect(&instance, &ui::SingleInstance::OpenRequested, [this](const QByteArray& path) {
        std::lock_guard guard(lock_);
        opened_.push_back(path);
      });
      started.set_value(instance.Claim() == ui::ClaimResult::Claimed);
      loop.exec();
    });
    claimed = started.get_future().get();
  }
  ~RunningCopy() {
    QMetaObject::invokeMethod(
        loop_, [loop = loop_] { loop->quit(); }, Qt::QueuedConnection);
    thread_.join();
  }

  QList<QByteArray> Opened() const {
    std::lock_guard guard(lock_);
    return opened_;
  }

  bool claimed = false;
  std::atomic<int> raised{0};

 private:
  std::thread thread_;
  QEventLoop* loop_ = nullptr;
  mutable std::mutex lock_;
  QList<QByteArray> opened_;
};

// An environment variable's value (removed when null) for as long as the object lives.
struct ScopedVariable {
  ScopedVariable(const char* variable, const QByteArray& value) : name(variable), before(qgetenv(variable)) {
    Set(value);
  }
  ~ScopedVariable() { Set(before); }
  void Set(const QByteArray& value) const { value.isNull() ? qunsetenv(name) : qputenv(name, value); }

  const char* name;
  QByteArray before;
};

QString InstanceName(const char* what) {
  return QStringLiteral("ORVANE-test-%1-%2").arg(what).arg(QCoreApplication::applicationPid());
}

}  // namespace

class StartupTest : public FrameTest {
  Q_OBJECT

 public:
  StartupTest() : FrameTest(Start::NoFrame) {}

 protected:
  void SetUp() override { fixture.frame = ui::StartUp(); }

 private slots:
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
    const QString name = InstanceName("raise");
    auto first = std::make_unique<RunningCopy>(name);
    QVERIFY(first->claimed);
    ui::SingleInstance second(name);
    QCOMPARE(second.Claim(), ui::ClaimResult::Handed);
    QTRY_COMPARE(first->raised.load(), 1);
    QVERIFY(first->Opened().isEmpty());
    // Once the first copy has gone, the next start runs.
    first.reset();
    ui::SingleInstance third(name);
    QCOMPARE(third.Claim(), ui::ClaimResult::Claimed);
  }

  void aSecondCopyHandsItsFileToTheFirst() {
    const QString name = InstanceName("file");
    RunningCopy first(name);
    QVERIFY(first.claimed);
    const QByteArray file = "/home/ann/day 2/RUN\n1.DAT";  // any byte but NUL may name a file
    ui::SingleInstance second(name);
    QCOMPARE(second.Claim(file), ui::ClaimResult::Handed);
    QTRY_COMPARE(first.Opened(), QList<QByteArray>{file});
    QCOMPARE(first.raised.load(), 1);
  }

  // Either side may be of the version before files were handed over.
  void aCopyOfTheEarlierVersionOnEitherSide() {
    const QString name = InstanceName("earlier");
    {
      RunningCopy earlier(name, true);
      QVERIFY(earlier.claimed);
      ui::SingleInstance plain(name);
      QCOMPARE(plain.Claim(), ui::ClaimResult::Handed);
      ui::SingleInstance withFile(name);
      QVERIFY2(withFile.Claim("/home/ann/RUN1.DAT") == ui::ClaimResult::NotTaken,
               "raised, but it never read the file's name");
      QTRY_COMPARE(earlier.raised.load(), 2);
    }
    RunningCopy first(name);
    QVERIFY(first.claimed);
    // An earlier start sends nothing and takes a close within three seconds as the answer.
    QLocalSocket earlierStart;
    earlierStart.connectToServer(name);
    QVERIFY(earlierStart.waitForConnected(1000));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(earlierStart.state() == QLocalSocket::UnconnectedState || earlierStart.waitForDisconnected(3000));
    QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE(first.raised.load(), 1);
    QVERIFY(first.Opened().isEmpty());
  }

  // A start given another temporary folder (another TMPDIR) still finds the running copy in
  // the user's runtime folder; without one the socket keeps its name.
  void theSocketIsInTheUsersRuntimeFolder() {
    const QString name = QStringLiteral("ORVANE-%1").arg(getuid());
    {
      ScopedVariable noRuntimeFolder("XDG_RUNTIME_DIR", QByteArray());
      QCOMPARE(ui::SingleInstanceName(), name);
    }
    QTemporaryDir runtime;
    QTemporaryDir firstTemporary;
    QTemporaryDir secondTemporary;
    ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    ScopedVariable temporary("TMPDIR", QFile::encodeName(firstTemporary.path()));
    QCOMPARE(ui::SingleInstanceName(), runtime.filePath(name));
    RunningCopy first(ui::SingleInstanceName());
    QVERIFY(first.claimed);
    temporary.Set(QFile::encodeName(secondTemporary.path()));
    ui::SingleInstance second(ui::SingleInstanceName());
    QCOMPARE(second.Claim(), ui::ClaimResult::Handed);
    QTRY_COMPARE(first.raised.load(), 1);
  }

  // What the running copy answers to each request, byte for byte.
  void theRunningCopyAnswersTheRequestsItKnows_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("opened");
    QTest::newRow("raise") << QByteArray("raise", 6) << QByteArray("ok", 3) << QByteArray();
    QTest::newRow("open a file") << QByteArray("open /x/RUN1.DAT", 17) << QByteArray("ok", 3)
                                 << QByteArray("/x/RUN1.DAT");
    QTest::newRow("open without a name") << QByteArray("open ", 6) << QByteArray() << QByteArray();
    QTest::newRow("a request it does not know") << QByteArray("print", 6) << QByteArray() << QByteArray();
    QTest::newRow("no end") << QByteArray(5000, 'x') << QByteArray() << QByteArray();
  }
  void theRunningCopyAnswersTheRequestsItKnows() {
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, opened);
    const QString name = InstanceName("requests");
    RunningCopy first(name);
    QVERIFY(first.claimed);
    QLocalSocket start;
    start.connectToServer(name);
    QVERIFY(start.waitForConnected(1000));
    start.write(request);
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    while (start.state() != QLocalSocket::UnconnectedState && clock.elapsed() < 3000) {
      start.waitForReadyRead(100);
      got += start.readAll();
    }
    got += start.readAll();
    QCOMPARE(start.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(got, answer);
    QTRY_COMPARE(first.raised.load(), 1);
    QCOMPARE(first.Opened(), opened.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{opened});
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
      QVERIFY2(after.Claim() == ui::ClaimResult::Handed, "the new copy answers later starts");
    }
    if (listening) close(left);
  }
};

namespace {
RegisterUiTests<StartupTest> registered;
}

}  // namespace orvane::test

#include "startup_test.moc"
