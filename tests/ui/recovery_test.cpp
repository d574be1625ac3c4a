// The records of a run that ended without saving, offered at the next start over the frame.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include "app/recording_engine.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "files/capture_journal.h"
#include "ui/app/sign_on_window.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {

class RecoveryTest : public FrameTest {
  Q_OBJECT

 public:
  RecoveryTest() : FrameTest(Start::NoFrame) {}

 private slots:
  void recordsOfAKilledRunAreOfferedOnceTheSignOnHasGone() {
    // What a killed run leaves: three records in the journal, nothing else.
    ResetCaptureJournal();
    gSurvey.records.count = 0;
    for (int i = 0; i < 3; ++i) {
      {
        std::lock_guard guard(gReading.lock);
        gReading.current = {1800000 + i * 100, -360000, {static_cast<uint8_t>(50 + i), 0, 0, 0}, 0, 0x10, 10};
      }
      StoreRecord(RecordSource::Live);
    }
    ResetCaptureJournal();
    QVERIFY(QFile::exists(QString::fromStdString(gPaths.journalFile)));

    QString text;
    bool signOnShowing = true;
    HandleNext<QMessageBox>([&](QMessageBox* box) {
      text = box->text();
      signOnShowing = false;
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<ui::SignOnWindow*>(window) && window->isVisible()) signOnShowing = true;
      }
      SaveScreenshot(box, "recovery_question.png");
      box->button(QMessageBox::Yes)->click();
    });
    fixture.StartFrame();  // closes the sign-on; the port is asked for after the answer
    QVERIFY2(text.startsWith("Recover the 3 records of the survey recorded until "), qPrintable(text));
    QVERIFY(!signOnShowing);
    QCOMPARE(gSurvey.records.count, 3);
    QCOMPARE(gSurvey.records.reading[0][2], uint8_t{52});
    QCOMPARE(fixture.frame->windowTitle(), QStringLiteral("ORVANE"));
    QTRY_COMPARE(fixture.frame->Status()->Text(2), QStringLiteral("0.02 %"));
    SaveScreenshot(fixture.frame, "recovered_survey.png");
  }
};

namespace {
RegisterUiTests<RecoveryTest> registered;
}

}  // namespace orvane::test

#include "recovery_test.moc"
