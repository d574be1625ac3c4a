#pragma once
// The Listing window (class Orvane_Listing): one line per record, with a vertical
// scroll bar.

#include <QAbstractScrollArea>

#include "app/shell.h"

namespace orvane::ui {

class ListingWindow final : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit ListingWindow(QWidget* parent = nullptr);

  void Repaint(Area area, bool erase);
  void ReloadFont();  // frame request 4
};

}  // namespace orvane::ui
