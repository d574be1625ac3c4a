#pragma once
// The print jobs' target on a real printer: QPainter on the destination's QPrinter, and the
// progress box. The document is drawn into a file of its own first; only a finished
// document is handed to the print spooler (or becomes the PDF file), so a cancelled job
// prints nothing and leaves no half file.

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "print/print_listing.h"
#include "print/print_target.h"

namespace orvane::ui {

class AbortBox;
class PrintDestination;

class QtPrintTarget final : public PrintTarget {
 public:
  QtPrintTarget(QWidget* frame, PrintDestination& destination);
  ~QtPrintTarget() override;

  // The line height of the printer's font and the printable size, in printer units.
  ListingPrinterMetrics ListingMetrics() const;

  void OpenProgress() override;
  void SetProgressPage(const std::string& page) override;
  void SetProgressStatus(const std::string& status) override;
  void CloseProgress() override;
  bool KeepGoing() override;
  bool StartDocument(const std::string& name) override;
  bool StartPage() override;
  void EndPage() override {}
  bool EndDocument() override;
  void AbortDocument() override;
  void DrawText(int64_t x, int64_t bottom, const std::string& text, TextAlign align) override;
  void DrawColumnTitles(int64_t x, int64_t bottom, const std::string& titles,
                        const std::string& alignWith) override;
  bool FillSquare(const PrintRect& rect, int colour) override;
  void MeasureLegend(const std::string (&row)[kPrintLegendRows], int64_t& textWidth,
                     int64_t& rowHeight) override;
  void DrawLegend(const PrintLegend& legend) override;
  void DrawBackgroundMap(const PrintRect& area, const MapRect& bounds) override;
  int64_t MeasurePlotText(const std::string& text) override;
  void DrawPlotText(int64_t x, int64_t bottom, const std::string& text) override;
  void DrawPlotFrame(const PrintRect& rect) override;
  void DrawPlotLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override;

 private:
  // The printer writes where the destination says again: to the spooler or to its PDF file.
  void RestoreOutput();
  // The document font's measures, and where each TAB-separated field of a line starts.
  const QFontMetricsF& TextMetrics();
  std::vector<qreal> FieldStarts(const QStringList& parts);

  QWidget* frame_;
  PrintDestination& destination_;
  QPainter painter_;
  QPointer<AbortBox> box_;
  QString drawing_;  // the file the document is drawn into
  bool firstPage_ = true;
  std::optional<QFontMetricsF> metrics_;  // of the document's font, measured once
  QElapsedTimer breath_;
};

}  // namespace orvane::ui
