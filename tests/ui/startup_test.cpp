// Start-up around the frame: the sign-on picture, centring, and one copy per user.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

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
    auto first = std::make_unique<ui::SingleInstance>(name);
    QVERIFY(first->Claim());
    QSignalSpy raised(first.get(), &ui::SingleInstance::RaiseRequested);
    ui::SingleInstance second(name);
    QVERIFY(!second.Claim());
    QTRY_COMPARE(raised.count(), 1);
    // Once the first copy has gone, the next start runs.
    first.reset();
    ui::SingleInstance third(name);
    QVERIFY(third.Claim());
  }

 private:
  UiFixture fixture;
};

namespace {
RegisterUiTests<StartupTest> registered;
}

}  // namespace orvane::test

#include "startup_test.moc"
