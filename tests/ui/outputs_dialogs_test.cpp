// The listing text file, the calibration report and the printed listing from their menu
// entries: each dialog shows the stored settings, OK stores and writes, Cancel leaves
// everything as it was, and Cancel in the progress box ends a print job at once. With no
// printer on the machine the printed listing becomes a PDF file in the desktop folder.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

#include "app/frame_menu.h"
#include "base/busy.h"
#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "dialog_controls.h"
#include "sample_survey.h"
#include "ui/print/print_destination.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {
namespace {

// Returns an empty array when the file cannot be opened, so a missing file fails the startsWith
// checks instead of aborting the test.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ids of the ticked radio buttons and check boxes of a dialog, sorted.
QStringList Ticked(QWidget* box) {
  // Counts only radio buttons and check boxes; push buttons, even checkable ones, are left out.
  // Sorting makes the result independent of child order.
  QStringList ids;
  for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
    if ((qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)) && button->isChecked())
      ids << button->objectName();
  }
  ids.sort();
  return ids;
}

}  // namespace

// Every slot drives an output dialog from its menu command inside a HandleNextModal or HandleNext
// handler, then checks the files written to the desktop folder, the settings and the status text.
class OutputsDialogsTest : public FrameTest {
  Q_OBJECT

 protected:
  void SetUp() override {
    // Before each test: a survey of 40 records, plus a default calibration table and its lookup
    // for every channel, so that listings and calibration reports have data.
    FillSurvey(40);
    for (int c = 0; c < kCalChannels; ++c) {
      InstallDefaultCalTable(c);
      BuildCalLookup(c);
    }
  }

 private slots:
  void makeFileBoxShowsTheStoredFormatsAndWritesTheFile() {
    // Stored values 3, 2, -1 and 3 must tick 1090, 1092, 1100 and 1103; 1103 is the Comma button,
    // and the written line checked below is comma-separated.
    WriteSetting("Listing File", "Lat/Long", "3");
    WriteSetting("Listing File", "Sign", "2");
    WriteSetting("Listing File", "Decimal places", "-1");
    WriteSetting("Listing File", "Separator", "3");
    // The expected default file name is Listing.txt in the fixture's desktop folder.
    const QString path = fixture.Desktop() + "/Listing.txt";
    QStringList ticked;
    QString name;
    HandleNextModal(
        [&](QWidget* box) {
          CancelOnReturn cancel(static_cast<QDialog*>(box));
          QCOMPARE(box->objectName(), QStringLiteral("MakeFileBox"));
          QCOMPARE(box->windowTitle(), QStringLiteral("ORVANE - Make Text File"));
          ticked = Ticked(box);
          name = ControlOf<QLineEdit>(box, 1112)->text();
          QCOMPARE(ControlOf<QAbstractButton>(box, 1114)->text(), QStringLiteral("Select"));
          QCOMPARE(ControlOf<QAbstractButton>(box, 1099)->text(), QStringLiteral("Space"));
          QCOMPARE(ControlOf<QAbstractButton>(box, 1102)->text(), QStringLiteral("TAB"));
          QCOMPARE(ControlOf<QAbstractButton>(box, 1103)->text(), QStringLiteral("Comma"));
          SaveScreenshot(box, "make_file_box.png");
          ControlOf<QAbstractButton>(box, 1)->click();
          // OK closes the dialog once the file has been written.
          QVERIFY(!box->isVisible());
        },
        "orvane::ui::MakeFileBox");
    MenuAction(fixture.frame, CMD_CREATE_LISTING_FILE)->trigger();
    QCOMPARE(ticked, QStringList({"1090", "1092", "1100", "1103"}));
    QCOMPARE(name, path);
    const QByteArray bytes = FileBytes(path);
    // The file opens with a title line and a blank line, using CRLF line ends.
    QVERIFY(bytes.startsWith("ORVANE -Listing text file\r\n\r\nWritten "));
    QVERIFY2(bytes.contains("\r\n14/11/2023,22:13:20,-33 52 7.680,+151 32 50.000,"),
             bytes.left(300).constData());
    QCOMPARE(fixture.frame->Status()->Text(0), QStringLiteral("Data written to file 'Listing.txt'"));
  }

