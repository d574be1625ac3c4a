#include "app/display_settings.h"

#include "base/shell.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "views/view_state.h"

namespace orvane {

DisplayFormat OfferedDisplayFormat(const DisplayFormat& held) {
  DisplayFormat offered{};
  offered.latLong = held.latLong >= 2 && held.latLong <= 4 ? held.latLong : 1;
  offered.sign = held.sign == 2 ? 2 : 1;
  const int places = held.decimalPlaces;
  offered.decimalPlaces = places == -1 || places == 1 || places == 3 ? places : 0;
  return offered;
}

void ApplyDisplaySettings(const DisplayFormat& chosen) {
  gViews.format = OfferedDisplayFormat(chosen);
  WriteSettingInt(keys::kListing, keys::kLatLong, gViews.format.latLong);
  WriteSettingInt(keys::kListing, keys::kSign, gViews.format.sign);
  WriteSettingInt(keys::kListing, keys::kDecimalPlaces, gViews.format.decimalPlaces);
  for (View view : {View::Listing, View::Plot, View::Chart})
    GetShell().RequestRepaint(view, Area::Whole, true);
}

}  // namespace orvane
