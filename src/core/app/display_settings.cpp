/*
 * The format kept and written is what OfferedDisplayFormat makes of the choice, not the choice
 * itself, and the views redraw with that same value.
 */
#include "app/display_settings.h"

#include "base/shell.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "views/view_state.h"

namespace orvane {

void ApplyDisplaySettings(const DisplayFormat& chosen) {
  gViews.format = OfferedDisplayFormat(chosen);
  WriteDisplayFormat(keys::kListing, gViews.format);
  for (View view : {View::Listing, View::Plot, View::Chart})
    GetShell().RequestRepaint(view, Area::Whole, true);
}

}  // namespace orvane
