// The Text Tags window and the tag dialog: the list in record order, the buttons
// following the selection, adding, editing and deleting tags through the real widgets.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "base/state_word.h"
#include "data/survey.h"
#include "dialog_controls.h"
#include "sample_survey.h"
#include "ui/views/add_edit_tag_text_box.h"
#include "ui/views/listing_window.h"
#include "ui/views/tags_window.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"
#include "views/view_state.h"

namespace orvane::test {

// Drives the Text Tags view of a running frame through its real list, buttons and add/edit dialog,
// then checks the results against the global survey's tag table and the state word. Each test
// starts from twelve records with tags on indices 8, 1 and 4. Those tags are rebuilt into the
// list, which shows them in record order with one-based numbers. A dialog test arms its handler
// through OnTagBox before the action that opens the modal box, so the box is handled while it
// blocks. The helpers find the list, the buttons and the edits by object names that are their
// numeric ids.
class TagsWindowTest : public FrameTest {
  Q_OBJECT

 protected:
  // The frame is already up when SetUp runs, so the window must be rebuilt before it shows these
  // tags; they are given out of order so that the sorting shows.
  void SetUp() override {
    gSurvey.records.count = 12;
    for (int i = 0; i < 12; ++i) gSurvey.records.time[i] = 0;
    SetTags({{8, "nine"}, {1, "two"}, {4, "five"}});
    Rebuild();
  }

 private slots:
  void listsTheTagsInRecordOrder() {
    // Indices are zero-based in the table and one-based on screen: index 1 becomes "2 - two".
    QCOMPARE(Lines(), QStringList({"2 - two", "5 - five", "9 - nine"}));
    SaveScreenshot(fixture.frame->Child(View::Tags), "tags_window.png");
  }

  void theButtonsFollowTheSelection() {
    // With no row selected only 4253 and 4254 are enabled; selecting a row enables 4252, 4255 and
    // 4256 as well.
    QVERIFY(!Button(4252)->isEnabled());
    QVERIFY(Button(4253)->isEnabled());
    QVERIFY(Button(4254)->isEnabled());
    QVERIFY(!Button(4255)->isEnabled());
    QVERIFY(!Button(4256)->isEnabled());
    List()->setCurrentRow(1);
    QVERIFY(Button(4252)->isEnabled());
    QVERIFY(Button(4255)->isEnabled());
    QVERIFY(Button(4256)->isEnabled());
    Rebuild();  // the list is filled again with nothing selected
    QVERIFY(!Button(4256)->isEnabled());
  }

  void addOpensTheDialogOnTheNewestRecord() {
    bool seen = false;
    OnTagBox([&seen](ui::AddEditTagTextBox* box) {
      seen = true;
      QCOMPARE(box->windowTitle(), QString("Add/Edit Tag Text"));
      // The index field starts at 12, the one-based number of the last of the twelve records.
      QCOMPARE(Edit(box, 1190)->text(), QString("12"));
      QCOMPARE(Edit(box, 1191)->text(), QString());
      QCOMPARE(Edit(box, 1191)->maxLength(), 49);
      TypeKeys(Edit(box, 1191), QString::fromUtf8("Brücke über den Fluß"));
      SaveScreenshot(box, "add_edit_tag_text_box.png");
      Press(box, 1);
    });
    // The handler is already armed, so it answers the box this click opens; seen is read only
    // after the click returns.
    Button(4254)->click();
    QVERIFY(seen);
    // The new tag is appended at slot 3, which is also its place in record order because record 12
    // is the last.
    QCOMPARE(int(gSurvey.tags.count), 4);
    QCOMPARE(QString::fromUtf8(gSurvey.tags.text[3]), QString::fromUtf8("Brücke über den Fluß"));
    QVERIFY(TestState(STATE_CHANGED));
    // QTRY allows the list to be refilled after the click rather than during it.
    QTRY_COMPARE(Lines(), QStringList({"2 - two", "5 - five", "9 - nine",
                                       QString::fromUtf8("12 - Brücke über den Fluß")}));
  }

