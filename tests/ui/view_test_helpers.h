#pragma once
// Helpers of the view tests: a view window of the frame with a drawing area of a chosen
// size, what its pixels show, and the texts it draws.

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QPaintEngine>
#include <QStringList>

#include "ui/app/frame_window.h"
#include "views/pixel_run.h"

namespace orvane::test {

// Resizes the frame's child of that kind until its drawing area is `size`, and lets the
// posted repaint requests and the title run.
template <typename Window>
Window* ViewSized(ui::FrameWindow* frame, View kind, QSize size) {
  QMdiSubWindow* child = frame->Child(kind);
  if (!child) child = frame->OpenChild(kind);
  auto* window = qobject_cast<Window*>(child->widget());
  for (int tries = 0; tries < 3 && window->viewport()->size() != size; ++tries) {
    child->resize(child->size() + size - window->viewport()->size());
    QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
  return window;
}

// The drawing area as the window paints it now.
inline QImage Drawn(QAbstractScrollArea* window) {
  QCoreApplication::processEvents();
  return window->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QColor Colour(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// A device that draws nothing and keeps every text drawn on it, as the painter hands it
// over: what a window says, whatever font it is drawn in.
class TextRecorder final : public QPaintDevice {
 public:
  explicit TextRecorder(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  QStringList Texts() const { return engine_.texts; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return size_.width();
      case PdmHeight:
        return size_.height();
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmWidthMM:
        return size_.width() * 254 / 960;
      case PdmHeightMM:
        return size_.height() * 254 / 960;
      case PdmNumColors:
        return 256;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      default:
        return QPaintDevice::metric(metric);  // the scaled ratio, from the ratio
    }
  }

 private:
  struct Engine final : QPaintEngine {
    Engine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return User; }
    QStringList texts;
  };
  mutable Engine engine_;
  QSize size_;
};

// The texts a widget draws when it paints itself whole, run together in the order drawn
// (a text in two fonts comes in two pieces).
inline QString DrawnTexts(QWidget* widget) {
  TextRecorder recorder(widget->size());
  widget->render(&recorder);
  return recorder.Texts().join(QString());
}

}  // namespace orvane::test
