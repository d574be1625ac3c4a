/*
 * Chooses and describes a print command's output through one QPrinter that the object owns. That
 * printer is the system default printer at high resolution when one exists, and otherwise a PDF
 * writer aimed at an unused file name with zero margins. Usable, Description and Printable read
 * the printer's state, and Select lets Qt's print dialog change it. After a confirmed Select,
 * pdfPath_ is refreshed so that the description and later output follow the new choice.
 */
#include "ui/print/print_destination.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cmath>

#include "base/message_text.h"
#include "print/print_texts.h"
#include "ui/print/print_spooler.h"

namespace orvane::ui {
namespace {

// "Listing.pdf" in the desktop folder (the home folder when there is no desktop), or
// "Listing (2).pdf" and so on when that name is taken: printing never replaces a file the
// user did not name.
QString UnusedPdfPath(const QString& name) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
  QString path = folder + QLatin1Char('/') + name + QStringLiteral(".pdf");
  // Counting starts at 2: with Listing.pdf and Listing (2).pdf both present, the result is Listing
  // (3).pdf.
  for (int n = 2; QFileInfo::exists(path); ++n) {
    path = folder + QLatin1Char('/') + name + QStringLiteral(" (%1).pdf").arg(n);
  }
  return path;
}

QRectF PrintableMm(const QPrinter& printer) {
  return printer.pageLayout().paintRect(QPageLayout::Millimeter);
}

}  // namespace

PrintDestination::PrintDestination(const QString& pdfName) {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (!printer.isNull()) {
    printer_ = std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
    return;
  }
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  pdfPath_ = UnusedPdfPath(pdfName);
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(pdfPath_);
  printer_->setPageMargins(QMarginsF(0, 0, 0, 0));  // a file has no edge a printer cannot reach
}

bool PrintDestination::Usable() const {
  if (!printer_->isValid()) return false;
  const QRectF area = PrintableMm(*printer_);
  // A paint rectangle under a millimetre either way counts as empty; one 0.4 mm wide fails.
  return area.width() >= 1 && area.height() >= 1;
}

QString PrintDestination::Description() const {
  if (!ToSpooler()) {
    return QString::fromStdString(
        MessageText(text::kPrinterOn, text::kPdfFile, pdfPath_.toUtf8().constData()));
  }
  const QString name = printer_->printerName();
  QString device = PrinterDeviceUri(name);
  // Falls back to the location the printer reports when the spooler gives no device URI.
  if (device.isEmpty()) device = QPrinterInfo::printerInfo(name).location();
  return QString::fromStdString(
      MessageText(text::kPrinterOn, name.toUtf8().constData(), device.toUtf8().constData()));
}

bool PrintDestination::Select(QWidget* owner) {
  QPrintDialog dialog(printer_.get(), owner);
  if (dialog.exec() != QDialog::Accepted) return false;
  // A spooler printer has no file path; a PDF chosen in the dialog keeps the file name entered
  // there.
  pdfPath_ = ToSpooler() ? QString() : printer_->outputFileName();
  return true;
}

PrintablePage PrintDestination::Printable() const {
  const QRectF area = PrintableMm(*printer_);
  // Width and height are truncated to whole millimetres, while the offsets are rounded to tenths:
  // a 197.9 by 284.6 mm area starting at 6.3 mm gives 197, 284 and 63.
  return {static_cast<int32_t>(area.width()), static_cast<int32_t>(area.height()),
          static_cast<int32_t>(std::lround(area.left() * 10)),
          static_cast<int32_t>(std::lround(area.top() * 10))};
}

}  // namespace orvane::ui
