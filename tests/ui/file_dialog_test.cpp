// The standard file dialog as each of the seven modes asks for it, and what it hands back.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "files/file_dialog.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {
namespace {

// Runs `handle` on the next file dialog; a dialog it leaves open is cancelled, so a test
// fails rather than hangs.
void HandleNextFileDialog(std::function<void(QFileDialog*)> handle) {
  // Takes its own copy of handle, because the lambda runs after this function has returned.
  HandleNext<QFileDialog>([handle](QFileDialog* dialog) {
    handle(dialog);
    if (dialog->isVisible()) dialog->reject();
  });
}

// Copied inside the handler, because the dialog no longer exists once ShowFileDialog returns.
struct SeenDialog {
  QString title;
  QStringList filters;
  QString selectedFilter;
  QFileDialog::AcceptMode acceptMode;
  QFileDialog::FileMode fileMode;
  bool confirmsOverwrite;
  bool native;
};

}  // namespace

class FileDialogTest : public FrameTest {
  Q_OBJECT

 public:
  // Starts with a running frame, so Owner::Frame has a window to own each dialog.
  FileDialogTest() : FrameTest(Start::RunningFrame) {}

 private slots:
  void modes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("mustExist");
    QTest::addColumn<bool>("confirmsOverwrite");
    // The first column is cast to FileDialogMode; the other columns are the title, the first
    // filter, the accept mode, whether the file must exist and whether overwriting is confirmed.
    QTest::newRow("1 open data") << 1 << "Open Data File"
                                 << "Data Files (*.DAT)" << false << true << false;
    QTest::newRow("2 save data") << 2 << "Save Data File..."
                                 << "Data Files (*.DAT)" << true << false << true;
    QTest::newRow("3 save text") << 3 << "Save Text File..."
                                 << "Text Files (*.TXT)" << true << false << true;
    QTest::newRow("4 open cal") << 4 << "Open Calibration File..."
                                << "Cal Files (*.CAL)" << false << true << false;
    QTest::newRow("5 save cal") << 5 << "Save Calibration File..."
                                << "Cal Files (*.CAL)" << true << false << true;
    // Mode 6 saves without asking about overwriting, and mode 7 carries an Open title yet accepts
    // as a save of any path.
    QTest::newRow("6 select text") << 6 << "Save Text File..."
                                   << "Text Files (*.TXT)" << true << false << false;
    QTest::newRow("7 new cal") << 7 << "Open Calibration File..."
                               << "Cal Files (*.CAL)" << true << false << false;
  }
  void modes() {
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(bool, save);
    QFETCH(bool, mustExist);
    QFETCH(bool, confirmsOverwrite);
    // Value-initialised, so the comparisons fail rather than read garbage if no dialog is seen.
    SeenDialog seen{};
    HandleNextFileDialog([&seen, mode](QFileDialog* dialog) {
      seen = {dialog->windowTitle(),
              dialog->nameFilters(),
              dialog->selectedNameFilter(),
              dialog->acceptMode(),
              dialog->fileMode(),
              !dialog->testOption(QFileDialog::DontConfirmOverwrite),
              !dialog->testOption(QFileDialog::DontUseNativeDialog)};
      if (mode == 1) SaveScreenshot(dialog, "file_dialog_open_data.png");
      dialog->reject();
    });
    // "leftover" shows that a cancel clears the buffer instead of leaving old text in it.
    char buffer[260] = "leftover";
    QVERIFY(!ShowFileDialog(Owner::Frame, buffer, sizeof buffer, static_cast<FileDialogMode>(mode)));
    QCOMPARE(buffer[0], '\0');
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.filters, QStringList({filter, "All Files (*.*)"}));
    QCOMPARE(seen.selectedFilter, filter);
    QCOMPARE(seen.acceptMode, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    QCOMPARE(seen.fileMode, mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Overwrite confirmation is compared only for save modes, because an open dialog never asks
    // about it.
    if (save) QCOMPARE(seen.confirmsOverwrite, confirmsOverwrite);
    // The dialog must be Qt's own rather than the platform's, since the tests reach into its
    // widgets.
    QVERIFY(!seen.native);
  }

  void aChosenFileComesBackWithItsFullPath() {
    const QString path = fixture.folder->filePath("RUN1.DAT");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    HandleNextFileDialog([&path](QFileDialog* dialog) {
      // "fileNameEdit" is the object name of the name field in Qt's own file dialog.
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);  // typed by the user
      // The call goes through QDialog's public accept; because accept is virtual it still runs the
      // file dialog's own accept and its checks.
      static_cast<QDialog*>(dialog)->accept();                       // the OK button
    });
    char buffer[260] = "";
    QVERIFY(ShowFileDialog(Owner::Frame, buffer, sizeof buffer, FileDialogMode::OpenData));
    QCOMPARE(QString::fromUtf8(buffer), path);
  }

  // A name typed with no extension comes back with the mode's extension, here RUN1 becoming
  // RUN1.DAT.
  void aNameTypedWithoutAnExtensionIsSavedWithTheModes() {
    const QString typed = fixture.folder->filePath("RUN1");
    HandleNextFileDialog([&typed](QFileDialog* dialog) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
      static_cast<QDialog*>(dialog)->accept();
    });
    char buffer[260] = "";
    QVERIFY(ShowFileDialog(Owner::Frame, buffer, sizeof buffer, FileDialogMode::SaveData));
    QCOMPARE(QString::fromUtf8(buffer), typed + ".DAT");
  }

  void aFolderThatDoesNotExistIsRefusedWhereThePathMustExist_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("refused");
    // Mode 7 needs an existing path, so a name in the folder "missing" raises a warning and fails;
    // mode 5 accepts it as typed.
    QTest::newRow("7 new cal: path must exist") << 7 << true;
    QTest::newRow("5 save cal: any path") << 5 << false;
  }
  void aFolderThatDoesNotExistIsRefusedWhereThePathMustExist() {
    QFETCH(int, mode);
    QFETCH(bool, refused);
    const QString path = fixture.folder->filePath("missing/NEW.CAL");
    // Only where a warning is due does anything answer one.
    const auto warning = refused ? AnswerNextBox(QMessageBox::Ok) : std::make_shared<SeenBox>();
    HandleNextFileDialog([&path](QFileDialog* dialog) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
      static_cast<QDialog*>(dialog)->accept();
    });
    char buffer[260] = "";
    QCOMPARE(ShowFileDialog(Owner::Frame, buffer, sizeof buffer, static_cast<FileDialogMode>(mode)),
             !refused);
    QCOMPARE(warning->seen, refused);
    // A refusal leaves the buffer empty, not holding the rejected path.
    QCOMPARE(QString::fromUtf8(buffer), refused ? QString() : path);
  }

  // The buffer's incoming text is the proposal: its folder becomes the dialog's directory and its
  // name the selected file.
  void saveProposesTheNameItWasGiven() {
    const QString folder = fixture.folder->path();
    QString directory;
    QString proposed;
    HandleNextFileDialog([&](QFileDialog* dialog) {
      directory = dialog->directory().absolutePath();
      proposed = dialog->selectedFiles().value(0);
      dialog->reject();
    });
    QByteArray name = (folder + "/SURVEY.DAT").toUtf8();
    char buffer[260];
    // qstrncpy always terminates, even when the name fills the buffer.
    qstrncpy(buffer, name.constData(), sizeof buffer);
    ShowFileDialog(Owner::Frame, buffer, sizeof buffer, FileDialogMode::SaveData);
    QCOMPARE(directory, folder);
    QCOMPARE(proposed, folder + "/SURVEY.DAT");
  }
};

namespace {
RegisterUiTests<FileDialogTest> registered;
}

}  // namespace orvane::test

#include "file_dialog_test.moc"
