#include "ui/views/listing_window.h"

#include "data/settings_keys.h"
#include "ui/app/window_classes.h"
#include "ui/views/view_font.h"

namespace orvane::ui {

ListingWindow::ListingWindow(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName(kListingClass);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette palette = viewport()->palette();
  palette.setColor(QPalette::Base, Qt::white);
  viewport()->setPalette(palette);
  viewport()->setAutoFillBackground(true);
  ReloadFont();
}

void ListingWindow::Repaint(Area, bool) { viewport()->update(); }

void ListingWindow::ReloadFont() {
  setFont(ReadViewFont(keys::kListing));
  viewport()->update();
}

}  // namespace orvane::ui
