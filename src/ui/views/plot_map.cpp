/*
 * Keeps the plot area as an image between paints and grows it record by record. Update compares
 * the plan's Key with the one the image was drawn for. When they match, the image is valid and the
 * store has not shrunk, so only records from drawn_ onward are written into it. Otherwise DrawAll
 * lays down the background or white, the message, the current-position square, every record and
 * the mark. PendingArea runs the same test, so the window can ask Qt to repaint just the squares
 * the next Update will touch; Invalidate forces the full path.
 */
#include "ui/views/plot_map.h"

#include <QPainter>
#include <algorithm>

#include "data/survey.h"
#include "map/background_map.h"
#include "ui/views/plot_background.h"
#include "ui/views/view_drawing.h"
#include "views/plot_texts.h"
#include "views/view_state.h"

namespace orvane::ui {
namespace {

// Colour of the dotted cross that DrawMark draws over the dots.
const Rgb kMarkColour{192, 0, 0};
constexpr int kFewRecords = 64;  // below this many new records the changed part is worth finding

// Gives the text centred in the area; None gives nullptr, which DrawAll takes as no text at all.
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

// Copies every plan field that decides the pixels, so equal Keys mean the same picture. Starting
// from Key{} leaves currentSquare zeroed while the current position is hidden, so a moving square
// that is not shown does not force a full redraw. The lookup entries are compared as addresses,
// not as the tables they point to.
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

// True when appending is enough: a valid image, dots shown, an equal Key, and at least as many
// records as were drawn. A store that went from 12 drawn records to 10 fails this and gets
// DrawAll.
bool PlotMap::Extends(const PlotPaintPlan& plan) const {
  return valid_ && plan.dots && KeyOf(plan) == key_ && gSurvey.records.count >= drawn_;
}

// When Update will redraw everything, this returns the whole area. Otherwise it returns the union
// of the squares of records drawn_ to count-1, found with the same RecordDotSquares call
// DrawRecords makes. With no new record it is an empty rect.
QRect PlotMap::PendingArea(const PlotPaintPlan& plan) const {
  const RecordStore& records = gSurvey.records;
  if (!Extends(plan)) return ToQRect(gViews.plot.layout.area);
  QRect pending;
  PlotSquare squares[4];
  for (int i = drawn_; i < records.count; ++i) {
    const uint8_t raw[4] = {records.reading[0][i], records.reading[1][i], records.reading[2][i],
                            records.reading[3][i]};
    // squares holds up to four squares per record; n tells how many this record fills.
    const int n = RecordDotSquares(plan.plan, records.latitude[i], records.longitude[i], raw, squares);
    for (int k = 0; k < n; ++k) pending |= ToQRect(squares[k].rect);
  }
  return pending;
}

// The appending path returns only the new squares, or an empty rect when no record is new; the
// full path returns the whole area. The mark is drawn again after new dots because they may cover
// it.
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

// Stores the new Key and restarts drawn_ at zero before any drawing. The image is only reallocated
// when the area's size changes.
void PlotMap::DrawAll(const PlotPaintPlan& plan, const QFont& font) {
  const PixelRect& area = gViews.plot.layout.area;
  area_ = ToQRect(area);
  key_ = KeyOf(plan);
  valid_ = true;
  drawn_ = 0;
  if (image_.size() != area_.size()) image_ = QImage(area_.size(), QImage::Format_RGB32);
  if (image_.isNull()) return;
  // With dots and a background map on, the image is replaced by the shared background's layer for
  // this frame instead of white.
  if (plan.dots && BackgroundMapDrawn()) {
    image_ = SharedBackground().Layer(plan.plan.frame);
  } else {
    image_.fill(Qt::white);
  }
  QPainter painter(&image_);
  // Plan rectangles are in window coordinates; shifting by the area's top-left puts them on the
  // image, whose origin is that corner.
  painter.translate(-area_.topLeft());
  if (const char* message = MessageText(plan.message)) {
    painter.setFont(font);
    DrawTextCentredAbove(painter, QString::fromUtf8(message), area.left + area.Width() / 2,
                         area.top + area.Height() / 2, area_, QRect());
  }
  if (!plan.dots) return;
  // The current-position square, in colour slot 4, goes under the records drawn next.
  if (plan.currentPosition) painter.fillRect(ToQRect(plan.currentSquare.rect), ToQColor(plan.colour[4]));
  // The painter is finished with the image before DrawRecords writes its pixel rows directly.
  painter.end();
  DrawRecords(plan, 0, gSurvey.records.count);
  DrawMark(plan);
}

QRect PlotMap::DrawRecords(const PlotPaintPlan& plan, int from, int to) {
  drawn_ = to;
  if (image_.isNull()) return {};
  // Thousands of small squares: written straight into the picture's rows, which is many
  // times quicker than a painter's fill per square. Each square lies inside the plot area,
  // which the picture covers; the bounds are kept all the same.
  QRgb colours[5];
  for (int k = 0; k < 5; ++k) colours[k] = ToQColor(plan.colour[k]).rgb();
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  const int width = image_.width(), height = image_.height();
  const QPoint origin = area_.topLeft();
  const RecordStore& records = gSurvey.records;
  QRect changed;
  PlotSquare squares[4];
  for (int i = from; i < to; ++i) {
    const uint8_t raw[4] = {records.reading[0][i], records.reading[1][i], records.reading[2][i],
                            records.reading[3][i]};
    const int n = RecordDotSquares(plan.plan, records.latitude[i], records.longitude[i], raw, squares);
    for (int k = 0; k < n; ++k) {
      const PixelRect& r = squares[k].rect;
      // Shifts each square into image coordinates and clips it to the image, right and bottom
      // exclusive. With origin x 3, a square from 5 to 9 fills columns 2 to 5.
      const int left = std::max(r.left - origin.x(), 0), right = std::min(r.right - origin.x(), width);
      const int top = std::max(r.top - origin.y(), 0), bottom = std::min(r.bottom - origin.y(), height);
      const QRgb colour = colours[squares[k].colour];
      for (int y = top; y < bottom; ++y) {
        // Each row is taken as QRgb values, one 32-bit value per pixel in Format_RGB32.
        std::fill(reinterpret_cast<QRgb*>(bits + y * stride) + left,
                  reinterpret_cast<QRgb*>(bits + y * stride) + right, colour);
      }
      // Only small batches collect the union of their squares, in window coordinates.
      if (to - from < kFewRecords) changed |= ToQRect(r);
    }
  }
  // For example, 10 new records return the union of their squares, while 64 or more return the
  // whole area.
  return to - from < kFewRecords ? changed : area_;
}

// Draws a vertical dotted line at markX and a horizontal one at markY. Each runs to the last row
// or column inside the frame's area.
void PlotMap::DrawMark(const PlotPaintPlan& plan) {
  if (!plan.mark || image_.isNull()) return;
  const PixelRect& area = plan.plan.frame.area;
  QPainter painter(&image_);
  painter.translate(-area_.topLeft());
  DrawDottedRun(painter, {plan.markX, area.top, plan.markX, area.bottom - 1, kMarkColour});
  DrawDottedRun(painter, {area.left, plan.markY, area.right - 1, plan.markY, kMarkColour});
}

}  // namespace orvane::ui
