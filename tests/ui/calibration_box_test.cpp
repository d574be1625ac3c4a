// The calibration editor's dialog: its list and buttons, the save question on closing,
// and the curve with its marker redrawn as readings arrive from a controller on a
// pseudo-terminal.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "controller/link.h"
#include "data/settings_file.h"
#include "dialog_controls.h"
#include "files/calibration_editor.h"
#include "pty_peer.h"
#include "ui/files/calibration_box.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {
namespace {

// The dialog is 640 by 440: the curve area is 10..309 across and 120..429 down.
constexpr int kLeft = 10;
// The plot is 300 columns wide (10..309), across which raw 0..255 runs left to right, and 310 rows
// tall (120..429), with values rising from bottom to top.
constexpr int kTop = 120;
constexpr int kPlotRight = 309;
constexpr int kPlotBottom = 429;

const QColor kMarker(192, 0, 0);
const QColor kCurve(0, 0, 128);

// A vertical marker line fills most of the 310 rows of its column, so the tests treat more than 50
// marker-coloured pixels as the marker being there and 0 as it being gone.
int MarkerPixelsAt(const QImage& image, int x) {
  int count = 0;
  for (int y = kTop; y <= kPlotBottom; ++y) count += image.pixelColor(x, y) == kMarker;
  return count;
}

}  // namespace

class CalibrationBoxTest : public FrameTest {
  Q_OBJECT

 protected:
  void TearDown() override { delete box; }

 private slots:
  void opensFromTheMenuWithChannel1sList() {
    bool seen = false;
    HandleNext<ui::CalibrationBox>([&seen](ui::CalibrationBox* editor) {
      seen = true;
      QCOMPARE(editor->windowTitle(), QString("ORVANE - Calibration [ Default.cal ]"));
      QVERIFY(editor->findChild<QRadioButton*>("1067")->isChecked());
      QCOMPARE(Lines(editor), QStringList({"000\t0.000", "255\t100.000"}));
      SaveScreenshot(editor, "calibration_box.png");
      Button(editor, 1)->click();
    });
    // 40038 is the menu command that runs the editor; the handler above checks it while it is
    // open, then clicks button 1 to close it.
    MenuAction(fixture.frame, 40038)->trigger();
    QVERIFY(seen);
    QCOMPARE(fixture.frame->Status()->Text(0), QString("Calibration"));
    QVERIFY(!gLink.calEditorOpen);
  }

  void theButtonsEditTheList() {
    Open();
    Edit(1075)->setText("7");
    Edit(1076)->setText("1.23456");
    Button(box, 1041)->click();
    // Raw 7 is shown as three digits and 1.23456 is rounded to 1.235; the entry is placed in order
    // between 0 and 255 and becomes the current row.
    QCOMPARE(Lines(box), QStringList({"000\t0.000", "007\t1.235", "255\t100.000"}));
    QCOMPARE(List()->currentRow(), 1);

    List()->setCurrentRow(2);
    QCOMPARE(Edit(1075)->text(), QString("255"));
    QCOMPARE(Edit(1076)->text(), QString("100.000"));
    // With row 2 selected, 1042 replaces that entry's raw value, turning 255 into 128 while
    // keeping its 100.000.
    Edit(1075)->setText("128");
    Button(box, 1042)->click();
    QCOMPARE(Lines(box), QStringList({"000\t0.000", "007\t1.235", "128\t100.000"}));

    // A second entry for raw 7 is refused with a box parented on the editor, and the selection
    // stays on the existing row 1.
    auto seen = AnswerNextBox(QMessageBox::Ok);
    Edit(1075)->setText("7");
    Button(box, 1041)->click();
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, QString("An entry already exist for a power of 007"));
    QCOMPARE(seen->parent, static_cast<QWidget*>(box));
    QCOMPARE(List()->currentRow(), 1);

