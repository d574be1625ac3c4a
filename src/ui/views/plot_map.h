#pragma once
// The picture of the Plot's map area, kept between paints: a repaint after a record is
// appended draws that record's dot (and the mark over it) instead of every dot again. Any
// other change of what the area shows draws it whole.

#include <QFont>
#include <QImage>
#include <QRect>

#include "views/plot_view.h"

namespace orvane::ui {

class PlotMap {
 public:
  // The next update draws everything (a repaint with erasing).
  void Invalidate() { valid_ = false; }

  // Brings the picture up to the plan and the store. Returns the part of the window whose
  // pixels changed.
  QRect Update(const PlotPaintPlan& plan, const QFont& font);

  // The part of the window the records not yet drawn will cover, when the picture can take
  // them as they are; else the whole area.
  QRect PendingArea(const PlotPaintPlan& plan) const;

  const QImage& Image() const { return image_; }
  int DrawnRecords() const { return drawn_; }
  QRect Area() const { return area_; }

 private:
  // What the picture was drawn for; a picture of another view is drawn anew.
  struct Key {
    PlotFrame frame;
    int32_t channel;
    int32_t dotSize;
    float powerBreak[3];
    const float* lookup[4];
    Rgb colour[5];
    PlotMessage message;
    bool dots;
    bool currentPosition;
    PixelRect currentSquare;
    bool mark;
    int32_t markX;
    int32_t markY;
    bool operator==(const Key&) const = default;
  };
  static Key KeyOf(const PlotPaintPlan& plan);
  bool Extends(const PlotPaintPlan& plan) const;

  void DrawAll(const PlotPaintPlan& plan, const QFont& font);
  QRect DrawRecords(const PlotPaintPlan& plan, int from, int to);
  void DrawMark(const PlotPaintPlan& plan);

  QImage image_;
  QRect area_;
  Key key_{};
  int drawn_ = 0;  // records drawn, from the first
  bool valid_ = false;
};

}  // namespace orvane::ui
