#pragma once
// The system's print spooler (CUPS), beyond what Qt tells of it: where a printer is
// connected, and handing it a finished print file as one job.

#include <QString>
#include <QStringList>

namespace orvane::ui {

// The device a printer prints on ("usb://...", "ipp://...", "cups-pdf:/"); empty when the
// spooler does not say.
QString PrinterDeviceUri(const QString& printer);

// What a print job asks of the printer beside the file: page size, copies, sides and the
// options of the print dialog, as Qt's own submission would pass them.
struct SpoolOptions {
  QString media;  // the page size's key, "A4", "Letter"
  int copies = 1;
  bool collate = false;
  QString sides = QStringLiteral("one-sided");
  bool landscape = false;
  QStringList extra;  // name, value, name, value ...
};

// Queues the file on the printer under the title; false when the spooler refused it.
bool SubmitPrintFile(const QString& printer, const QString& file, const QString& title,
                     const SpoolOptions& options);

}  // namespace orvane::ui
