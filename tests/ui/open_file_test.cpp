// A data file named from outside the program: on its command line, where it opens once the
// sign-on picture has gone and any recovered survey was offered for saving, or by a later
// start, where it waits for the dialog in front to close.

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/recording_engine.h"
#include "app/requested_file.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "expected_file.h"
#include "files/capture_journal.h"
#include "ui/app/message_box.h"
#include "ui/app/sign_on_window.h"
#include "ui/app/startup.h"
#include "ui/views/tags_window.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {
namespace {

std::string Sample(const std::string& name) { return SampleDataPath("datafiles/" + name); }

void CloseSignOn() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<ui::SignOnWindow*>(window)) window->close();
  }
}

// What a killed run leaves: records in the capture journal, nothing else.
void LeaveJournalOf(int records) {
  ResetCaptureJournal();
  gSurvey.records.count = 0;
  for (int i = 0; i < records; ++i) {
    {
      std::lock_guard guard(gReading.lock);
      gReading.current = {1800000 + i * 100, -360000, {static_cast<uint8_t>(50 + i), 0, 0, 0}, 0, 0x10, 10};
    }
    StoreRecord(RecordSource::Live);
  }
  ResetCaptureJournal();
}

}  // namespace

class OpenFileTest : public FrameTest {
  Q_OBJECT

 public:
  OpenFileTest() : FrameTest(Start::NoFrame) {}

 protected:
  void SetUp() override {
    // The samples name calibration files of other machines; loading them is not the point.
    WriteSetting(keys::kGeneral, keys::kLoadStoredData, "0");
  }

 private slots:
  void aFileNamedOnTheCommandLineOpensOnceTheSignOnHasGone() {
    RequestDataFile(Sample("v1_2_coast.DAT").c_str());
    fixture.frame = ui::StartUp();
    // The initialisation ends behind the picture by asking for the port.
    QTRY_COMPARE(fixture.frame->Status()->Text(0), QStringLiteral("<< PC port error >>"));
    DeliverPostedEvents();
    QCOMPARE(gSurvey.records.count, 0);
    QCOMPARE(fixture.frame->windowTitle(), QStringLiteral("ORVANE"));

    CloseSignOn();
    QTRY_COMPARE(gSurvey.records.count, 10);
    QCOMPARE(fixture.frame->windowTitle(), QStringLiteral("ORVANE [ v1_2_coast.DAT ]"));
    // The Plot's zoom to the new survey reports itself first.
    QCOMPARE(fixture.frame->Status()->Text(0), QStringLiteral("Data read from file 'v1_2_coast.DAT'"));
    QTRY_COMPARE(fixture.frame->Status()->Text(2), QStringLiteral("0.06 %"));
    auto* tags = fixture.frame->FindView<ui::TagsWindow>(View::Tags);
    QVERIFY(tags);
    auto* list = tags->findChild<QListWidget*>("4251");
    QTRY_COMPARE(list->count(), 3);
    QVERIFY2(list->item(0)->text().contains("Start at the lighthouse"), qPrintable(list->item(0)->text()));
    fixture.frame->resize(900, 640);
    QTest::qWait(50);
    SaveScreenshot(fixture.frame, "opened_from_command_line.png");
  }

  // Recovered records are unsaved data: offered back first, then for saving, then the file.
  void aRecoveredSurveyIsOfferedForSavingBeforeTheNamedFileOpens() {
    LeaveJournalOf(3);
    RequestDataFile(Sample("v1_3_valley.DAT").c_str());
    QStringList asked;
    HandleNext<QMessageBox>([&](QMessageBox* recover) {
      asked << recover->text();
      HandleNext<QMessageBox>([&](QMessageBox* save) {
        asked << save->text();
        asked << QString::number(gSurvey.records.count);  // the recovered survey is still there
        save->button(QMessageBox::No)->click();
      });
      recover->button(QMessageBox::Yes)->click();
    });
    fixture.frame = ui::StartUp();
    CloseSignOn();
    QTRY_COMPARE(asked.size(), 3);
    QVERIFY2(asked[0].startsWith("Recover the 3 records of the survey recorded until "),
             qPrintable(asked[0]));
    QCOMPARE(asked[1], QStringLiteral("Current data has changed\nSave data ?"));
    QCOMPARE(asked[2], QStringLiteral("3"));
    QTRY_COMPARE(gSurvey.records.count, 12);
    QCOMPARE(fixture.frame->windowTitle(), QStringLiteral("ORVANE [ v1_3_valley.DAT ]"));
  }

  // A dialog in front may work on the survey the file would replace: the file waits.
  void aHandedFileWaitsForTheDialogInFront() {
    fixture.StartFrame();
    int whileOpen = -1;
    HandleNext<QMessageBox>([&](QMessageBox* box) {
      fixture.frame->OpenHandedFile(QByteArray::fromStdString(Sample("v1_1_ridge.DAT")));
      // The frame looks for a quiet moment four times a second; a timer started now that
      // runs out later than two of those looks fires after them, however late they come.
      bool looked = false;
      QTimer::singleShot(600, [&looked] { looked = true; });
      QTRY_VERIFY_WITH_TIMEOUT(looked, 10000);
      whileOpen = gSurvey.records.count;
      box->button(QMessageBox::Ok)->click();
    });
    ui::ShowMessageBox(fixture.frame, "Any dialog", Icon::Information, Buttons::Ok);
    QCOMPARE(whileOpen, 0);
    QTRY_COMPARE(gSurvey.records.count, 8);
    QCOMPARE(fixture.frame->windowTitle(), QStringLiteral("ORVANE [ v1_1_ridge.DAT ]"));
  }

  void aLaterStartBringsAMinimisedFrameBackAsItWas() {
    fixture.StartFrame();
    fixture.frame->showMaximized();
    fixture.frame->showMinimized();
    QTRY_VERIFY(fixture.frame->isMinimized());
    fixture.frame->BringToFront();
    QTRY_VERIFY(!fixture.frame->isMinimized());
    QVERIFY(fixture.frame->isMaximized());
    QVERIFY(fixture.frame->isVisible());
  }
};

namespace {
RegisterUiTests<OpenFileTest> registered;
}

}  // namespace orvane::test

#include "open_file_test.moc"