    // 1043 removes the current row, which is still row 1 (raw 7).
    Button(box, 1043)->click();
    QCOMPARE(Lines(box), QStringList({"000\t0.000", "128\t100.000"}));
    SaveScreenshot(box, "calibration_box_edited.png");
  }

  void aCancelledSaveKeepsTheEditorOpen() {
    Open();
    Edit(1075)->setText("9");
    Edit(1076)->setText("4");
    Button(box, 1041)->click();

    // Closing with unsaved edits asks whether to save; Yes opens a file dialog, and rejecting that
    // dialog leaves the editor open with its three entries.
    auto question = AnswerNextBox(QMessageBox::Yes);
    bool cancelled = false;
    HandleNext<QFileDialog>([&cancelled](QFileDialog* dialog) {
      cancelled = true;
      dialog->reject();
    });
    Button(box, 1)->click();
    QVERIFY(question->seen);
    QCOMPARE(question->text,
             QString("Current data for channel 1\nhas been changed\n\nDo you want to save it?"));
    QVERIFY(cancelled);
    QVERIFY(box->isVisible());
    QCOMPARE(Lines(box).size(), 3);

    auto declined = AnswerNextBox(QMessageBox::No);
    box->reject();  // the close box
    QVERIFY(declined->seen);
    QVERIFY(!box->isVisible());
    QVERIFY(!gLink.calEditorOpen);
  }

  void theMarkerFollowsTheLiveReading() {
    PtyPeer peer;
    QVERIFY(peer.Ok());
    peer.UseAsPort();
    QVERIFY(OpenControllerPort());
    Open();
    QString sent;
    // Collects what the program sends to the peer across polls until "CA 1" has gone out, so the
    // readings written below arrive after the editor asked for them.
    QTRY_VERIFY_WITH_TIMEOUT((sent += QString::fromStdString(peer.ReadQuiet(20))).contains("CA 1"), 5000);
    // Created only after the request, so it counts just the paints that the readings cause.
    auto* counter = new PaintCounter(box);

    // A first field of 0 puts the marker at the left edge, x = 10.
    peer.WriteFrame("RA 0 0 0 0");
    QTRY_VERIFY(counter->Paints() > 0);
    QImage image = box->grab().toImage();
    QVERIFY(MarkerPixelsAt(image, kLeft) > 50);
    // The default table's curve: from the bottom-left corner to the top-right one.
    QCOMPARE(image.pixelColor(kLeft + 299 / 2, kTop + (kPlotBottom - kTop) - 310 / 2), kCurve);
    SaveScreenshot(box, "calibration_box_reading_0.png");

    const int before = counter->Paints();
    peer.WriteFrame("RA 200 0 0 0");
    QTRY_VERIFY(counter->Paints() > before);
    image = box->grab().toImage();
    // Raw 200 maps to 10 + 299 * 200 / 255 = 10 + 234 = 244, using integer division.
    const int x = kLeft + 299 * 200 / 255;
    QVERIFY(MarkerPixelsAt(image, x) > 50);
    // No marker is left at the old position, so the whole plot was redrawn and not just drawn
    // over.
    QCOMPARE(MarkerPixelsAt(image, kLeft), 0);
    SaveScreenshot(box, "calibration_box_reading_200.png");
    delete counter;
  }

  void aRedrawAskedForAfterTheEditorClosedIsDropped() {
    Open();
    // The redraw request is posted rather than run; the editor is closed and deleted before events
    // are processed, so the queued redraw must find no editor to paint.
    GetShell().RequestRepaint(View::CalibrationEditor, Area::Whole, false);
    auto declined = AnswerNextBox(QMessageBox::No);
    Button(box, 1)->click();
    delete box;
    QCoreApplication::processEvents();  // the posted redraw finds no editor
    QVERIFY(!gLink.calEditorOpen);
  }

 private:
  void Open() {
    // Modal as the frame's command runs it, without waiting in its own loop.
    box = new ui::CalibrationBox(fixture.frame);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    // Waiting for exposure means the dialog has been painted before any grab or click.
    QVERIFY(QTest::qWaitForWindowExposed(box));
  }
  static QStringList Lines(QWidget* editor) {
    // Controls carry their numeric ids as object names, so 1047 finds the entry list.
    auto* list = editor->findChild<QListWidget*>("1047");
    QStringList lines;
    for (int k = 0; k < list->count(); ++k) lines << list->item(k)->text();
    return lines;
  }
  QListWidget* List() const { return box->findChild<QListWidget*>("1047"); }
  QLineEdit* Edit(int id) const { return box->findChild<QLineEdit*>(QString::number(id)); }
  static QPushButton* Button(QWidget* editor, int id) {
    return editor->findChild<QPushButton*>(QString::number(id));
  }

  // A QPointer becomes null once the dialog is destroyed, so TearDown's delete does nothing after
  // a test has deleted it itself or never opened it.
  QPointer<ui::CalibrationBox> box;
};

namespace {
// File-scope object whose construction hands this class to RegisterUiTests.
RegisterUiTests<CalibrationBoxTest> registered;
}

}  // namespace orvane::test

#include "calibration_box_test.moc"
