// Lays out the user guide (HTML) as the help document the program opens from its folder: A4 pages
// with page numbers, through Qt's rich-text engine. The build runs it with QT_QPA_PLATFORM=offscreen:
//   help_pdf <guide.html> <help.pdf>
// Pictures named in the guide are found relative to the guide's folder. The document is written
// beside its final name and renamed into place only when complete, so a failed run never leaves a
// document that looks up to date.

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int kBodyPointSize = 10;

void WritePdf(QTextDocument& document, const QString& path) {
  QPdfWriter writer(path);
  writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
  writer.setCreator(QStringLiteral("ORVANE"));
  // Printing adds a 2 cm margin of its own and puts the page numbers in it.
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  document.print(&writer);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: help_pdf <guide.html> <help.pdf>\n");
    return 2;
  }
  const QString sourcePath = QString::fromLocal8Bit(argv[1]);
  const QString targetPath = QString::fromLocal8Bit(argv[2]);

  QFile source(sourcePath);
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "help_pdf: cannot read %s\n", argv[1]);
    return 1;
  }
  QTextDocument document;
  document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), kBodyPointSize));
  // Printing lays out a copy of the document, which keeps the document address (not the base
  // address), so pictures are resolved against that.
  document.setMetaInformation(QTextDocument::DocumentUrl,
                              QUrl::fromLocalFile(QFileInfo(sourcePath).absoluteFilePath()).toString());
  document.setHtml(QString::fromUtf8(source.readAll()));

  const QString partPath = targetPath + QStringLiteral(".part");
  QFile::remove(partPath);
  WritePdf(document, partPath);
  if (QFileInfo(partPath).size() == 0) {
    std::fprintf(stderr, "help_pdf: cannot write %s\n", qPrintable(partPath));
    QFile::remove(partPath);
    return 1;
  }
  QFile::remove(targetPath);
  if (!QFile::rename(partPath, targetPath)) {
    std::fprintf(stderr, "help_pdf: cannot rename %s to %s\n", qPrintable(partPath), argv[2]);
    return 1;
  }
  return 0;
}
