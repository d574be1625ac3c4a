/*
 * Loads the AR3000A dialog's fields from the settings file and, on OK, checks them, writes them
 * back and applies the mode. OpenAr3000aBox turns the stored mode and baud-rate text into indexes
 * into the header's tables, falling back to defaults. AcceptAr3000aBox checks in a fixed order:
 * index ranges, then each trimmed frequency, then the length of the assembled "AC" body, then the
 * accessory-switch confirmation. It writes nothing until every check passes, and only after
 * writing does it call ApplyAr3000aMode.
 */
#include "controller/ar3000a_settings.h"

#include <strings.h>
#include <cstdint>
#include <cstdio>

#include "base/shell.h"
#include "base/status_line.h"
#include "base/typed_text.h"
#include "controller/accessory_modes.h"
#include "controller/command_set.h"
#include "controller/controller_texts.h"
#include "controller/frame_codec.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"

namespace orvane {
namespace {

// Six decimal places turn typed MHz into whole Hz, so "0.1" reads as 100000.
constexpr int kHzPlaces = 6;  // MHz to Hz
// These Hz bounds match the header's kAr3000aLowestMHz and kAr3000aHighestMHz strings; IsFrequency
// compares against these numbers, not against the strings.
constexpr int64_t kLowestHz = 100000;
constexpr int64_t kHighestHz = 2036000000;

// Case-insensitive linear lookup that returns the first matching index, or fallback when nothing
// matches. For example, "usb" gives 4 in kAr3000aModes.
int IndexOf(const std::string& text, const char* const* entries, int count, int fallback) {
  for (int i = 0; i < count; ++i) {
    if (strcasecmp(text.c_str(), entries[i]) == 0) return i;
  }
  return fallback;
}

// Gives the index of kAr3000aDefaultMode, or 0 if that default is not an entry; it is the fallback
// for an unknown stored mode.
int DefaultModeIndex() { return IndexOf(kAr3000aDefaultMode, kAr3000aModes, kAr3000aModeCount, 0); }

// Strips only spaces and tabs at both ends; text made only of them becomes empty, which
// IsFrequency refuses.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Digits with at most one point, no sign: the receiver reads the text as it stands.
bool IsFrequency(const std::string& text) {
  // The length limit matches the edit's field size, so over-long text is refused before any
  // parsing.
  if (text.empty() || text.size() > kFrequencyFieldSize) return false;
  // Signs, spaces, commas and exponents are refused here; what is left must still read as a
  // Number.
  if (text.find_first_not_of("0123456789.") != std::string::npos) return false;
  int64_t hz = 0;
  if (ReadTypedDecimal(text, kHzPlaces, hz) != TypedNumber::Number) return false;
  // The bounds are inclusive: "0.1" and "2036" pass, while "2036.000001" fails.
  return hz >= kLowestHz && hz <= kHighestHz;
}

// Shows a stop message over the active dialog and returns false, so a caller can write return
// Refuse(...).
bool Refuse(const std::string& message) {
  GetShell().ShowMessage(Owner::ActiveDialog, message, Icon::Stop, Buttons::Ok);
  return false;
}

// Stops at the first bad channel, so only one message appears; the channel number shown is c + 1.
bool CheckFrequencies(const std::string (&frequency)[4]) {
  for (int c = 0; c < 4; ++c) {
    if (IsFrequency(frequency[c])) continue;
    char message[160];
    std::snprintf(message, sizeof message, text::kInvalidFrequency, c + 1, kAr3000aLowestMHz,
                  kAr3000aHighestMHz);
    return Refuse(message);
  }
  return true;
}

// Each frequency may be a valid number while the four together do not fit one frame;
// such a body would never be sent, so the dialog says how much must go.
bool CheckBodyFits(const Ar3000aFields& fields, const std::string (&frequency)[4]) {
  // Built from the trimmed frequencies, the same text that would be stored and sent, so the
  // measured length is exact.
  cmd::Ar3000aChannel channels[4];
  for (int c = 0; c < 4; ++c)
    channels[c] = {fields.attenuator[c], frequency[c], kAr3000aModes[fields.mode[c]]};
  const std::string body = cmd::Ar3000aChannels(channels, kAr3000aBaudRates[fields.baudRate]);
  // With kMaxBodyLength at 122, a 130-character body gives an excess of 8.
  const int excess = static_cast<int>(body.size()) - kMaxBodyLength;
  if (excess <= 0) return true;
  char message[200];
  std::snprintf(message, sizeof message, text::kAr3000aTooLong, excess);
  return Refuse(message);
}

// Guards the indexes before any table lookup. Unlike the other checks, a failure here returns
// false without a message.
bool EntriesValid(const Ar3000aFields& fields) {
  if (fields.baudRate < 0 || fields.baudRate >= kAr3000aBaudRateCount) return false;
  for (int mode : fields.mode) {
    if (mode < 0 || mode >= kAr3000aModeCount) return false;
  }
  return true;
}

}  // namespace

Ar3000aFields OpenAr3000aBox() {
  Ar3000aFields fields;
  fields.enabled = ReadSettingInt(keys::kAr3000a, keys::kEnableAr3000aMode, 0) != 0;
  for (int c = 0; c < 4; ++c) {
    fields.frequency[c] = ReadSettingText(keys::kAr3000a, keys::kArFreq[c], kAr3000aDefaultFrequency[c]);
    const std::string mode = ReadSettingText(keys::kAr3000a, keys::kArMode[c], kAr3000aDefaultMode);
    // An unknown stored mode falls back to the default mode's index rather than to 0.
    fields.mode[c] = IndexOf(mode, kAr3000aModes, kAr3000aModeCount, DefaultModeIndex());
    fields.attenuator[c] = ReadSettingInt(keys::kAr3000a, keys::kArAttOn[c], 0) != 0;
  }
  const std::string baud = ReadSettingText(keys::kAr3000a, keys::kBaudRate, kDefaultAccessoryBaudRate);
  // Unknown baud-rate text falls back to the first entry, "4800".
  fields.baudRate = IndexOf(baud, kAr3000aBaudRates, kAr3000aBaudRateCount, 0);
  return fields;
}

bool AcceptAr3000aBox(const Ar3000aFields& fields) {
  // Must run first, because CheckBodyFits and the writes below index the mode and baud-rate tables
  // with these values.
  if (!EntriesValid(fields)) return false;
  std::string frequency[4];
  for (int c = 0; c < 4; ++c) frequency[c] = Trimmed(fields.frequency[c]);
  // Frequencies are checked before the body size, so the too-long message only appears when each
  // value is valid on its own.
  if (!CheckFrequencies(frequency) || !CheckBodyFits(fields, frequency)) return false;
  // Only enabling asks for confirmation; if the user declines, nothing is written.
  if (fields.enabled && !ConfirmAccessorySwitch(AccessoryMode::Ar3000a)) return false;

  // The trimmed frequencies are stored, not the text as typed.
  WriteSetting(keys::kAr3000a, keys::kEnableAr3000aMode, fields.enabled ? "1" : "0");
  WriteSetting(keys::kAr3000a, keys::kBaudRate, kAr3000aBaudRates[fields.baudRate]);
  for (int c = 0; c < 4; ++c) {
    WriteSetting(keys::kAr3000a, keys::kArFreq[c], frequency[c].c_str());
    WriteSetting(keys::kAr3000a, keys::kArMode[c], kAr3000aModes[fields.mode[c]]);
    WriteSetting(keys::kAr3000a, keys::kArAttOn[c], fields.attenuator[c] ? "1" : "0");
  }
  // A failure here only shows a status message; the settings stay written and true is still
  // returned.
  if (!ApplyAr3000aMode(Confirmation::Given)) StatusMessage("%s", text::kAr3000aConfigError);
  return true;
}

}  // namespace orvane
