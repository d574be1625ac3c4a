/*
 * Waits for a printed PDF to appear whole in a folder, then inspects it with poppler-utils run as
 * child processes: pdfinfo for completeness and page count, pdftotext for laid-out text, pdftoppm
 * for page pictures. The picture helpers find dark pixels on a rendered page. The text helpers
 * pick out record lines and split them into words. WaitForPrintedPdf comes first, and the others
 * take the path it returns.
 */
#include "spool_checks.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace orvane::test {
namespace {

// Waits up to 60 seconds. ok is true only for a normal exit with code 0, but whatever the program
// wrote to standard output is returned either way.
QByteArray Run(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
  QProcess process;
  process.start(program, arguments);
  const bool done = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
  if (ok) *ok = done;
  return process.readAllStandardOutput();
}

}  // namespace

QString WaitForPrintedPdf(const QString& folder) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 60000) {
    // QDir::Time sorts newest first, so first() is the most recently written PDF.
    const QFileInfoList pdfs = QDir(folder).entryInfoList({"*.pdf"}, QDir::Files, QDir::Time);
    if (!pdfs.isEmpty()) {
      bool whole = false;
      // While the spooler is still writing, pdfinfo cannot read the file and fails, so the loop
      // tries again 100 ms later.
      Run(QStringLiteral("pdfinfo"), {pdfs.first().filePath()}, &whole);
      if (whole) return pdfs.first().filePath();
    }
    // qWait keeps the event loop running between tries.
    QTest::qWait(100);
  }
  return {};
}

void KeepPrinted(const QString& pdf, const QString& name) {
  const QString folder = QStringLiteral(ORVANE_SCREENSHOT_DIR "/printed");
  QDir().mkpath(folder);
  // QFile::copy will not overwrite an existing file, so the earlier copy is removed first.
  QFile::remove(folder + "/" + name + ".pdf");
  QFile::copy(pdf, folder + "/" + name + ".pdf");
  // Renders at most the first three pages, at 50 dpi, as PNG files whose names start with name.
  Run(QStringLiteral("pdftoppm"), {"-png", "-r", "50", "-l", "3", pdf, folder + "/" + name});
}

int PdfPageCount(const QString& pdf) {
  const QString info = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {pdf}));
  const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  // The result is -1 when pdfinfo printed no Pages line, for example because it failed.
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QString PdfText(const QString& pdf) {
  // Ligatures ("fi" in "filename") come back as the letters they join.
  return QString::fromUtf8(Run(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}))
      .normalized(QString::NormalizationForm_KC);
}

QImage PdfPage(const QString& pdf, int page, int dotsPerInch, bool colour) {
  QTemporaryDir folder;
  const QString base = folder.path() + "/page";
  QStringList arguments{"-png", "-singlefile",
                        "-r",   QString::number(dotsPerInch),
                        "-f",   QString::number(page),
                        "-l",   QString::number(page),
                        pdf,    base};
  if (!colour) arguments.prepend("-gray");
  Run(QStringLiteral("pdftoppm"), arguments);
  // -singlefile leaves the page number out of the file name, hence base + ".png". When rendering
  // failed, the image is null.
  return QImage(base + ".png");
}

QPointF InkCentre(const QImage& page, QPointF near, int radius) {
  double sumX = 0, sumY = 0;
  int count = 0;
  // The window is clipped to the image. For example, near (5, 5) with radius 10 scans x from 0 to
  // 15.
  const int x0 = std::max(0, int(near.x()) - radius), x1 = std::min(page.width() - 1, int(near.x()) + radius);
  const int y0 = std::max(0, int(near.y()) - radius),
            y1 = std::min(page.height() - 1, int(near.y()) + radius);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (qGray(page.pixel(x, y)) >= 128) continue;
      // Pixel centres are used, so a lone dark pixel at (3, 4) gives (3.5, 4.5).
      sumX += x + 0.5;
      sumY += y + 0.5;
      ++count;
    }
  }
  return count ? QPointF(sumX / count, sumY / count) : QPointF(-1, -1);
}

QRect InkBounds(const QImage& page) {
  QRect bounds;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      // The threshold of 250 is far lighter than InkCentre's 128, so faint anti-aliased edges
      // count too. A blank page gives a null QRect.
      if (qGray(page.pixel(x, y)) < 250) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

QStringList RecordLines(const QString& page) {
  static const QRegularExpression record(
      QStringLiteral("^\\s*\\d+ \\d+\\.\\d+ [NS]\\s+\\d+ \\d+\\.\\d+ [EW]\\s"));
  QStringList lines;
  for (const QString& line : page.split(QLatin1Char('\n'))) {
    if (record.match(line).hasMatch()) lines << line;
  }
  return lines;
}

QStringList Words(const QString& line) {
  // SkipEmptyParts drops the empty word that leading spaces would otherwise give.
  return line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

}  // namespace orvane::test
