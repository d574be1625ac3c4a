/*
 * Talks to CUPS directly for two things Qt does not offer: a queue's device URI, and submitting a
 * finished file as one job with options. Both strip any "/instance" suffix from the printer name
 * so that they address the queue itself.
 */
#include "ui/print/print_spooler.h"

#include <cups/cups.h>

#include <QByteArray>
#include <QFile>
#include <vector>

#include "base/debug_log.h"

namespace orvane::ui {

QString PrinterDeviceUri(const QString& printer) {
  // Turns "Office/duplex" into "Office".
  const QByteArray name = printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
  if (!dest) return {};
  const char* uri = cupsGetOption("device-uri", dest->num_options, dest->options);
  const QString text = uri ? QString::fromUtf8(uri) : QString();
  // The option value is copied into text before dest is freed, because uri points into dest's
  // option array.
  cupsFreeDests(1, dest);
  return text;
}

bool SubmitPrintFile(const QString& printer, const QString& file, const QString& title,
                     const SpoolOptions& options) {
  // The byte arrays stay alive in pairs while list holds raw pointers into them, so pairs must
  // outlive the cupsPrintFile call.
  std::vector<std::pair<QByteArray, QByteArray>> pairs;
  if (!options.media.isEmpty()) pairs.emplace_back("media", options.media.toLocal8Bit());
  if (options.copies > 1) pairs.emplace_back("copies", QByteArray::number(options.copies));
  if (options.copies > 1 && options.collate) pairs.emplace_back("Collate", "True");
  pairs.emplace_back("sides", options.sides.toLocal8Bit());
  if (options.landscape) pairs.emplace_back("landscape", "");
  // extra is read in name and value steps; a trailing name with no value is dropped.
  for (qsizetype k = 0; k + 1 < options.extra.size(); k += 2) {
    pairs.emplace_back(options.extra[k].toLocal8Bit(), options.extra[k + 1].toLocal8Bit());
  }
  std::vector<cups_option_t> list;
  for (auto& [name, value] : pairs) list.push_back({name.data(), value.data()});

  // A printer's instance ("name/instance") only chooses settings; jobs go to the printer.
  const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
  const int job = cupsPrintFile(queue.constData(), QFile::encodeName(file).constData(),
                                title.toUtf8().constData(), static_cast<int>(list.size()), list.data());
  if (job <= 0)
    DebugLog("print spooler refused a job for '%s': %s", queue.constData(), cupsLastErrorString());
  return job > 0;
}

}  // namespace orvane::ui