  void okIsRefusedUntilTheFieldsAreGood() {
    bool stayed = true;
    QStringList said;
    OnTagBox([&](ui::AddEditTagTextBox* box) {
      Edit(box, 1191)->setText("gate");
      // 0 is below the range and 12a is not a whole number; each one must bring the same message
      // and leave the box open.
      for (const char* index : {"13", "65537", "0", "12a"}) {  // 13: one past the last record
        // A message box handler is armed before every press, because each refused OK raises one
        // and would otherwise block.
        auto seen = AnswerNextBox(QMessageBox::Ok);
        Edit(box, 1190)->setText(index);
        Press(box, 1);
        said << seen->text;
        stayed = stayed && box->isVisible();
      }
      // A good index with an empty note is refused too: the box stays open.
      Edit(box, 1190)->setText("12");
      Edit(box, 1191)->clear();
      Press(box, 1);
      stayed = stayed && box->isVisible();
      // Cancel closes the box, so nothing is added and the survey is not marked changed.
      Press(box, 2);
    });
    fixture.frame->CarryOutCommand(40089);  // Record > Add Text Tag (F5)
    QVERIFY(stayed);
    QCOMPARE(said, QStringList(4, "Invalid index\n(whole number, Range 1 - 12)"));
    QCOMPARE(int(gSurvey.tags.count), 3);
    QVERIFY(!TestState(STATE_CHANGED));
  }

  // F5 with the Text Tags window in front: the keys typed at once are the note.
  void f5TakesTheNoteTypedAtOnce() {
    // The handler types into whatever has focus, so this checks that the note field has focus when
    // the box opens.
    OnTagBox([](ui::AddEditTagTextBox* box) {
      QVERIFY(QTest::qWaitForWindowActive(box));
      QTest::keyClicks(QApplication::focusWidget(), "Church corner");
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QWidget* tags = fixture.frame->Child(View::Tags)->widget();
    tags->setFocus();
    // F5 goes to the Tags window itself, not through CarryOutCommand as in the other tests.
    QTest::keyClick(tags, Qt::Key_F5);
    QCOMPARE(int(gSurvey.tags.count), 4);
    // 11 is the zero-based index of the newest of the twelve records.
    QCOMPARE(gSurvey.tags.recordIndex[3], 11);
    QCOMPARE(QByteArray(gSurvey.tags.text[3]), QByteArray("Church corner"));
  }

  void typingStopsAtFiftyBytes() {
    OnTagBox([](ui::AddEditTagTextBox* box) {
      QLineEdit* text = Edit(box, 1191);
      // 48 'a' and one é make 49 characters and 50 bytes in UTF-8; the second é must not be taken.
      TypeKeys(text, QString(48, 'a') + QString::fromUtf8("éé"));
      QCOMPARE(text->text(), QString(48, 'a') + QString::fromUtf8("é"));
      Press(box, 1);
    });
    fixture.frame->CarryOutCommand(40089);
    // The note is stored as UTF-8, so the é is the two bytes C3 A9.
    QCOMPARE(QByteArray(gSurvey.tags.text[3]), QByteArray(48, 'a') + "\xC3\xA9");
  }

  void editShowsTheTagAndChangesIt() {
    // Text written elsewhere in a single-byte code page, exactly 50 characters.
    std::snprintf(gSurvey.tags.text[2], kTagTextSize, "%s", (std::string(49, 'x') + "\xE9").c_str());
    // The list shows byte E9 as U+00E9, so the 50-byte note appears as 50 characters.
    Rebuild();
    List()->setCurrentRow(2);  // record 9
    OnTagBox([](ui::AddEditTagTextBox* box) {
      QCOMPARE(Edit(box, 1190)->text(), QString("9"));
      QCOMPARE(Edit(box, 1191)->text(), QString(49, 'x') + QChar(0xE9));
      // Moving the tag to record 3 places it between two and five.
      Edit(box, 1190)->setText("3");
      Press(box, 1);
    });
    Button(4255)->click();
    QTRY_COMPARE(Lines(),
                 QStringList({"2 - two", QString("3 - ") + QString(49, 'x') + QChar(0xE9), "5 - five"}));
    // The table is kept in record order: the tag sat in slot 2 as record 9 and is now in slot 1 as
    // record 3.
    QCOMPARE(QByteArray(gSurvey.tags.text[1]), QByteArray(49, 'x') + "\xE9");  // its bytes as they were
  }

  void deleteRemovesTheSelectedTagAtOnce() {
    List()->setCurrentRow(1);
    // Delete asks nothing; the tag goes at once and the survey is marked changed.
    Button(4256)->click();
    QCOMPARE(int(gSurvey.tags.count), 2);
    QVERIFY(TestState(STATE_CHANGED));
    QTRY_COMPARE(Lines(), QStringList({"2 - two", "9 - nine"}));
  }

  void withoutRecordsTheDialogDoesNotOpen() {
    gSurvey.records.count = 0;
    // With no records the command shows a critical message instead of the dialog, so only a
    // message box handler is armed.
    auto seen = AnswerNextBox(QMessageBox::Ok);
    fixture.frame->CarryOutCommand(40089);
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, QString("No records to tag"));
    QCOMPARE(seen->icon, QMessageBox::Critical);
  }

  void aFullTableRefusesANewTag() {
    // Only the count is raised; the refusal comes before the dialog would open.
    gSurvey.tags.count = kTagCapacity;
    auto seen = AnswerNextBox(QMessageBox::Ok);
    Button(4254)->click();
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, QString("Maximum number of text tags reached"));
  }

