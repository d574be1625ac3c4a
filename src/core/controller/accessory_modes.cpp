#include "controller/accessory_modes.h"

#include "app/recording_engine.h"
#include "app/shell.h"
#include "controller/command_set.h"
#include "controller/controller_texts.h"
#include "controller/link.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/state_word.h"

namespace orvane {

int32_t gVsxChannelCount = 10;
int32_t gVsxInputChannel = 0;

namespace {

bool Confirm(const char* question) {
  return GetShell().ShowMessage(Owner::Frame, question, Icon::Question, Buttons::YesNo) == Answer::Yes;
}

int Send(const std::string& body) { return SendCommand(body.c_str()); }

}  // namespace

int SendVsxEnable(int on) { return Send(cmd::VsxMode(on)); }

int SendVsxInitialChannel() {
  return Send(cmd::VsxSelectChannel(ReadSettingInt(keys::kVsx3300, keys::kInitialChannel, 1)));
}

int SendVsxStepMode() {
  const bool controllerSteps = TestState(STATE_VSX_INCREMENT) && gRecordingSettings.intervalSeconds < 2;
  return Send(cmd::VsxStepping(controllerSteps ? 1 : 0));
}

void SendVsxNextChannel() {
  int next = SnapshotCurrent().inputNumber + 1;
  if (next > gVsxChannelCount) next = 1;
  Send(cmd::VsxSelectChannel(next));
}

int ApplyVsxMode() {
  int result = 1;
  const int enable = ReadSettingInt(keys::kVsx3300, keys::kEnableVsxMode, 1);
  if (enable && TestState(STATE_AR3000A_MODE) && !Confirm(text::kVsxDisablesAr3000a)) return 0;
  if (enable && TestState(STATE_GPS_DIFF_MODE) && !Confirm(text::kVsxDisablesGpsDiff)) return 0;
  if (!SendVsxEnable(enable ? 1 : 0)) result = 0;
  if (!enable) {
    ClearState(STATE_VSX_MODE);
    return result;
  }
  SetState(STATE_VSX_MODE);
  ClearState(STATE_AR3000A_MODE | STATE_GPS_DIFF_MODE);
  WriteSetting(keys::kGpsDiff, keys::kEnableGpsDiffMode, "0");
  WriteSetting(keys::kAr3000a, keys::kEnableAr3000aMode, "0");
  if (!Send(cmd::VsxChannelCount(gVsxChannelCount))) result = 0;
  if (!SendVsxInitialChannel()) result = 0;
  if (!Send(cmd::VsxStepping(ReadSettingInt(keys::kVsx3300, keys::kIncrementChannel, 1)))) result = 0;
  return result;
}

int ApplyAr3000aMode() {
  const int enable = ReadSettingInt(keys::kAr3000a, keys::kEnableAr3000aMode, 1);
  if (enable && TestState(STATE_VSX_MODE) && !Confirm(text::kAr3000aDisablesVsx)) return 0;
  if (enable && TestState(STATE_GPS_DIFF_MODE) && !Confirm(text::kAr3000aDisablesGpsDiff)) return 0;
  if (!enable) {
    if (!SendCommand(cmd::kScanOff)) return 0;
    ClearState(STATE_AR3000A_MODE);
    return 1;
  }
  static const char* const kDefaultFrequency[4] = {"88.0", "89.0", "90.0", "90.0"};
  cmd::Ar3000aChannel channels[4];
  for (int c = 0; c < 4; ++c) {
    channels[c].attenuator = ReadSettingInt(keys::kAr3000a, keys::kArAttOn[c], 0) != 0;
    channels[c].frequency = ReadSettingText(keys::kAr3000a, keys::kArFreq[c], kDefaultFrequency[c]);
    channels[c].mode = ReadSettingText(keys::kAr3000a, keys::kArMode[c], "WFM");
  }
  const std::string baud = ReadSettingText(keys::kAr3000a, keys::kBaudRate, "4800");
  if (!Send(cmd::Ar3000aChannels(channels, baud))) return 0;
  if (!SendCommand(cmd::kScanOn)) return 0;
  SetState(STATE_AR3000A_MODE);
  ClearState(STATE_VSX_MODE | STATE_GPS_DIFF_MODE);
  WriteSetting(keys::kGpsDiff, keys::kEnableGpsDiffMode, "0");
  WriteSetting(keys::kVsx3300, keys::kEnableVsxMode, "0");
  return 1;
}

int ApplyGpsDiffMode() {
  const int enable = ReadSettingInt(keys::kGpsDiff, keys::kEnableGpsDiffMode, 0);
  if (enable && TestState(STATE_AR3000A_MODE) && !Confirm(text::kGpsDiffDisablesAr3000a)) return 0;
  if (enable && TestState(STATE_VSX_MODE) && !Confirm(text::kGpsDiffDisablesVsx)) return 0;
  std::string body = cmd::kGpsDiffOff;
  if (enable) {
    body = cmd::GpsDiffOn(ReadSettingText(keys::kGpsDiff, keys::kBaudRate, "4800"));
    SetState(STATE_GPS_DIFF_MODE);
    ClearState(STATE_VSX_MODE | STATE_AR3000A_MODE);
    WriteSetting(keys::kAr3000a, keys::kEnableAr3000aMode, "0");
    WriteSetting(keys::kVsx3300, keys::kEnableVsxMode, "0");
  } else {
    ClearState(STATE_GPS_DIFF_MODE);
  }
  return Send(body);
}

}  // namespace orvane
