// The push dialog: it proposes the connection last used, and its OK refuses a connection
// string that holds a password, keeping the dialog open and the setting as it was.

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "data/settings_file.h"
#include "dialog_controls.h"
#include "sample_survey.h"
#include "ui/exports/push_box.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {

// Starts and ends its own fixture around each test instead of deriving from FrameTest.
class PushBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test: starts the frame, stops its timer so nothing ticks while the dialog is
  // open, and stores 20 records.
  void init() {
    fixture.Begin();
    fixture.StartFrame();
    fixture.frame->StopTimer();
    FillSurvey(20);
  }
  void cleanup() { fixture.End(); }

  // Because OK with a password only shows a warning and keeps the box open, the setting read at
  // the end must still be the connection first written.
  void aPasswordInTheConnectionIsRefused() {
    WriteSetting("Export", "Archive connection", "host=/tmp dbname=coverage");
    std::shared_ptr<SeenBox> refusal;
    bool stayedOpen = false;
    QString proposed;
    HandleNext<ui::PushBox>([&](ui::PushBox* box) {
      CancelOnReturn cancel(box);
      auto* connection = ControlOf<QLineEdit>(box, 1340);
      proposed = connection->text();
      connection->setText("host=/tmp dbname=coverage password=Sesame");
      refusal = AnswerNextBox(QMessageBox::Ok);
      ControlOf<QAbstractButton>(box, 1)->click();
      stayedOpen = box->isVisible();
    });
    ui::PushBox(fixture.frame).exec();
    QCOMPARE(proposed, QStringLiteral("host=/tmp dbname=coverage"));
    QVERIFY(refusal->seen);
    QCOMPARE(refusal->text,
             QStringLiteral("The connection string holds a password.\nGive it in PGPASSWORD or ~/.pgpass instead."));
    QCOMPARE(refusal->icon, QMessageBox::Warning);
    QVERIFY(stayedOpen);
    QCOMPARE(UiFixture::Setting("Export", "Archive connection"), QStringLiteral("host=/tmp dbname=coverage"));
  }

 private:
  UiFixture fixture;
};

namespace {
RegisterUiTests<PushBoxTest> registered;
}  // namespace

}  // namespace orvane::test

#include "push_box_test.moc"