  void showMovesTheListingAndMarksThePlotAndTheChart() {
    // FillSurvey tags zero-based records 7, 30, 53 and 76, which the list shows as 8, 31, 54 and
    // 77.
    FillSurvey(300);  // tags on records 7, 30, 53 and 76
    Rebuild();
    QCOMPARE(Lines(), QStringList({"8 - Bridge", "31 - North mast", "54 - Gate 4", "77 - Church"}));
    auto* listing = fixture.frame->FindView<ui::ListingWindow>(View::Listing);
    List()->setCurrentRow(1);
    // Show scrolls the Listing so that the tag's record is at the top and marks that record in
    // both the plot and the chart.
    Button(4252)->click();
    QTRY_COMPARE(listing->Shown().topIndex, 30);
    QCOMPARE(gViews.plot.markedRecord, 30);
    QCOMPARE(gViews.chart.markedRecord, 30);

    QListWidgetItem* church = List()->item(3);
    const QRect where = List()->visualItemRect(church);
    // A double click is a click, then a second press that the window system reports as one.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, where.center());
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, where.center());
    QTRY_COMPARE(listing->Shown().topIndex, 76);
    QCOMPARE(gViews.plot.markedRecord, 76);

    Button(4253)->click();  // Hide: the marks go, the Listing stays
    QCOMPARE(gViews.plot.markedRecord, -1);
    QCOMPARE(gViews.chart.markedRecord, -1);
    QCOMPARE(gViews.listing.topIndex, 76);

    Button(4252)->click();
    QCOMPARE(gViews.chart.markedRecord, 76);
    fixture.frame->Child(View::Tags)->close();  // closing the window removes them too
    // Deferred deletes run first, so the window's closing has taken effect before the marks are
    // checked.
    FlushDeletes();
    QCOMPARE(gViews.plot.markedRecord, -1);
    QCOMPARE(gViews.chart.markedRecord, -1);
  }

  void clearEmptiesTheList() {
    // The command 40030 asks a question; even when it is answered No, the list ends up empty.
    auto seen = AnswerNextBox(QMessageBox::No);
    fixture.frame->CarryOutCommand(40030);
    QTRY_COMPARE(Lines(), QStringList());
  }

 private:
  // A dialog the handler leaves open (a failed check returns early) is cancelled, so a
  // failing test never hangs.
  static void OnTagBox(std::function<void(ui::AddEditTagTextBox*)> handle) {
    HandleNext<ui::AddEditTagTextBox>([handle](ui::AddEditTagTextBox* box) {
      handle(box);
      if (box->isVisible()) box->reject();
    });
  }
  ui::TagsWindow* Window() const { return fixture.frame->FindView<ui::TagsWindow>(View::Tags); }
  // 4251 is the list's object name; the buttons and edits are found the same way, by their ids as
  // text.
  QListWidget* List() const { return Window()->findChild<QListWidget*>("4251"); }
  QPushButton* Button(int id) const { return Window()->findChild<QPushButton*>(QString::number(id)); }
  void Rebuild() {
    Window()->Rebuild();
    // Processing events lets the refilled list and the button states settle before a test reads
    // them.
    QCoreApplication::processEvents();
  }
  QStringList Lines() const {
    QStringList lines;
    for (int k = 0; k < List()->count(); ++k) lines << List()->item(k)->text();
    return lines;
  }
  static QLineEdit* Edit(QWidget* box, int id) { return box->findChild<QLineEdit*>(QString::number(id)); }
  static void Press(QWidget* box, int id) { box->findChild<QPushButton*>(QString::number(id))->click(); }
};

namespace {
RegisterUiTests<TagsWindowTest> registered;
}

}  // namespace orvane::test

#include "tags_window_test.moc"