  // An empty name must be refused while the dialog stays open, and Select must fill the name from
  // a file dialog. Cancel then stores and writes nothing.
  void makeFileBoxRefusesAnEmptyNameAndSelectChoosesOne() {
    const QString chosen = fixture.folder->filePath("chosen.TXT");
    std::shared_ptr<SeenBox> refusal;
    bool stayedOpen = false;
    QString afterSelect;
    bool overwriteQuestion = true;
    HandleNextModal(
        [&](QWidget* box) {
          CancelOnReturn cancel(static_cast<QDialog*>(box));
          ControlOf<QLineEdit>(box, 1112)->clear();
          // Changes the format, so the Lat/Long check at the end proves that Cancel stored none of
          // it.
          ControlOf<QAbstractButton>(box, 1105)->click();  // a change that Cancel must drop
          refusal = AnswerNextBox(QMessageBox::Ok);
          ControlOf<QAbstractButton>(box, 1)->click();
          stayedOpen = box->isVisible();
          // The file dialog handler is registered before Select is clicked, so it runs on the
          // dialog that Select opens.
          HandleNext<QFileDialog>([&](QFileDialog* dialog) {
            overwriteQuestion = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            // Types the full path into the file dialog's name edit and accepts, as a user would.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(chosen);
            static_cast<QDialog*>(dialog)->accept();
          });
          ControlOf<QAbstractButton>(box, 1114)->click();
          afterSelect = ControlOf<QLineEdit>(box, 1112)->text();
          // Control 2 cancels the box, so the chosen file must not exist afterwards.
          ControlOf<QAbstractButton>(box, 2)->click();
        },
        "orvane::ui::MakeFileBox");
    MenuAction(fixture.frame, CMD_CREATE_LISTING_FILE)->trigger();
    QVERIFY(refusal->seen);
    QCOMPARE(refusal->text, QStringLiteral("No filename specified"));
    QCOMPARE(refusal->icon, QMessageBox::Critical);
    QCOMPARE(refusal->title, QStringLiteral("ORVANE"));
    QVERIFY(stayedOpen);
    // The file dialog must not have been set up to ask about replacing a file.
    QVERIFY2(!overwriteQuestion, "Select never asks about replacing a file: OK does");
    QCOMPARE(afterSelect, chosen);
    QVERIFY(!QFile::exists(chosen));
    QCOMPARE(UiFixture::Setting("Listing File", "Lat/Long"), QStringLiteral("-"));
  }

