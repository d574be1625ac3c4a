// The Help menu's documents and the web address: handed to the desktop's opener when the
// document is there and the desktop has a program for its type, else the "Failed to open"
// box.

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QTest>

#include "data/settings_file.h"
#include "dialog_controls.h"
#include "fake_desktop.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {

class HelpDocumentsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture.Begin();
    fixture.StartFrame();
    // A program folder of the test's own, holding the documents each case wants.
    gPaths.programFolder = fixture.folder->path().toStdString();
    gPaths.licenceFile = gPaths.programFolder + "/EULA.rtf";
  }
  void cleanup() {
    RestoreDesktopPrograms();
    fixture.End();
    InitialisePaths();
  }

  void documents_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("document");  // in the program folder; empty: none there
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QString>("opened");  // what the desktop is asked to open; empty: nothing
    QTest::addColumn<QString>("box");     // empty: none
    const QString pdf = "application/pdf";
    const QString browser = "x-scheme-handler/https";
    const QString helpFailed = "Failed to open \"ORVANE_v2.pdf\".";
    const QString licenceFailed = "Failed to open licence file \"EULA.rtf\".";
    const QString browserFailed =
        "Failed to open browser.\n\nPlease manually open a browser and visit "
        "\"https://www.zemtra.example/orvane\".";
    QTest::newRow("Help: the guide and a PDF viewer")
        << 40004 << "ORVANE_v2.pdf" << QStringList{pdf} << "ORVANE_v2.pdf"
        << "";
    QTest::newRow("Help: the guide missing") << 40004 << "" << QStringList{pdf} << "" << helpFailed;
    QTest::newRow("Help: no program for PDF documents")
        << 40004 << "ORVANE_v2.pdf" << QStringList{browser, "text/plain"} << "" << helpFailed;
    QTest::newRow("Licence: a program for RTF")
        << 40054 << "EULA.rtf" << QStringList{"application/rtf"} << "EULA.rtf"
        << "";
    QTest::newRow("Licence: a program for RTF under its other name")
        << 40054 << "EULA.rtf" << QStringList{"text/rtf"} << "EULA.rtf"
        << "";
    QTest::newRow("Licence: a text editor takes RTF too")
        << 40054 << "EULA.rtf" << QStringList{"text/plain"} << "EULA.rtf"
        << "";
    QTest::newRow("Licence: the licence missing")
        << 40054 << "" << QStringList{"text/rtf"} << "" << licenceFailed;
    QTest::newRow("Licence: no program for it")
        << 40054 << "EULA.rtf" << QStringList{pdf} << "" << licenceFailed;
    QTest::newRow("Website: a browser")
        << 40090 << "" << QStringList{browser} << "https://www.zemtra.example/orvane"
        << "";
    QTest::newRow("Website: no browser") << 40090 << "" << QStringList{pdf} << "" << browserFailed;
  }
  void documents() {
    QFETCH(int, command);
    QFETCH(QString, document);
    QFETCH(QStringList, programs);
    QFETCH(QString, opened);
    QFETCH(QString, box);
    const QString folder = QString::fromStdString(gPaths.programFolder);
    if (!document.isEmpty()) {
      QFile file(folder + "/" + document);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(document.endsWith(".pdf") ? "%PDF-1.4\n%%EOF\n" : "{\\rtf1 licence}\n");
    }
    SetDesktopPrograms(programs);
    DocumentCatcher documents;  // the desktop's opener, for files
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &documents, "Open");
    auto seen = AnswerNextBox(QMessageBox::Ok);
    MenuAction(fixture.frame, command)->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QStringList handedOver;
    for (const QUrl& url : documents.opened)
      handedOver << (url.isLocalFile() ? url.toLocalFile() : url.toString());
    if (box.isEmpty()) {
      QCOMPARE(handedOver, QStringList{opened.startsWith("https:") ? opened : folder + "/" + opened});
      QVERIFY(!seen->seen);
    } else {
      QVERIFY(seen->seen);
      QCOMPARE(seen->text, box);
      QCOMPARE(seen->icon, QMessageBox::Critical);
      QCOMPARE(handedOver, QStringList{});
    }
  }

 private:
  UiFixture fixture;
};

namespace {
RegisterUiTests<HelpDocumentsTest> registered;
}

}  // namespace orvane::test

#include "help_documents_test.moc"
