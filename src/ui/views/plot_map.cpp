#include "ui/views/plot_map.h"

#include <QPainter>

#include "data/survey.h"
#include "ui/views/view_drawing.h"
#include "views/plot_texts.h"
#include "views/view_state.h"

namespace orvane::ui {
namespace {

const Rgb kMarkColour{192, 0, 0};

const char* MessageText(PlotMessage message) {
  switch (message) {
    case PlotMessage::NoData:
      return text::kNoData;
    case PlotMessage::Suspended:
      return text::kDisplaySuspended;
    case PlotMessage::None:
      break;
  }
  return nullptr;
}

}  // namespace

PlotMap::Key PlotMap::KeyOf(const PlotPaintPlan& plan) {
  Key key{};
  key.frame = plan.plan.frame;
  key.channel = plan.plan.channel;
  key.dotSize = plan.plan.dotSize;
  std::copy(std::begin(plan.plan.powerBreak), std::end(plan.plan.powerBreak), key.powerBreak);
  std::copy(std::begin(plan.plan.lookup), std::end(plan.plan.lookup), key.lookup);
  std::copy(std::begin(plan.colour), std::end(plan.colour), key.colour);
  key.message = plan.message;
  key.dots = plan.dots;
  key.currentPosition = plan.currentPosition;
  if (plan.currentPosition) key.currentSquare = plan.currentSquare.rect;
  key.mark = plan.mark;
  key.markX = plan.markX;
  key.markY = plan.markY;
  return key;
}

bool PlotMap::Extends(const PlotPaintPlan& plan) const {
  return valid_ && plan.dots && KeyOf(plan) == key_ && gSurvey.records.count >= drawn_;
}

QRect PlotMap::PendingArea(const PlotPaintPlan& plan) const {
  const RecordStore& records = gSurvey.records;
  if (!Extends(plan)) return ToQRect(gViews.plot.layout.area);
  QRect pending;
  PlotSquare squares[4];
  for (int i = drawn_; i < records.count; ++i) {
    const uint8_t raw[4] = {records.reading[0][i], records.reading[1][i], records.reading[2][i],
                            records.reading[3][i]};
    const int n = RecordDotSquares(plan.plan, records.latitude[i], records.longitude[i], raw, squares);
    for (int k = 0; k < n; ++k) pending |= ToQRect(squares[k].rect);
  }
  return pending;
}

QRect PlotMap::Update(const PlotPaintPlan& plan, const QFont& font) {
  if (Extends(plan)) {
    if (gSurvey.records.count == drawn_) return {};
    const QRect changed = DrawRecords(plan, drawn_, gSurvey.records.count);
    DrawMark(plan);
    return changed;
  }
  DrawAll(plan, font);
  return area_;
}

void PlotMap::DrawAll(const PlotPaintPlan& plan, const QFont& font) {
  const PixelRect& area = gViews.plot.layout.area;
  area_ = ToQRect(area);
  key_ = KeyOf(plan);
  valid_ = true;
  drawn_ = 0;
  if (image_.size() != area_.size()) image_ = QImage(area_.size(), QImage::Format_RGB32);
  if (image_.isNull()) return;
  image_.fill(Qt::white);
  QPainter painter(&image_);
  painter.translate(-area_.topLeft());
  if (const char* message = MessageText(plan.message)) {
    painter.setFont(font);
    DrawTextCentredAbove(painter, QString::fromUtf8(message), area.left + area.Width() / 2,
                         area.top + area.Height() / 2, area_, QRect());
  }
  if (!plan.dots) return;
  if (plan.currentPosition) painter.fillRect(ToQRect(plan.currentSquare.rect), ToQColor(plan.colour[4]));
  painter.end();
  DrawRecords(plan, 0, gSurvey.records.count);
  DrawMark(plan);
}

QRect PlotMap::DrawRecords(const PlotPaintPlan& plan, int from, int to) {
  drawn_ = to;
  if (image_.isNull()) return {};
  QPainter painter(&image_);
  painter.translate(-area_.topLeft());
  QColor colours[5];
  for (int k = 0; k < 5; ++k) colours[k] = ToQColor(plan.colour[k]);
  const RecordStore& records = gSurvey.records;
  QRect changed;
  PlotSquare squares[4];
  for (int i = from; i < to; ++i) {
    const uint8_t raw[4] = {records.reading[0][i], records.reading[1][i], records.reading[2][i],
                            records.reading[3][i]};
    const int n = RecordDotSquares(plan.plan, records.latitude[i], records.longitude[i], raw, squares);
    for (int k = 0; k < n; ++k) {
      const QRect rect = ToQRect(squares[k].rect);
      painter.fillRect(rect, colours[squares[k].colour]);
      changed |= rect;
    }
  }
  return changed;
}

void PlotMap::DrawMark(const PlotPaintPlan& plan) {
  if (!plan.mark || image_.isNull()) return;
  const PixelRect& area = plan.plan.frame.area;
  QPainter painter(&image_);
  painter.translate(-area_.topLeft());
  DrawDottedRun(painter, {plan.markX, area.top, plan.markX, area.bottom - 1, kMarkColour});
  DrawDottedRun(painter, {area.left, plan.markY, area.right - 1, plan.markY, kMarkColour});
}

}  // namespace orvane::ui