  void copyCalibrationWritesTheReportOfItsChannel() {
    const QString path = fixture.Desktop() + "/Ch2.TXT";
    HandleNext<QFileDialog>([&](QFileDialog* dialog) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
      static_cast<QDialog*>(dialog)->accept();
    });
    // The commands for the channels follow one another, so the first command plus 1 is channel 2.
    MenuAction(fixture.frame, CMD_COPY_CALIBRATION_1 + 1)->trigger();
    const QByteArray bytes = FileBytes(path);
    QVERIFY(bytes.startsWith("ORVANE calibration data for channel 2\r\nCreated "));
    // The last rows match a linear table: 254 × 100 / 255 = 99.608, and 255 gives 100.000.
    QVERIFY(bytes.endsWith("\r\n254\t99.608\r\n255\t100.000\r\n"));
    QCOMPARE(fixture.frame->Status()->Text(0), QStringLiteral("Calibration text file (Ch2)"));
  }

  void printListBoxShowsTheStoredSettingsAndPrintsToAPdfFile() {
    // Lat/Long 4, Sign 2, places 3 and only Files set must tick 1105, 1092, 1096 and 1118; the
    // button texts show that 1118 is Files.
    WriteSetting("Print Listing", "Lat/Long", "4");
    WriteSetting("Print Listing", "Sign", "2");
    WriteSetting("Print Listing", "Decimal places", "3");
    WriteSetting("Print Listing", "Date", "0");
    WriteSetting("Print Listing", "Files", "1");
    WriteSetting("Print Listing", "Stats", "0");
    const QString pdf = fixture.Desktop() + "/Listing.pdf";
    QStringList ticked;
    QString printer;
    QStringList texts;
    HandleNextModal(
        [&](QWidget* box) {
          CancelOnReturn cancel(static_cast<QDialog*>(box));
          QCOMPARE(box->windowTitle(), QStringLiteral("ORVANE - Print Listing"));
          ticked = Ticked(box);
          printer = ControlOf<QLineEdit>(box, 1115)->text();
          for (int id : {1116, 1117, 1118, 1119}) texts << ControlOf<QAbstractButton>(box, id)->text();
          SaveScreenshot(box, "print_list_box.png");
          ControlOf<QAbstractButton>(box, 1)->click();
        },
        "orvane::ui::PrintListBox");
    MenuAction(fixture.frame, CMD_PRINT_LISTING)->trigger();
    QCOMPARE(ticked, QStringList({"1092", "1096", "1105", "1118"}));
    // With no printer, the printer line names the PDF path in the desktop folder.
    QCOMPARE(printer, "PDF file on " + pdf);
    QCOMPARE(texts, QStringList({"Select", "Date", "Files", "Stats"}));
    QVERIFY(FileBytes(pdf).startsWith("%PDF"));
    // Only the PDF is written, and no other file is left in the folder.
    QCOMPARE(QDir(fixture.Desktop()).entryList(QDir::Files), QStringList({"Listing.pdf"}));
    QCOMPARE(fixture.frame->Status()->Text(0), QStringLiteral("Print listing"));
    // A second listing never replaces the first.
    HandleNextModal([](QWidget* box) { ControlOf<QAbstractButton>(box, 1)->click(); },
                    "orvane::ui::PrintListBox");
    MenuAction(fixture.frame, CMD_PRINT_LISTING)->trigger();
    QCOMPARE(QDir(fixture.Desktop()).entryList(QDir::Files), QStringList({"Listing (2).pdf", "Listing.pdf"}));
  }

  void cancelInPrintListBoxPrintsNothingAndStoresNothing() {
    HandleNextModal(
        [](QWidget* box) {
          // Ticks Date (1117) and then cancels, so the Date setting must stay unset.
          ControlOf<QAbstractButton>(box, 1117)->click();
          ControlOf<QAbstractButton>(box, 2)->click();
        },
        "orvane::ui::PrintListBox");
    MenuAction(fixture.frame, CMD_PRINT_LISTING)->trigger();
    QVERIFY(QDir(fixture.Desktop()).entryList(QDir::Files).isEmpty());
    QCOMPARE(UiFixture::Setting("Print Listing", "Date"), QStringLiteral("-"));
  }

  void cancelInTheProgressBoxEndsALongJobAtOnce() {
    // A full store makes the job long enough for the progress box to appear while it runs.
    FillSurvey(kStoreCapacity);
    QString page;
    QString status;
    bool cancelled = false;
    HandleNextModal([](QWidget* box) { ControlOf<QAbstractButton>(box, 1)->click(); },
                    "orvane::ui::PrintListBox");
    // Handlers run in the order they were registered: the first accepts the options, and this one
    // cancels the progress box.
    HandleNextModal(
        [&](QWidget* box) {
          // The first handler is done with the options dialog before this one looks.
          QCOMPARE(box->windowTitle(), QStringLiteral("ORVANE - Printing"));
          page = ControlOf<QLabel>(box, 1121)->text();
          status = ControlOf<QLabel>(box, 1120)->text();
          SaveScreenshot(box, "abort_box.png");
          ControlOf<QAbstractButton>(box, 2)->click();
          cancelled = true;
        },
        "orvane::ui::AbortBox");
    MenuAction(fixture.frame, CMD_PRINT_LISTING)->trigger();
    QVERIFY(cancelled);
    // Cancelled on the first page, before any page text changes.
    QCOMPARE(page, QStringLiteral("1"));
    // The status may still show the starting text or already a percentage.
    QVERIFY2(status == "Starting..." || status.endsWith("% done"), qPrintable(status));
    QVERIFY2(QDir(fixture.Desktop()).entryList(QDir::Files).isEmpty(), "a cancelled job leaves no file");
    // After the cancel, no modal dialog remains, the frame is enabled and SetBusy(0) returns 0.
    QVERIFY(!QApplication::activeModalWidget());
    for (QWidget* window : QApplication::topLevelWidgets()) {
      QVERIFY2(!(window->inherits("orvane::ui::AbortBox") && window->isVisible()), "no progress box stays");
    }
    QVERIFY(fixture.frame->isEnabled());
    QCOMPARE(SetBusy(0), 0);
  }

  void printPlotBoxShowsTheStoredSettings() {
    // Stored corners, positions, Confirm 0 and dot size 25 must appear in the edits; Cancel at the
    // end must leave them stored as they were.
    WriteSetting("Plot scale", "TL Lat", "33 S");
    WriteSetting("Plot scale", "TL Long", "151 E");
    WriteSetting("Plot scale", "BR Lat", "34 S");
    WriteSetting("Plot scale", "BR Long", "152 E");
    WriteSetting("Plot scale", "TL X", "20");
    WriteSetting("Plot scale", "TL Y", "30");
    WriteSetting("Plot scale", "BR X", "120");
    WriteSetting("Plot scale", "BR Y", "130");
    WriteSetting("Plot scale", "Confirm", "0");
    WriteSetting("Plot scale", "Dot size", "25");
    // Built for the same "Plot" destination, so the printable area text matches what the dialog
    // shows.
    ui::PrintDestination destination(QStringLiteral("Plot"));
    const QString printable = QStringLiteral("Printable area: %1 x %2 mm")
                                  .arg(destination.Printable().widthMm)
                                  .arg(destination.Printable().heightMm);
    QStringList seen;
    QStringList ticked;
    bool editsOffAtFirst = false, editsOnWhenTyped = false;
    QStringList dotSizes;
    QStringList limits;
    HandleNextModal(
        [&](QWidget* box) {
          CancelOnReturn cancel(static_cast<QDialog*>(box));
          QCOMPARE(box->windowTitle(), QStringLiteral("ORVANE - Print Plot"));
          // Reads each corner's lat and long edits and then the X/Y edits, in the order the
          // settings were written, with the dot size last.
          for (int id : {1159, 1158, 1161, 1160, 1163, 1162, 1165, 1164, 1113})
            seen << ControlOf<QLineEdit>(box, id)->text();
          // The lat/long edits take at most 31 characters, the X/Y edits at most 15.
          for (int id : {1159, 1163}) limits << QString::number(ControlOf<QLineEdit>(box, id)->maxLength());
          seen << ControlOf<QLabel>(box, 1154)->text();
          ticked = Ticked(box);
          // With the entire area fitted, the corner edits start disabled; ticking 1157 enables
          // them.
          editsOffAtFirst = !ControlOf<QLineEdit>(box, 1159)->isEnabled();
          ControlOf<QAbstractButton>(box, 1157)->click();
          editsOnWhenTyped = ControlOf<QLineEdit>(box, 1164)->isEnabled();
          auto* spin = ControlOf<QWidget>(box, 1108);
          // Steps the dot size from 25 to 26; up at 100 stays 100, and down at 1 stays 1.
          spin->findChild<QAbstractButton*>("up")->click();
          dotSizes << ControlOf<QLineEdit>(box, 1113)->text();
          ControlOf<QLineEdit>(box, 1113)->setText("100");
          spin->findChild<QAbstractButton*>("up")->click();
          dotSizes << ControlOf<QLineEdit>(box, 1113)->text();
          ControlOf<QLineEdit>(box, 1113)->setText("1");
          spin->findChild<QAbstractButton*>("down")->click();
          dotSizes << ControlOf<QLineEdit>(box, 1113)->text();
          SaveScreenshot(box, "print_plot_box.png");
          // Cancels, so the dot size setting must still read 25 afterwards.
          ControlOf<QAbstractButton>(box, 2)->click();
        },
        "orvane::ui::PrintPlotBox");
    MenuAction(fixture.frame, CMD_PRINT_PLOT)->trigger();
    QCOMPARE(seen,
             QStringList({"33 S", "151 E", "34 S", "152 E", "20", "30", "120", "130", "25", printable}));
    QCOMPARE(ticked, QStringList({"1155", "1167"}));  // fit entire area; equal scales unset means 1
    QCOMPARE(limits, QStringList({"31", "15"}));
    QVERIFY(editsOffAtFirst);
    QVERIFY(editsOnWhenTyped);
    QCOMPARE(dotSizes, QStringList({"26", "100", "1"}));
    QCOMPARE(UiFixture::Setting("Plot scale", "Dot size"), QStringLiteral("25"));  // Cancel stores nothing
    QCOMPARE(fixture.frame->Status()->Text(0), QStringLiteral("Print plot"));
    QVERIFY(QDir(fixture.Desktop()).entryList(QDir::Files).isEmpty());
  }

  void printPlotOfTheDisplayedAreaNeedsThePlotWindow() {
    // Closes the Plot window, and FlushDeletes removes it, so the displayed-area option 1156 has
    // no view to print.
    if (QMdiSubWindow* plot = fixture.frame->Child(View::Plot)) plot->close();
    FlushDeletes();
    std::shared_ptr<SeenBox> refusal;
    bool stayedOpen = false;
    HandleNextModal(
        [&](QWidget* box) {
          CancelOnReturn cancel(static_cast<QDialog*>(box));
          ControlOf<QAbstractButton>(box, 1156)->click();
          refusal = AnswerNextBox(QMessageBox::Ok);
          // OK is refused with a critical message, and the dialog stays open until Cancel.
          ControlOf<QAbstractButton>(box, 1)->click();
          stayedOpen = box->isVisible();
          ControlOf<QAbstractButton>(box, 2)->click();
        },
        "orvane::ui::PrintPlotBox");
    MenuAction(fixture.frame, CMD_PRINT_PLOT)->trigger();
    QVERIFY(refusal && refusal->seen);
    QCOMPARE(refusal->text, QStringLiteral("Plot window is not currently displayed"));
    QCOMPARE(refusal->icon, QMessageBox::Critical);
    QVERIFY(stayedOpen);

    // With the Plot window open, its view is printed, centred on the page.
    MenuAction(fixture.frame, CMD_SHOW_PLOT)->trigger();
    QVERIFY(fixture.frame->Child(View::Plot));
    WriteSetting("Plot scale", "Confirm", "0");
    HandleNextModal(
        [&](QWidget* box) {
          CancelOnReturn cancel(static_cast<QDialog*>(box));
          ControlOf<QAbstractButton>(box, 1156)->click();
          ControlOf<QAbstractButton>(box, 1)->click();
        },
        "orvane::ui::PrintPlotBox");
    MenuAction(fixture.frame, CMD_PRINT_PLOT)->trigger();
    // The displayed area is printed to Plot.pdf on the desktop.
    QVERIFY(FileBytes(fixture.Desktop() + "/Plot.pdf").startsWith("%PDF"));
    QCOMPARE(UiFixture::Setting("Plot scale", "TL Lat"), QStringLiteral("-"));  // only a typed area is stored
    // OK stores the dot size shown, 10 here.
    QCOMPARE(UiFixture::Setting("Plot scale", "Dot size"), QStringLiteral("10"));
  }
};

namespace {
// Adds this class to the UI test run.
RegisterUiTests<OutputsDialogsTest> registered;
}

}  // namespace orvane::test

#include "outputs_dialogs_test.moc"
