#pragma once
// The Listing window (class Orvane_Listing): one line per record, with a vertical
// scroll bar.

#include "ui/views/view_window.h"

namespace orvane::ui {

class ListingWindow final : public ViewWindow {
  Q_OBJECT

 public:
  explicit ListingWindow(QWidget* parent = nullptr);
};

}  // namespace orvane::ui
