#include "ui/views/listing_window.h"

#include "data/settings_keys.h"
#include "ui/app/window_classes.h"

namespace orvane::ui {

ListingWindow::ListingWindow(QWidget* parent)
    : ViewWindow({kListingClass, keys::kListing, true, false}, parent) {}

}  // namespace orvane::ui
