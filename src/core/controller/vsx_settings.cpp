/*
 * Backs the VSX3300 dialog: fills its fields from the state word, the settings file and the
 * accessory globals, steps the three numeric edits within their ranges, and validates the typed
 * text before acting. The count is read before the initial channel because the clamped count is
 * the initial channel's upper bound. A refusal shows a stop box on the active dialog and returns
 * false. Accept writes settings and globals only after every check and the accessory-switch
 * confirmation pass, and then reapplies VSX mode.
 */
#include "controller/vsx_settings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "base/shell.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "base/typed_text.h"
#include "controller/accessory_modes.h"
#include "controller/command_set.h"
#include "controller/controller_texts.h"
#include "controller/link.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"

namespace orvane {
namespace {

constexpr int kMaxChannels = 99;
constexpr int kRfChannels = 4;

// %02d pads 1 to "01"; larger values print wider and still fit the buffer.
std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// What the arrows step from: the number in the edit, or 0 when it holds none.
int NumberOrZero(const std::string& text) {
  int64_t value = 0;
  if (ReadTypedInteger(text, value) != TypedNumber::Number) return 0;
  // Clamps the 64-bit value into the int range before the cast.
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Refuse(const char* message) {
  GetShell().ShowMessage(Owner::ActiveDialog, message, Icon::Stop, Buttons::Ok);
  return false;
}

struct VsxValues {
  int channelCount;
  int initialChannel;
  // The field is 1-based as typed, while gAccessory.vsxInputChannel holds it 0-based.
  int inputChannel;  // 1-based
};

// Numbers outside the range of the count and the RF channel are brought into it, as the
// arrows would; an initial channel outside 1 to the count is refused, since no input
// could be selected with it.
bool ReadCount(const VsxFields& fields, int& count) {
  int64_t value = 0;
  if (ReadTypedInteger(fields.channelCount, value) != TypedNumber::Number)
    return Refuse(text::kInvalidChannelCount);
  // For example, 150 becomes 99 and 0 becomes 1 instead of being refused.
  count = static_cast<int>(std::clamp<int64_t>(value, 1, kMaxChannels));
  return true;
}

bool ReadInitial(const VsxFields& fields, int count, int& initial) {
  int64_t value = 0;
  // Unlike the count, an out-of-range initial channel is refused: with a count of 8, a typed 9
  // shows the message formatted with 8.
  if (ReadTypedInteger(fields.initialChannel, value) != TypedNumber::Number || value < 1 || value > count) {
    char message[128];
    std::snprintf(message, sizeof message, text::kInvalidInitialChannel, count);
    return Refuse(message);
  }
  initial = static_cast<int>(value);
  return true;
}

bool ReadValues(const VsxFields& fields, VsxValues& values) {
  if (!ReadCount(fields, values.channelCount)) return false;
  if (!ReadInitial(fields, values.channelCount, values.initialChannel)) return false;
  int64_t input = 0;
  if (ReadTypedInteger(fields.inputChannel, input) != TypedNumber::Number)
    return Refuse(text::kInvalidVsxChannel);
  // For example, 7 becomes 4 and 0 becomes 1.
  values.inputChannel = static_cast<int>(std::clamp<int64_t>(input, 1, kRfChannels));
  return true;
}

}  // namespace

VsxFields OpenVsxBox() {
  VsxFields fields;
  fields.enabled = TestState(STATE_VSX_MODE);
  // When the setting is absent, the initial channel defaults to 1.
  fields.initialChannel = TwoDigits(ReadSettingInt(keys::kVsx3300, keys::kInitialChannel, 1));
  fields.channelCount = TwoDigits(gAccessory.vsxChannelCount);
  fields.increment = TestState(STATE_VSX_INCREMENT);
  fields.inputChannel = std::to_string(gAccessory.vsxInputChannel + 1);
  return fields;
}

void StepInitialChannel(VsxFields& fields, int step) {
  // The ceiling is the count edit as it stands, clamped to 1..99: with count "08", initial "08"
  // and a step of +1, 9 is clamped back to 8.
  const int highest = std::clamp(NumberOrZero(fields.channelCount), 1, kMaxChannels);
  const int initial = NumberOrZero(fields.initialChannel) + step;
  fields.initialChannel = TwoDigits(std::clamp(initial, 1, highest));
}

void StepChannelCount(VsxFields& fields, int step) {
  // The count cannot drop below the typed initial channel: initial "05", count "05" and a step of
  // -1 give 4, which is clamped back to 5.
  const int lowest = std::clamp(NumberOrZero(fields.initialChannel), 1, kMaxChannels);
  const int count = NumberOrZero(fields.channelCount) + step;
  fields.channelCount = TwoDigits(std::clamp(count, lowest, kMaxChannels));
}

void StepInputChannel(VsxFields& fields, int step) {
  // An empty or non-numeric edit steps from 0, so up gives 1.
  fields.inputChannel = std::to_string(std::clamp(NumberOrZero(fields.inputChannel) + step, 1, kRfChannels));
}

bool SetVsxChannelNow(const VsxFields& fields) {
  if (!fields.enabled) return false;
  int count = 0;
  int channel = 0;
  // Only the count and the initial channel are checked; the RF channel plays no part in selecting
  // an input.
  if (!ReadCount(fields, count) || !ReadInitial(fields, count, channel)) return false;
  if (!SendCommand(cmd::VsxSelectChannel(channel).c_str())) {
    StatusMessage("%s", text::kVsxChannelNotSet);
    return false;
  }
  StatusMessage(text::kVsxChannelSet, channel);
  return true;
}

bool AcceptVsxBox(const VsxFields& fields) {
  VsxValues values{};
  if (!ReadValues(fields, values)) return false;
  // This is refused only when enabling, so VSX can still be turned off while a distance interval
  // is set.
  if (fields.enabled && TestState(STATE_DISTANCE_INTERVAL)) {
    GetShell().ShowMessage(Owner::ActiveDialog, text::kVsxWithDistanceInterval, Icon::Exclamation,
                           Buttons::Ok);
    return false;
  }
  // Declining the switch returns before anything is written.
  if (fields.enabled && !ConfirmAccessorySwitch(AccessoryMode::Vsx3300)) return false;

  // Every check has passed at this point, so all the fields are committed together.
  WriteSetting(keys::kVsx3300, keys::kEnableVsxMode, fields.enabled ? "1" : "0");
  WriteSettingInt(keys::kVsx3300, keys::kInitialChannel, values.initialChannel);
  gAccessory.vsxChannelCount = values.channelCount;
  WriteSettingInt(keys::kVsx3300, keys::kNumberOfChannels, values.channelCount);
  WriteSetting(keys::kVsx3300, keys::kIncrementChannel, fields.increment ? "1" : "0");
  SetStateIf(STATE_VSX_INCREMENT, fields.increment);
  gAccessory.vsxInputChannel = values.inputChannel - 1;
  WriteSettingInt(keys::kVsx3300, keys::kInputChannel, values.inputChannel);

  // A failed apply keeps the stored settings and still returns true; the status line reports the
  // error.
  if (!ApplyVsxMode(Confirmation::Given)) StatusMessage("%s", text::kVsxConfigError);
  // The Listing shows the input number after the reading of the channel just chosen.
  GetShell().RequestRepaint(View::Listing, Area::Whole, true);
  return true;
}

}  // namespace orvane
