/*
 * Draws the Chart view: axes, labels and a curve of kHistogramBins points, a readout box and four
 * channel buttons. The core decides the layout and the content through the Chart functions and
 * gViews.chart. The constructor places the buttons where the core says and lays out once. Resizing
 * and font reloads run Relayout again before repainting. paintEvent draws the plan the core fills
 * in, and pointer moves repaint only the readout box.
 */
#include "ui/views/chart_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "base/busy.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "ui/app/window_classes.h"
#include "ui/views/view_button.h"
#include "ui/views/view_drawing.h"
#include "views/plot_texts.h"
#include "views/view_buttons.h"
#include "views/view_state.h"

namespace orvane::ui {
namespace {

// Button ids count up from here, one per channel, so subtracting it gives the channel index: id
// 4103 is channel 2.
constexpr int kFirstButtonId = 4101;
constexpr const char* kButtonTexts[kChartButtonCount] = {"Ch1", "Ch2", "Ch3", "Ch4"};
const QColor kCurveColour(0, 0, 192);
const Rgb kMarkColour{192, 0, 0};

// The look is asked of the core at each call, so Refresh shows whichever channel the core now
// holds as chosen.
ButtonLook LookOf(const ViewButton& button) {
  return ChartButtonLook(button.Id() - kFirstButtonId, ChartButtonFacts());
}

// A label's rectangle from its anchor: its left or right edge on x, its top or bottom on y.
void DrawLabel(QPainter& painter, const ChartLabel& label) {
  const QFontMetrics metrics = painter.fontMetrics();
  const QString text = QString::fromStdString(label.text);
  const int width = metrics.horizontalAdvance(text);
  // A label is anchored at its right or bottom edge when flagged. For a 40-pixel-wide
  // right-aligned label at x 200, the text starts at 160.
  const int x = label.rightAligned ? label.x - width : label.x;
  const int top = label.bottomAligned ? label.y - metrics.height() : label.y;
  // drawText takes a baseline, so the ascent is added to the label's top.
  painter.drawText(x, top + metrics.ascent(), text);
}

}  // namespace

ChartWindow::ChartWindow(QWidget* parent) : ViewWindow({kChartClass, keys::kChart, false, false}, parent) {
  BusyGuard busy;
  // Tracking delivers moves with no button held, so the readout follows the bare pointer.
  viewport()->setMouseTracking(true);
  ChartClearLabel();
  for (int k = 0; k < kChartButtonCount; ++k) {
    auto* button = new ViewButton(kFirstButtonId + k, kButtonTexts[k], LookOf, viewport());
    const PixelRect place = ChartButtonRect(k);
    button->move(place.left, place.top);
    buttons_[k] = button;
    // pressed fires on mouse down. The buttons are refreshed only when the core accepts the
    // channel.
    connect(button, &QAbstractButton::pressed, this, [this, k] {
      if (!ChartChooseChannel(k)) return;
      RefreshButtons();
    });
  }
  Relayout();
}

ViewButton* ChartWindow::Button(int id) const {
  const int k = id - kFirstButtonId;
  // Any id outside the four buttons gives nullptr.
  return k >= 0 && k < kChartButtonCount ? buttons_[k] : nullptr;
}

void ChartWindow::Relayout() {
  // The room for the labels is measured in the window's default font; a chart font larger
  // than that would have its labels cut off, so the larger of the two decides.
  const QFontMetrics standard(QApplication::font());
  const QFontMetrics chart(font());
  const QString widest = QString::fromUtf8(text::kChartWidestNumber);
  const QSize client = viewport()->size();
  // The label room is the width and height of the widest number in the larger of the two fonts.
  // The last argument is the chart font's own height.
  ChartSetLayout({0, 0, client.width(), client.height()},
                 std::max(standard.horizontalAdvance(widest), chart.horizontalAdvance(widest)),
                 std::max(standard.height(), chart.height()), chart.height());
}

void ChartWindow::RefreshButtons() {
  for (ViewButton* button : buttons_) button->Refresh();
}

// Both arguments are ignored: the whole viewport is repainted and every button refreshed.
void ChartWindow::Repaint(Area, bool) {
  viewport()->update();
  RefreshButtons();
}

void ChartWindow::ReloadFont() {
  ViewWindow::ReloadFont();
  Relayout();
  viewport()->update();
}

void ChartWindow::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setFont(font());
  const ChartLayoutRects& layout = gViews.chart.layout;
  DrawButtonStrip(painter, layout.strip);
  DrawTextBox(painter, layout.textBox, QString::fromUtf8(ChartLabelText()));

  static ChartPaintPlan plan;  // 2 KB of curve; painting is the user-interface thread's
  ChartBeginPaint(plan);
  const PixelRect& graph = layout.graph;
  // With no data only the centred notice is drawn, and the axes, labels, curve and mark are
  // skipped.
  if (!plan.hasData) {
    DrawTextCentredAbove(painter, QString::fromUtf8(text::kNoData), graph.left + graph.Width() / 2,
                         graph.top + graph.Height() / 2, ToQRect(graph), QRect());
    return;
  }
  for (const PixelRun& run : plan.axes) DrawRun(painter, run);
  // The clip and pen set for the labels are undone by restore, so the curve and mark are not
  // clipped to the label area.
  painter.save();
  painter.setClipRect(ToQRect(layout.area));
  painter.setPen(Qt::black);
  for (const ChartLabel& label : plan.labels) DrawLabel(painter, label);
  painter.restore();
  QPoint curve[kHistogramBins];
  for (int i = 0; i < kHistogramBins; ++i) curve[i] = QPoint(plan.curve[i].x, plan.curve[i].y);
  // Width 0 is Qt's cosmetic pen, one pixel wide at any scale.
  painter.setPen(QPen(kCurveColour, 0));
  painter.drawPolyline(curve, kHistogramBins);
  // The mark is a dotted vertical line through the graph's full height at plan.markX.
  if (plan.mark) DrawDottedRun(painter, {plan.markX, graph.top, plan.markX, graph.bottom, kMarkColour});
}

void ChartWindow::resizeEvent(QResizeEvent* event) {
  ViewWindow::resizeEvent(event);
  // The layout follows the new viewport size before the repaint is asked for.
  Relayout();
  viewport()->update();
}

void ChartWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Only the readout box is repainted, and only when the core reports that the move changed it.
  if (ChartPointerMoved(at.x(), at.y())) viewport()->update(ToQRect(gViews.chart.layout.textBox));
}

}  // namespace orvane::ui
