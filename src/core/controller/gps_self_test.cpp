#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "base/shell.h"
#include "base/status_line.h"
#include "controller/controller_texts.h"
#include "controller/link.h"
#include "controller/reply_handler.h"
#include "controller/reply_numbers.h"

namespace orvane {
namespace {

constexpr int kNoGpsComms = 0;
constexpr int kFailureTextSize = 1024;

struct FailureBit {
  unsigned bits;    // any of these set means the part failed
  unsigned unless;  // ...unless one of these is set too
  const char* line;
};

// Parts beyond the correlation channels, in the order the box lists them.
constexpr FailureBit kSixChannelFailures[] = {
    {0x0040, 0, text::kSelfTest1KHz},   {0x0180, 0, text::kSelfTestRom},  {0x0600, 0, text::kSelfTestRam},
    {0x0800, 0, text::kSelfTestEeprom}, {0x1000, 0, text::kSelfTestDcxo}, {0x2000, 0, text::kSelfTestClock},
};

// A shorted antenna also reads as open circuit; the short is the one to report.
constexpr FailureBit kEightChannelFailures[] = {
    {0x0100, 0, text::kSelfTest1KHz},
    {0x0200, 0, text::kSelfTestRom},
    {0x0400, 0, text::kSelfTestRam},
    {0x1000, 0, text::kSelfTestTemperature},
    {0x2000, 0, text::kSelfTestClock},
    {0x8000, 0, text::kSelfTestAntennaShort},
    {0x4000, 0x8000, text::kSelfTestAntennaOpen},
};

struct Receiver {
  int type;      // as the controller reports it: its number of correlation channels
  int channels;  // bit 0x0001 is channel 1, each next bit the next channel
  const FailureBit* failures;
  std::size_t failureCount;
};

constexpr Receiver kReceivers[] = {
    {6, 6, kSixChannelFailures, std::size(kSixChannelFailures)},
    {8, 8, kEightChannelFailures, std::size(kEightChannelFailures)},
};

const Receiver* FindReceiver(int type) {
  for (const Receiver& receiver : kReceivers) {
    if (receiver.type == type) return &receiver;
  }
  return nullptr;
}

// Appends to the fixed text buffer; what does not fit is cut, never written past the end.
void Append(char (&text)[kFailureTextSize], std::size_t& length, const char* line) {
  const std::size_t room = kFailureTextSize - 1 - length;
  const std::size_t count = std::min(std::strlen(line), room);
  std::memcpy(text + length, line, count);
  length += count;
  text[length] = '\0';
}

void ShowBox(const char* text) {
  if (gLink.gpsDialogOpen) GetShell().PostMessage(Owner::GpsDialog, text, Icon::Information);
}

}  // namespace

bool ReportGpsSelfTest(const char* text) {
  int64_t number[2] = {0, 0};
  const int count = ReadReplyNumbers(text, INT32_MIN, INT32_MAX, number, 2);
  if (count < 1) return false;
  const int type = static_cast<int>(number[0]);
  const int code = static_cast<int>(number[1]);
  if (type == kNoGpsComms) {
    StatusMessage("%s", text::kSelfTestNoComms);
    ShowBox(text::kSelfTestNoCommsBox);
    return false;
  }
  const Receiver* receiver = FindReceiver(type);
  // Without a failure code there is nothing to report; taking it as a pass would hide a fault.
  if (receiver == nullptr || count < 2) return false;
  if (code == 0) {
    StatusMessage("%s", text::kSelfTestPassed);
    ShowBox(text::kSelfTestPassed);
    return true;
  }

  const unsigned bits = static_cast<unsigned>(code);
  StatusMessage(text::kSelfTestFailedCode, bits);
  if (!gLink.gpsDialogOpen) return false;

  char failures[kFailureTextSize];
  std::size_t length = 0;
  failures[0] = '\0';
  Append(failures, length, text::kSelfTestFailures);
  for (int channel = 1; channel <= receiver->channels; ++channel) {
    if ((bits & (1u << (channel - 1))) == 0) continue;
    char line[64];
    std::snprintf(line, sizeof line, text::kSelfTestChannel, channel);
    Append(failures, length, line);
  }
  for (std::size_t i = 0; i < receiver->failureCount; ++i) {
    const FailureBit& failure = receiver->failures[i];
    if ((bits & failure.bits) != 0 && (bits & failure.unless) == 0) Append(failures, length, failure.line);
  }
  GetShell().PostMessage(Owner::GpsDialog, failures, Icon::Information);
  return true;
}

}  // namespace orvane
