/*
 * Brings the three display-format settings to the choices the dialogs offer, and reads or writes
 * them as integer keys of a named settings section.
 */
#include "data/display_format.h"

#include "data/settings_file.h"
#include "data/settings_keys.h"

namespace orvane {

DisplayFormat OfferedDisplayFormat(const DisplayFormat& held) {
  DisplayFormat offered{};
  // For example 5, 0 and 2 come back as 1 ("Deg"), 1 ("North/South") and 0.
  offered.latLong = held.latLong >= 2 && held.latLong <= 4 ? held.latLong : 1;
  offered.sign = held.sign == 2 ? 2 : 1;
  const int places = held.decimalPlaces;
  offered.decimalPlaces = places == -1 || places == 1 || places == 3 ? places : 0;
  return offered;
}

DisplayFormat ReadDisplayFormat(const char* section, const DisplayFormat& unset) {
  // The fields follow the struct order: latLong, sign, decimalPlaces.
  return {ReadSettingInt(section, keys::kLatLong, unset.latLong),
          ReadSettingInt(section, keys::kSign, unset.sign),
          ReadSettingInt(section, keys::kDecimalPlaces, unset.decimalPlaces)};
}

void WriteDisplayFormat(const char* section, const DisplayFormat& format) {
  WriteSettingInt(section, keys::kLatLong, format.latLong);
  WriteSettingInt(section, keys::kSign, format.sign);
  WriteSettingInt(section, keys::kDecimalPlaces, format.decimalPlaces);
}

}  // namespace orvane
