// The Help menu's documents and the web address: handed to the desktop's opener when the
// document is there and the desktop has a program for its type; the "Failed to open" box
// when it is not, or when the opener is missing or ends with an error.

#include <QAction>
#include <QFile>
#include <QTest>

#include "data/settings_file.h"
#include "dialog_controls.h"
#include "fake_desktop.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

// Registering DesktopOpener as a metatype lets QTest::addColumn and QFETCH carry it as a data
// column.
Q_DECLARE_METATYPE(orvane::test::DesktopOpener)

namespace orvane::test {

// Each data row triggers one menu command in a running frame, then checks what the desktop's
// opener was handed and which message box, if any, appeared.
class HelpDocumentsTest : public FrameTest {
  Q_OBJECT

 public:
  HelpDocumentsTest() : FrameTest(Start::RunningFrame) {}

 protected:
  // The licence path is built from the same folder, so the licence rows find EULA.rtf beside the
  // guide, for example "<folder>/EULA.rtf".
  void SetUp() override {
    // A program folder of the test's own, holding the documents each case wants.
    gPaths.programFolder = fixture.folder->path().toStdString();
    gPaths.licenceFile = gPaths.programFolder + "/EULA.rtf";
  }
  // Desktop programs and paths go back to their defaults, so later tests do not inherit this
  // test's folder or fake desktop.
  void TearDown() override {
    RestoreDesktopPrograms();
    InitialisePaths();
  }

 private slots:
  // The rows show that a failed opener is still handed the document, so "opened" and "box" can
  // both be set. A KeepsRunning opener counts as success and shows no box.
  void documents_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("document");  // in the program folder; empty: none there
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<DesktopOpener>("opener");
    // A name in the program folder, or for the website rows the address itself.
    QTest::addColumn<QString>("opened");  // what the desktop's opener is asked to open; empty: nothing
    QTest::addColumn<QString>("box");     // empty: none
    const QString pdf = "application/pdf";
    const QString browser = "x-scheme-handler/https";
    const QString site = "https://www.zemtra.example/orvane";
    const QString helpFailed = "Failed to open \"ORVANE_v2.pdf\".";
    const QString licenceFailed = "Failed to open licence file \"EULA.rtf\".";
    const QString browserFailed =
        "Failed to open browser.\n\nPlease manually open a browser and visit "
        "\"https://www.zemtra.example/orvane\".";
    // A short name for the ordinary opener, which succeeds.
    const auto opens = DesktopOpener::Opens;
    QTest::newRow("Help: the guide and a PDF viewer")
        << 40004 << "ORVANE_v2.pdf" << QStringList{pdf} << opens << "ORVANE_v2.pdf"
        << "";
    QTest::newRow("Help: the guide missing") << 40004 << "" << QStringList{pdf} << opens << "" << helpFailed;
    QTest::newRow("Help: no program for PDF documents")
        << 40004 << "ORVANE_v2.pdf" << QStringList{browser, "text/plain"} << opens << "" << helpFailed;
    // The opener is handed the document but fails, so the error box follows the handover.
    QTest::newRow("Help: the opener finds no way to open it")
        << 40004 << "ORVANE_v2.pdf" << QStringList{pdf} << DesktopOpener::Fails << "ORVANE_v2.pdf"
        << helpFailed;
    QTest::newRow("Help: no opener at all")
        << 40004 << "ORVANE_v2.pdf" << QStringList{pdf} << DesktopOpener::Missing << "" << helpFailed;
    QTest::newRow("Help: the opener runs on with the viewer")
        << 40004 << "ORVANE_v2.pdf" << QStringList{pdf} << DesktopOpener::KeepsRunning << "ORVANE_v2.pdf"
        << "";
    QTest::newRow("Licence: a program for RTF")
        << 40054 << "EULA.rtf" << QStringList{"application/rtf"} << opens << "EULA.rtf"
        << "";
    QTest::newRow("Licence: a program for RTF under its other name")
        << 40054 << "EULA.rtf" << QStringList{"text/rtf"} << opens << "EULA.rtf"
        << "";
    // A program registered only for text/plain is enough for the licence to be handed over.
    QTest::newRow("Licence: a text editor takes RTF too")
        << 40054 << "EULA.rtf" << QStringList{"text/plain"} << opens << "EULA.rtf"
        << "";
    QTest::newRow("Licence: the licence missing")
        << 40054 << "" << QStringList{"text/rtf"} << opens << "" << licenceFailed;
    // A PDF program alone does not take the licence, so the box appears and nothing is handed
    // over.
    QTest::newRow("Licence: no program for it")
        << 40054 << "EULA.rtf" << QStringList{pdf} << opens << "" << licenceFailed;
    QTest::newRow("Website: a browser") << 40090 << "" << QStringList{browser} << opens << site << "";
    QTest::newRow("Website: no browser") << 40090 << "" << QStringList{pdf} << opens << "" << browserFailed;
    QTest::newRow("Website: the browser fails")
        << 40090 << "" << QStringList{browser} << DesktopOpener::Fails << site << browserFailed;
  }
  void documents() {
    QFETCH(int, command);
    QFETCH(QString, document);
    QFETCH(QStringList, programs);
    QFETCH(DesktopOpener, opener);
    QFETCH(QString, opened);
    QFETCH(QString, box);
    const QString folder = QString::fromStdString(gPaths.programFolder);
    // The document is written only when the row names one, so an empty column leaves the folder
    // without it. The contents are just enough to begin like a file of that type.
    if (!document.isEmpty()) {
      QFile file(folder + "/" + document);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(document.endsWith(".pdf") ? "%PDF-1.4\n%%EOF\n" : "{\\rtf1 licence}\n");
    }
    // The desktop's programs and opener are set before the command runs, because the command reads
    // them when it is triggered.
    SetDesktopPrograms(programs);
    SetDesktopOpener(opener);
    // The catcher collects what is handed to the opener from this point on.
    DocumentCatcher documents;
    // The box answer is armed before the trigger, so a modal box is recorded and closed instead of
    // blocking the test.
    auto seen = AnswerNextBox(QMessageBox::Ok);
    MenuAction(fixture.frame, command)->trigger();
    const QStringList handedOver = documents.Opened();
    // Empty means nothing was handed over. A web address is handed over as it stands. A document
    // name becomes its full path, for example "<folder>/ORVANE_v2.pdf".
    QCOMPARE(handedOver, opened.isEmpty()              ? QStringList{}
                         : opened.startsWith("https:") ? QStringList{opened}
                                                       : QStringList{folder + "/" + opened});
    // The box must appear exactly when the row expects one, and it must carry the critical icon.
    QCOMPARE(seen->seen, !box.isEmpty());
    if (!box.isEmpty()) {
      QCOMPARE(seen->text, box);
      QCOMPARE(seen->icon, QMessageBox::Critical);
    }
  }
};

namespace {
// This static object adds the class to the UI test registry when the program starts.
RegisterUiTests<HelpDocumentsTest> registered;
}

}  // namespace orvane::test

#include "help_documents_test.moc"
