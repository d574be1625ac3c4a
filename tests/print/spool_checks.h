#pragma once
// Reading what came out of the printer: the PDF files of the spooler's virtual printer,
// read with poppler-utils.

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>

namespace orvane::test {

// The newest PDF in the folder once it is whole (poppler can read it); empty after a minute.
QString WaitForPrintedPdf(const QString& folder);

// Keeps the PDF as printed/<name>.pdf beside the screenshots, with a picture of each page.
void KeepPrinted(const QString& pdf, const QString& name);

int PdfPageCount(const QString& pdf);

// The text of the pages, laid out as printed; pages end with a form feed.
QString PdfText(const QString& pdf);

// The page rendered at a resolution, as a grey picture or in colour.
QImage PdfPage(const QString& pdf, int page, int dotsPerInch, bool colour = false);

// The middle of the dark pixels within radius pixels of near; (-1, -1) when there are none.
QPointF InkCentre(const QImage& page, QPointF near, int radius);

// The smallest rectangle holding every dark pixel.
QRect InkBounds(const QImage& page);

// The lines of a page that are records (a position in degrees and minutes first).
QStringList RecordLines(const QString& page);

QStringList Words(const QString& line);

}  // namespace orvane::test
