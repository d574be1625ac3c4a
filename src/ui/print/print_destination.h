#pragma once
// Where a print command prints: the default printer of the system's print spooler, or,
// with no printer configured, a PDF file in the desktop folder, so printing always gives
// something. The print dialogs show it as "%s on %s" and change it with Select.

#include <QPrinter>
#include <QString>
#include <memory>

#include "print/plot_page.h"
#include "print/print_target.h"

class QWidget;

namespace orvane::ui {

class PrintDestination {
 public:
  // pdfName names the PDF file ("Listing", "Plot") when there is no printer.
  explicit PrintDestination(const QString& pdfName);

  QPrinter& Printer() { return *printer_; }
  bool ToSpooler() const { return printer_->outputFormat() == QPrinter::NativeFormat; }
  QString PdfPath() const { return pdfPath_; }

  // False when the printer named as the default cannot be used (its details cannot be
  // read, or its printable area is empty).
  bool Usable() const;

  // "name on device" for a printer, "PDF file on path" for a file.
  QString Description() const;

  // The print dialog: another printer, a PDF file, the page. True when confirmed.
  bool Select(QWidget* owner);

  // The printable area in whole millimetres, and where it begins on the paper in tenths
  // of a millimetre.
  PrintablePage Printable() const;

 private:
  std::unique_ptr<QPrinter> printer_;
  QString pdfPath_;
};

}  // namespace orvane::ui
