#include "ui/print/qt_print_target.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPen>
#include <QPrintEngine>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/debug_log.h"
#include "map/printed_plot_extras.h"
#include "ui/print/abort_box.h"
#include "ui/print/print_destination.h"
#include "ui/print/print_spooler.h"
#include "ui/views/plot_background.h"
#include "ui/views/plot_legend_painter.h"
#include "ui/views/survey_text.h"
#include "ui/views/view_drawing.h"
#include "views/geo_transform.h"
#include "views/view_state.h"

namespace orvane::ui {
namespace {

constexpr int kBreathMs = 25;  // how often a job lets the user interface run
// The printed plot's background map at most: an A3 page at a pixel a tenth of a
// millimetre, 64 MB while it is drawn.
constexpr double kMaxMapPixels = 16'000'000;
// The print dialog's own options for the spooler, kept by Qt's print engine under this key.
const auto kSpoolerOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QString DrawingFileFor(const PrintDestination& destination) {
  static int sequence = 0;
  // No ".pdf" at the end: that would turn a spooler printer into a plain PDF writer.
  if (!destination.ToSpooler()) return destination.PdfPath() + QStringLiteral(".part");
  return QDir::temp().filePath(QStringLiteral("orvane-print-%1-%2.prn").arg(getpid()).arg(++sequence));
}

SpoolOptions OptionsOf(QPrinter& printer) {
  SpoolOptions options;
  options.media = printer.pageLayout().pageSize().key();
  options.copies = printer.copyCount();
  options.collate = printer.collateCopies();
  const bool portrait = printer.pageLayout().orientation() == QPageLayout::Portrait;
  switch (printer.duplex()) {
    case QPrinter::DuplexNone:
      break;
    case QPrinter::DuplexAuto:
      options.sides =
          portrait ? QStringLiteral("two-sided-long-edge") : QStringLiteral("two-sided-short-edge");
      break;
    case QPrinter::DuplexLongSide:
      options.sides = QStringLiteral("two-sided-long-edge");
      break;
    case QPrinter::DuplexShortSide:
      options.sides = QStringLiteral("two-sided-short-edge");
      break;
  }
  options.landscape = !portrait;
  options.extra = printer.printEngine()->property(kSpoolerOptionsKey).toStringList();
  return options;
}

// The desktop's font, its letters each drawn as themselves: a ligature ("fi") can come out
// of a printer's driver as a letter of no name, and spoil the printed text for programs
// that read it back.
QFont PrintFont() {
  QFont font = QApplication::font();
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// Printer units per tenth of a millimetre, across and down.
qreal TenthX(const QPaintDevice& device) { return device.logicalDpiX() / 254.0; }
qreal TenthY(const QPaintDevice& device) { return device.logicalDpiY() / 254.0; }

// A rectangle in tenths of a millimetre on the device.
QRectF OnDevice(const QPaintDevice& device, const PrintRect& rect) {
  const qreal sx = TenthX(device), sy = TenthY(device);
  return QRectF(rect.left * sx, rect.top * sy, (rect.right - rect.left) * sx, (rect.bottom - rect.top) * sy);
}

void LegendRows(const std::string (&row)[kPrintLegendRows], QString (&rows)[kLegendRows]) {
  for (int r = 0; r < kLegendRows; ++r) rows[r] = SurveyText(row[r].c_str());
}

}  // namespace

QtPrintTarget::QtPrintTarget(QWidget* frame, PrintDestination& destination)
    : frame_(frame), destination_(destination) {
  breath_.start();
}

QtPrintTarget::~QtPrintTarget() {
  if (painter_.isActive()) AbortDocument();
  CloseProgress();
}

ListingPrinterMetrics QtPrintTarget::ListingMetrics() const {
  QPrinter& printer = destination_.Printer();
  const QFontMetricsF metrics(PrintFont(), &printer);
  return {static_cast<int64_t>(metrics.height() + metrics.leading() + 0.5), printer.width(),
          printer.height()};
}

void QtPrintTarget::OpenProgress() {
  box_ = new AbortBox(frame_);
  box_->show();  // drawn when the job first lets the user interface run
}

void QtPrintTarget::SetProgressPage(const std::string& page) {
  if (box_) box_->SetPage(QString::fromStdString(page));
}

void QtPrintTarget::SetProgressStatus(const std::string& status) {
  if (box_) box_->SetStatus(QString::fromStdString(status));
}

void QtPrintTarget::CloseProgress() {
  if (!box_) return;
  // Hidden, not closed: closing is the box's own Cancel.
  box_->hide();
  box_->deleteLater();
  box_ = nullptr;
  if (frame_) {
    frame_->activateWindow();
    frame_->setFocus();
  }
}

bool QtPrintTarget::KeepGoing() {
  if (breath_.elapsed() >= kBreathMs) {
    QCoreApplication::processEvents();
    breath_.restart();
  }
  return !(box_ && box_->Cancelled()) && painter_.isActive();
}

bool QtPrintTarget::StartDocument(const std::string& name) {
  QPrinter& printer = destination_.Printer();
  printer.setDocName(QString::fromStdString(name));
  drawing_ = DrawingFileFor(destination_);
  printer.setOutputFileName(drawing_);
  firstPage_ = true;
  metrics_.reset();
  if (painter_.begin(&printer)) {
    painter_.setFont(PrintFont());
    return true;
  }
  DebugLog("cannot start the print document in '%s'", QFile::encodeName(drawing_).constData());
  QFile::remove(drawing_);
  return false;
}

bool QtPrintTarget::StartPage() {
  if (firstPage_) {
    firstPage_ = false;
    return true;
  }
  return destination_.Printer().newPage();
}

bool QtPrintTarget::EndDocument() {
  painter_.end();
  QPrinter& printer = destination_.Printer();
  bool kept;
  if (destination_.ToSpooler()) {
    kept = SubmitPrintFile(printer.printerName(), drawing_, printer.docName(), OptionsOf(printer));
    QFile::remove(drawing_);
  } else {
    // Renamed over the file the user named only once it is whole.
    kept = std::rename(QFile::encodeName(drawing_).constData(),
                       QFile::encodeName(destination_.PdfPath()).constData()) == 0;
    if (!kept) QFile::remove(drawing_);
  }
  RestoreOutput();
  return kept;
}

void QtPrintTarget::RestoreOutput() {
  destination_.Printer().setOutputFileName(destination_.ToSpooler() ? QString() : destination_.PdfPath());
}

void QtPrintTarget::AbortDocument() {
  if (painter_.isActive()) painter_.end();
  QFile::remove(drawing_);
  RestoreOutput();
}

void QtPrintTarget::DrawText(int64_t x, int64_t bottom, const std::string& text, TextAlign align) {
  const QFontMetricsF& metrics = TextMetrics();
  const qreal baseline = bottom - metrics.descent();
  // The column titles carry the channels' names: shown as the legend shows them.
  const QString line = SurveyText(text.c_str());
  if (align != TextAlign::Left) {
    const qreal width = metrics.horizontalAdvance(line);
    painter_.drawText(QPointF(x - (align == TextAlign::Centre ? width / 2 : width), baseline), line);
    return;
  }
  const QStringList parts = line.split(QLatin1Char('\t'));
  const std::vector<qreal> starts = FieldStarts(parts);
  for (qsizetype k = 0; k < parts.size(); ++k) painter_.drawText(QPointF(x + starts[k], baseline), parts[k]);
}

void QtPrintTarget::DrawColumnTitles(int64_t x, int64_t bottom, const std::string& titles,
                                     const std::string& alignWith) {
  const QFontMetricsF& metrics = TextMetrics();
  const qreal baseline = bottom - metrics.descent();
  const std::vector<qreal> starts = FieldStarts(SurveyText(alignWith.c_str()).split(QLatin1Char('\t')));
  const QStringList parts = SurveyText(titles.c_str()).split(QLatin1Char('\t'));
  // A title wider than its column (a long channel name) pushes the next one along.
  qreal end = 0;
  for (qsizetype k = 0; k < parts.size() && k < static_cast<qsizetype>(starts.size()); ++k) {
    const qreal at =
        k > 0 ? std::max(starts[k], end + metrics.horizontalAdvance(QLatin1Char(' '))) : starts[k];
    painter_.drawText(QPointF(x + at, baseline), parts[k]);
    end = at + metrics.horizontalAdvance(parts[k]);
  }
}

const QFontMetricsF& QtPrintTarget::TextMetrics() {
  if (!metrics_) metrics_.emplace(painter_.font(), painter_.device());
  return *metrics_;
}

std::vector<qreal> QtPrintTarget::FieldStarts(const QStringList& parts) {
  const QFontMetricsF& metrics = TextMetrics();
  // Each TAB moves to the next stop, every eight average character widths from the start.
  const qreal stop = 8 * metrics.averageCharWidth();
  std::vector<qreal> starts;
  qreal at = 0;
  for (qsizetype k = 0; k < parts.size(); ++k) {
    if (k > 0) at = (std::floor(at / stop) + 1) * stop;
    starts.push_back(at);
    at += metrics.horizontalAdvance(parts[k]);
  }
  return starts;
}

bool QtPrintTarget::FillSquare(const PrintRect& rect, int colour) {
  if (!painter_.isActive() || colour < 0 || colour > 3) return false;
  painter_.fillRect(OnDevice(*painter_.device(), rect), ToQColor(gViews.plotStyle.colour[colour]));
  return true;
}

void QtPrintTarget::MeasureLegend(const std::string (&row)[kPrintLegendRows], int64_t& textWidth,
                                  int64_t& rowHeight) {
  QString rows[kLegendRows];
  LegendRows(row, rows);
  QPrinter& printer = destination_.Printer();
  int32_t width = 0, height = 0;
  MeasureLegendRows(QFontMetricsF(PrintFont(), &printer), rows, TenthX(printer), TenthY(printer), width,
                    height);
  textWidth = width;
  rowHeight = height;
}

void QtPrintTarget::DrawLegend(const PrintLegend& legend) {
  if (!painter_.isActive()) return;
  QString rows[kLegendRows];
  LegendRows(legend.row, rows);
  const QPaintDevice& device = *painter_.device();
  DrawLegendLayout(painter_, PrintedLegendLayout(legend), rows, gViews.plotStyle.colour, TenthX(device),
                   TenthY(device));
}

void QtPrintTarget::DrawBackgroundMap(const PrintRect& area, const MapRect& bounds) {
  if (!painter_.isActive() || area.right <= area.left || area.bottom <= area.top) return;
  // Drawn into one picture of a pixel a tenth of a millimetre (coarser on a very large
  // page) and printed as one image: a tile set's zoom level matches the printed scale, tiles
  // meet without seams, and no more of a large image goes into the document than the page
  // can show.
  const double width = static_cast<double>(area.right - area.left),
               height = static_cast<double>(area.bottom - area.top);
  const double fraction = std::min(1.0, std::sqrt(kMaxMapPixels / (width * height)));
  QImage picture(static_cast<int>(std::ceil(width * fraction)),
                 static_cast<int>(std::ceil(height * fraction)), QImage::Format_RGB32);
  if (picture.isNull()) return;
  picture.fill(Qt::white);
  const PixelRect whole{0, 0, picture.width(), picture.height()};
  QPainter painter(&picture);
  const bool drawn = SharedBackground().Draw(
      painter, GeoTransformOnto(whole, bounds.top, bounds.left, bounds.bottom, bounds.right), whole, true);
  painter.end();
  if (!drawn) return;
  painter_.drawImage(OnDevice(*painter_.device(), area), picture);
}

int64_t QtPrintTarget::MeasurePlotText(const std::string& text) {
  QPrinter& printer = destination_.Printer();
  const QFontMetricsF metrics(PrintFont(), &printer);
  return static_cast<int64_t>(
      std::ceil(metrics.horizontalAdvance(SurveyText(text.c_str())) / TenthX(printer)));
}

void QtPrintTarget::DrawPlotText(int64_t x, int64_t bottom, const std::string& text) {
  if (!painter_.isActive()) return;
  const QPaintDevice& device = *painter_.device();
  const QFontMetricsF metrics(painter_.font(), painter_.device());
  painter_.drawText(QPointF(x * TenthX(device), bottom * TenthY(device) - metrics.descent()),
                    SurveyText(text.c_str()));
}

void QtPrintTarget::DrawPlotFrame(const PrintRect& rect) {
  if (!painter_.isActive()) return;
  painter_.save();
  painter_.setPen(QPen(Qt::black, 0));
  painter_.setBrush(Qt::white);
  painter_.drawRect(OnDevice(*painter_.device(), rect));
  painter_.restore();
}

void QtPrintTarget::DrawPlotLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  if (!painter_.isActive()) return;
  const QPaintDevice& device = *painter_.device();
  const qreal sx = TenthX(device), sy = TenthY(device);
  painter_.save();
  // Two tenths of a millimetre: thin, and still whole on any printer.
  painter_.setPen(QPen(Qt::black, 2 * sx));
  painter_.drawLine(QPointF(x1 * sx, y1 * sy), QPointF(x2 * sx, y2 * sy));
  painter_.restore();
}

}  // namespace orvane::ui
