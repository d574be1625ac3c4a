/*
 * Loads the differential-GPS settings into the dialog's fields and, on OK, validates, stores and
 * applies them. Opening never fails, because an unknown stored rate falls back to the default.
 */
#include "controller/gps_diff_settings.h"

#include <string>

#include "base/status_line.h"
#include "controller/accessory_modes.h"
#include "controller/controller_texts.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"

namespace orvane {
namespace {

// Returns the text's position in kGpsDiffBaudRates, so "2400" gives 1, or -1 when it matches no
// entry.
int BaudRateIndex(const std::string& text) {
  for (int i = 0; i < kGpsDiffBaudRateCount; ++i) {
    if (text == kGpsDiffBaudRates[i]) return i;
  }
  return -1;
}

}  // namespace

GpsDiffFields OpenGpsDiffBox() {
  GpsDiffFields fields;
  fields.enabled = ReadSettingInt(keys::kGpsDiff, keys::kEnableGpsDiffMode, 0) != 0;
  const int stored =
      BaudRateIndex(ReadSettingText(keys::kGpsDiff, keys::kBaudRate, kDefaultAccessoryBaudRate));
  fields.baudRate = stored >= 0 ? stored : BaudRateIndex(kDefaultAccessoryBaudRate);
  return fields;
}

bool AcceptGpsDiffBox(const GpsDiffFields& fields) {
  // An out-of-range index is refused before anything is written or confirmed.
  if (fields.baudRate < 0 || fields.baudRate >= kGpsDiffBaudRateCount) return false;
  if (fields.enabled && !ConfirmAccessorySwitch(AccessoryMode::GpsDiff)) return false;
  WriteSetting(keys::kGpsDiff, keys::kBaudRate, kGpsDiffBaudRates[fields.baudRate]);
  WriteSetting(keys::kGpsDiff, keys::kEnableGpsDiffMode, fields.enabled ? "1" : "0");
  // The settings stay stored even when applying fails, so OK still succeeds and only the status
  // line reports it.
  if (!ApplyGpsDiffMode(Confirmation::Given)) StatusMessage("%s", text::kGpsDiffConfigError);
  return true;
}

}  // namespace orvane
