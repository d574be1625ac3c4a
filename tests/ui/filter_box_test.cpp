// The record filter's dialog: its defaults every time, a refused OK that keeps it open, an
// OK that removes the matching records with their tags, and the dialog run from the
// Listing's pop-up menu and the Record menu.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "base/state_word.h"
#include "data/survey.h"
#include "sample_survey.h"
#include "ui/views/filter_box.h"
#include "ui/views/listing_window.h"
#include "ui/views/tags_window.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {

// Every slot starts from the ten-record survey of SetUp; the slots that call Open make their own
// FilterBox in box, and the rest leave box null.
class FilterBoxTest : public FrameTest {
  Q_OBJECT

 protected:
  void SetUp() override {
    // Ten records at latitudes 0, 100, .. 900; a tag on records 3 and 8.
    SurveyBuilder().Records(10).Tag(3, "mast").Tag(8, "gate");
  }
  // box stays null in slots that never call Open, and a QPointer nulls itself if the dialog was
  // destroyed with its parent, so this delete is then a no-op.
  void TearDown() override { delete box; }

 private slots:
  void opensWithItsDefaults() {
    Open();
    QCOMPARE(box->windowTitle(), QString("Filter Records"));
    // All four check boxes start cleared, so an OK pressed at once has no test to apply (the
    // second half of aLimitThatIsNotANumberKeepsItOpen shows what that gives).
    for (int id : {1197, 1198, 1201, 1204}) QVERIFY(!Check(id)->isChecked());
    for (int id : {1199, 1202, 1206}) {
      QCOMPARE(Choice(id)->currentText(), QString("greater than"));
      // Each comparison list holds two entries; "greater than" is index 0, and
      // okRemovesTheMatchingRecordsAndEndsWith1 picks index 1 for "less than".
      QCOMPARE(Choice(id)->count(), 2);
    }
    QCOMPARE(Choice(1205)->currentText(), QString("1"));
    for (int id : {1200, 1203, 1207}) {
      QCOMPARE(Edit(id)->text(), QString("0"));
      QCOMPARE(Edit(id)->maxLength(), 20);
    }
    QVERIFY(box->findChild<QRadioButton*>("1208")->isChecked());
    QVERIFY(!box->findChild<QRadioButton*>("1100")->isChecked());
    SaveScreenshot(box, "filter_box.png");
  }

  void aLimitThatIsNotANumberKeepsItOpen() {
    Open();
    Check(1198)->setChecked(true);
    Edit(1200)->setText("abc");
    // The answer is queued before the click because the message box is modal and would otherwise
    // wait for a user.
    auto seen = AnswerNextBox(QMessageBox::Ok);
    Button(1)->click();
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, QString("Invalid latitude limit\n(whole mSec, Range -324000000 - 324000000)"));
    // The refusal is parented to the dialog, not to the frame, and OK neither closes it nor
    // touches the records.
    QCOMPARE(seen->parent, static_cast<QWidget*>(box));
    QVERIFY(box->isVisible());
    QCOMPARE(gSurvey.records.count, 10);

