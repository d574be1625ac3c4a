// The record filter's dialog: its defaults every time, a refused OK that keeps it open,
// and an OK that removes the matching records with their tags.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>

#include "data/survey.h"
#include "ui/views/filter_box.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {

class FilterBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture.Begin();
    fixture.StartFrame();
    fixture.frame->StopTimer();
    // Ten records at latitudes 0, 100, .. 900; a tag on records 3 and 8.
    for (int i = 0; i < 10; ++i) {
      gSurvey.records.time[i] = 1000 + i;
      gSurvey.records.latitude[i] = 100 * i;
      gSurvey.records.flags[i] = REC_GPS_FIX | REC_DATA_FRESH;
    }
    gSurvey.records.count = 10;
    gSurvey.tags.count = 2;
    gSurvey.tags.recordIndex[0] = 3;
    std::snprintf(gSurvey.tags.text[0], kTagTextSize, "mast");
    gSurvey.tags.recordIndex[1] = 8;
    std::snprintf(gSurvey.tags.text[1], kTagTextSize, "gate");
  }
  void cleanup() {
    delete box;
    fixture.End();
  }

  void opensWithItsDefaults() {
    Open();
    QCOMPARE(box->windowTitle(), QString("Filter Records"));
    for (int id : {1197, 1198, 1201, 1204}) QVERIFY(!Check(id)->isChecked());
    for (int id : {1199, 1202, 1206}) {
      QCOMPARE(Choice(id)->currentText(), QString("greater than"));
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
    auto seen = AnswerNextBox(QMessageBox::Ok);
    Button(1)->click();
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, QString("Invalid latitude limit\n(whole mSec, Range -324000000 - 324000000)"));
    QCOMPARE(seen->parent, static_cast<QWidget*>(box));
    QVERIFY(box->isVisible());
    QCOMPARE(gSurvey.records.count, 10);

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
    QCOMPARE(gSurvey.records.count, 5);
    QCOMPARE(gSurvey.records.time[0], 1005u);
    QCOMPARE(int(gSurvey.tags.count), 1);
    QCOMPARE(gSurvey.tags.recordIndex[0], 3);  // "gate", on what was record 8
  }

  void cancelEndsWith0() {
    Open();
    Check(1197)->setChecked(true);
    Button(2)->click();
    QCOMPARE(box->result(), 0);
    QCOMPARE(gSurvey.records.count, 10);
  }

 private:
  void Open() {
    box = new ui::FilterBox(fixture.frame);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
  }
  QCheckBox* Check(int id) const { return box->findChild<QCheckBox*>(QString::number(id)); }
  QComboBox* Choice(int id) const { return box->findChild<QComboBox*>(QString::number(id)); }
  QLineEdit* Edit(int id) const { return box->findChild<QLineEdit*>(QString::number(id)); }
  QPushButton* Button(int id) const { return box->findChild<QPushButton*>(QString::number(id)); }

  UiFixture fixture;
  QPointer<ui::FilterBox> box;
};

namespace {
RegisterUiTests<FilterBoxTest> registered;
}

}  // namespace orvane::test

#include "filter_box_test.moc"
