/*
 * Switches the controller's accessory port among VSX3300, AR3000A and differential GPS and sends
 * each mode's configuration. Each Apply routine reads its Enable setting and, unless the caller's
 * dialog has asked already, asks through ConfirmAccessorySwitch before switching off any other
 * mode that is on. It then sends commands through SendCommand and calls TakeAccessoryPort, which
 * sets its own state bit, clears the others' and writes their Enable keys "0". SwitchOf and
 * QuestionsFor map a mode to its bit, settings keys and questions. gAccessory supplies the VSX
 * channel count for the count command and for wrapping to the next channel.
 */
#include "controller/accessory_modes.h"

#include "base/shell.h"
#include "base/state_word.h"
#include "controller/command_set.h"
#include "controller/controller_texts.h"
#include "controller/link.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"

namespace orvane {

namespace {

// Ten VSX3300 inputs, with the signal on RF channel index 0.
constexpr AccessoryState kInitialAccessory{10, 0};

}  // namespace

AccessoryState gAccessory = kInitialAccessory;

void ResetAccessoryState() { gAccessory = kInitialAccessory; }

namespace {

struct ModeSwitch {
  uint32_t bit;
  const char* section;
  const char* enableKey;
};

// In the order their "Enable" keys are written "0" when another mode takes the port.
constexpr AccessoryMode kWriteOrder[] = {AccessoryMode::GpsDiff, AccessoryMode::Ar3000a,
                                         AccessoryMode::Vsx3300};

// GpsDiff, and any value outside the listed cases, reaches the return after the switch.
ModeSwitch SwitchOf(AccessoryMode mode) {
  switch (mode) {
    case AccessoryMode::Vsx3300:
      return {STATE_VSX_MODE, keys::kVsx3300, keys::kEnableVsxMode};
    case AccessoryMode::Ar3000a:
      return {STATE_AR3000A_MODE, keys::kAr3000a, keys::kEnableAr3000aMode};
    case AccessoryMode::GpsDiff:
      break;
  }
  return {STATE_GPS_DIFF_MODE, keys::kGpsDiff, keys::kEnableGpsDiffMode};
}

struct SwitchQuestion {
  AccessoryMode other;
  const char* text;
};

struct SwitchQuestions {
  SwitchQuestion first;
  SwitchQuestion second;
};

// What enabling each mode asks, in the order it asks.
SwitchQuestions QuestionsFor(AccessoryMode mode) {
  switch (mode) {
    case AccessoryMode::Vsx3300:
      return {{AccessoryMode::Ar3000a, text::kVsxDisablesAr3000a},
              {AccessoryMode::GpsDiff, text::kVsxDisablesGpsDiff}};
    case AccessoryMode::Ar3000a:
      return {{AccessoryMode::Vsx3300, text::kAr3000aDisablesVsx},
              {AccessoryMode::GpsDiff, text::kAr3000aDisablesGpsDiff}};
    case AccessoryMode::GpsDiff:
      break;
  }
  return {{AccessoryMode::Ar3000a, text::kGpsDiffDisablesAr3000a},
          {AccessoryMode::Vsx3300, text::kGpsDiffDisablesVsx}};
}

// A mode that is off needs no question and counts as agreed; otherwise only the answer Yes lets
// the switch go ahead.
bool AskIfOn(const SwitchQuestion& question) {
  if (!TestState(SwitchOf(question.other).bit)) return true;
  return GetShell().ShowMessage(Owner::Frame, question.text, Icon::Question, Buttons::YesNo) == Answer::Yes;
}

bool Send(const std::string& body) { return SendCommand(body.c_str()); }

bool Confirmed(AccessoryMode mode, Confirmation confirmation) {
  return confirmation == Confirmation::Given || ConfirmAccessorySwitch(mode);
}

}  // namespace

bool ConfirmAccessorySwitch(AccessoryMode mode) {
  const SwitchQuestions questions = QuestionsFor(mode);
  // The && stops after a No to the first question and skips the second; asking changes no state.
  return AskIfOn(questions.first) && AskIfOn(questions.second);
}

void TakeAccessoryPort(AccessoryMode mode) {
  SetState(SwitchOf(mode).bit);
  // Each other mode is cleared and its key written even when it was already off, in kWriteOrder's
  // order.
  for (AccessoryMode other : kWriteOrder) {
    if (other == mode) continue;
    const ModeSwitch off = SwitchOf(other);
    ClearState(off.bit);
    WriteSetting(off.section, off.enableKey, "0");
  }
}

InputStepping VsxInputStepping(int intervalSeconds) {
  if (!TestState(STATE_VSX_INCREMENT)) return InputStepping::None;
  // With stepping on, an interval of 1 gives ByController and an interval of 2 gives PerRecord.
  return intervalSeconds < 2 ? InputStepping::ByController : InputStepping::PerRecord;
}

bool SendVsxEnable(bool on) { return Send(cmd::VsxMode(on ? 1 : 0)); }

bool SendVsxInitialChannel() {
  return Send(cmd::VsxSelectChannel(ReadSettingInt(keys::kVsx3300, keys::kInitialChannel, 1)));
}

bool SendVsxStepMode(int intervalSeconds) {
  return Send(cmd::VsxStepping(VsxInputStepping(intervalSeconds) == InputStepping::ByController ? 1 : 0));
}

void SendVsxNextChannel() {
  // Wraps past the count: with 10 channels, input 10 is followed by input 1.
  int next = SnapshotCurrent().inputNumber + 1;
  if (next > gAccessory.vsxChannelCount) next = 1;
  Send(cmd::VsxSelectChannel(next));
}

bool ApplyVsxMode(Confirmation confirmation) {
  const bool enable = ReadSettingInt(keys::kVsx3300, keys::kEnableVsxMode, 1) != 0;
  // Disabling never asks; a declined enable returns before anything is sent or changed.
  if (enable && !Confirmed(AccessoryMode::Vsx3300, confirmation)) return false;
  bool result = SendVsxEnable(enable);
  // Disabling clears only this mode's bit and leaves the other modes and their settings as they
  // are.
  if (!enable) {
    ClearState(STATE_VSX_MODE);
    return result;
  }
  TakeAccessoryPort(AccessoryMode::Vsx3300);
  // A port open enables the mode when nothing is stored; stored, the next start and the
  // dialog show it as it is.
  WriteSetting(keys::kVsx3300, keys::kEnableVsxMode, "1");
  // All three are sent even when one fails.
  result = Send(cmd::VsxChannelCount(gAccessory.vsxChannelCount)) && result;
  result = SendVsxInitialChannel() && result;
  result = Send(cmd::VsxStepping(ReadSettingInt(keys::kVsx3300, keys::kIncrementChannel, 1))) && result;
  return result;
}

bool ApplyAr3000aMode(Confirmation confirmation) {
  const bool enable = ReadSettingInt(keys::kAr3000a, keys::kEnableAr3000aMode, 1) != 0;
  if (enable && !Confirmed(AccessoryMode::Ar3000a, confirmation)) return false;
  if (!enable) {
    // When scan-off cannot be sent, the AR3000A bit stays set.
    if (!SendCommand(cmd::kScanOff)) return false;
    ClearState(STATE_AR3000A_MODE);
    return true;
  }
  // Four channel entries, each falling back to the defaults declared in the header.
  cmd::Ar3000aChannel channels[4];
  for (int c = 0; c < 4; ++c) {
    channels[c].attenuator = ReadSettingInt(keys::kAr3000a, keys::kArAttOn[c], 0) != 0;
    channels[c].frequency = ReadSettingText(keys::kAr3000a, keys::kArFreq[c], kAr3000aDefaultFrequency[c]);
    channels[c].mode = ReadSettingText(keys::kAr3000a, keys::kArMode[c], kAr3000aDefaultMode);
  }
  const std::string baud = ReadSettingText(keys::kAr3000a, keys::kBaudRate, kDefaultAccessoryBaudRate);
  // A body too long for one frame is refused whole by the send.
  if (!Send(cmd::Ar3000aChannels(channels, baud))) return false;
  if (!SendCommand(cmd::kScanOn)) return false;
  // A failed send above returns before this call, so the state bits and settings stay unchanged.
  TakeAccessoryPort(AccessoryMode::Ar3000a);
  return true;
}

bool ApplyGpsDiffMode(Confirmation confirmation) {
  // Unlike the other two modes, this one is treated as off when nothing is stored.
  const bool enable = ReadSettingInt(keys::kGpsDiff, keys::kEnableGpsDiffMode, 0) != 0;
  if (enable && !Confirmed(AccessoryMode::GpsDiff, confirmation)) return false;
  std::string body = cmd::kGpsDiffOff;
  if (enable) {
    body = cmd::GpsDiffOn(ReadSettingText(keys::kGpsDiff, keys::kBaudRate, kDefaultAccessoryBaudRate));
    // The state bits change before the send, so they follow the setting even when the send fails.
    TakeAccessoryPort(AccessoryMode::GpsDiff);
  } else {
    ClearState(STATE_GPS_DIFF_MODE);
  }
  return Send(body);
}

}  // namespace orvane