    // With every check box cleared again, OK has nothing to apply and reports so, still leaving
    // the dialog open.
    Check(1198)->setChecked(false);
    auto nothing = AnswerNextBox(QMessageBox::Ok);
    Button(1)->click();
    QCOMPARE(nothing->text, QString("Nothing to do"));
    QCOMPARE(nothing->icon, QMessageBox::Critical);
    QVERIFY(box->isVisible());
  }

  void okRemovesTheMatchingRecordsAndEndsWith1() {
    Open();
    Check(1198)->setChecked(true);
    Choice(1199)->setCurrentIndex(1);  // less than
    Edit(1200)->setText("450");
    Button(1)->click();
    QVERIFY(!box->isVisible());
    QCOMPARE(box->result(), 1);
    // "less than 450" matches latitudes 0 to 400, that is records 0 to 4, so five remain and the
    // first is the one that was at index 5.
    QCOMPARE(gSurvey.records.count, 5);
    QCOMPARE(gSurvey.records.time[0], 1005u);
    // The tag on record 3 goes with its record; the tag on record 8 moves down five places to
    // index 3.
    QCOMPARE(int(gSurvey.tags.count), 1);
    QCOMPARE(gSurvey.tags.recordIndex[0], 3);  // "gate", on what was record 8
  }

  void fromTheListingsMenuItRemovesTheRightRows() {
    // The ten records with no fix or a stale reading (10-12, 60-63, 110-112) go, leaving 120, and
    // record k keeps time start + k, so the times below skip from 9 to 13 and from 59 to 64.
    test::FillSurvey(130);  // no fix at 10-12, 60-62, 110-112; stale readings at 60-63
    // Cleared first so the later TestState check proves the filter set it.
    ClearState(STATE_CHANGED);
    ui::ListingWindow* listing = fixture.frame->FindView<ui::ListingWindow>(View::Listing);
    ui::TagsWindow* tags = fixture.frame->FindView<ui::TagsWindow>(View::Tags);
    // The tag list is built before filtering so its last lines show that it followed the removal.
    tags->Rebuild();
    // Clicking two pixels below columnTop lands inside the rows, where the right button brings up
    // the Listing's pop-up menu.
    QTest::mouseClick(listing->viewport(), Qt::RightButton, {}, QPoint(40, listing->Layout().columnTop + 2));
    QTRY_VERIFY(listing->PopupMenu()->isVisible());
    bool filtered = false;
    // The handler works the dialog while it is up; if OK left it open it rejects it, so the dialog
    // does not stay up and filtered stays false.
    HandleNext<ui::FilterBox>([&filtered](ui::FilterBox* dialog) {
      dialog->findChild<QCheckBox*>("1197")->setChecked(true);
      dialog->findChild<QPushButton*>("1")->click();
      filtered = !dialog->isVisible();
      if (dialog->isVisible()) dialog->reject();
    });
    listing->MenuAction(40083)->trigger();
    listing->PopupMenu()->hide();
    QVERIFY(filtered);
    QCOMPARE(fixture.frame->Status()->Text(0), QString("Filter records"));
    QCOMPARE(gSurvey.records.count, 120);
    const uint32_t start = 1'700'000'000u;
    QCOMPARE(gSurvey.records.time[9], start + 9);
    QCOMPARE(gSurvey.records.time[10], start + 13);
    QCOMPARE(gSurvey.records.time[56], start + 59);
    QCOMPARE(gSurvey.records.time[57], start + 64);
    QCOMPARE(gSurvey.records.time[119], start + 129);
    QVERIFY(TestState(STATE_CHANGED));
    // The Listing picks up the new count after the command returns, hence the retrying compare.
    QTRY_COMPARE(listing->Shown().recordCount, 120);
    QTRY_COMPARE(TagLines(tags),
                 QStringList({"8 - Bridge", "28 - North mast", "51 - Gate 4", "70 - Church"}));
  }

  void theRecordMenusFilterGoesThroughTheListing() {
    bool opened = false;
    HandleNext<ui::FilterBox>([&opened](ui::FilterBox* dialog) {
      opened = true;
      dialog->reject();
    });
    // With the Listing open, the frame's command reaches the same dialog; rejecting it leaves all
    // ten records.
    fixture.frame->CarryOutCommand(40083);
    QVERIFY(opened);
    QCOMPARE(gSurvey.records.count, 10);

    fixture.frame->Child(View::Listing)->close();
    // Deferred deletes are run so the Listing is really gone before the command looks for it.
    FlushDeletes();
    fixture.frame->CarryOutCommand(40083);  // no Listing: nothing happens
    QVERIFY(!QApplication::activeModalWidget());
  }

  void cancelEndsWith0() {
    Open();
    Check(1197)->setChecked(true);
    // Cancel ends the dialog with result 0 even with a box checked, and removes nothing.
    Button(2)->click();
    QCOMPARE(box->result(), 0);
    QCOMPARE(gSurvey.records.count, 10);
  }

 private:
  static QStringList TagLines(QWidget* tags) {
    auto* list = tags->findChild<QListWidget*>("4251");
    QStringList lines;
    for (int k = 0; k < list->count(); ++k) lines << list->item(k)->text();
    return lines;
  }
  void Open() {
    // show() rather than exec() keeps the test in control while the dialog is modal; waiting for
    // exposure makes sure the clicks land on it.
    box = new ui::FilterBox(fixture.frame);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
  }
  // Controls are found by their numeric id used as object name; each helper returns null if no
  // such child exists.
  QCheckBox* Check(int id) const { return box->findChild<QCheckBox*>(QString::number(id)); }
  QComboBox* Choice(int id) const { return box->findChild<QComboBox*>(QString::number(id)); }
  QLineEdit* Edit(int id) const { return box->findChild<QLineEdit*>(QString::number(id)); }
  QPushButton* Button(int id) const { return box->findChild<QPushButton*>(QString::number(id)); }

  QPointer<ui::FilterBox> box;
};

namespace {
RegisterUiTests<FilterBoxTest> registered;
}

}  // namespace orvane::test

#include "filter_box_test.moc"
