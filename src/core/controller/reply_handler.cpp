#include "controller/reply_handler.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "base/shell.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "controller/controller_texts.h"
#include "controller/link.h"
#include "data/current_reading.h"
#include "data/gps_status.h"

namespace orvane {

namespace {

bool Rose(uint8_t before, uint8_t after, uint8_t bits) { return (before & bits) == 0 && (after & bits) != 0; }
bool Fell(uint8_t before, uint8_t after, uint8_t bits) { return Rose(after, before, bits); }

// Fixes and differential correction are reported when they start and when they stop;
// too few satellites and acquiring only when they start.
void ReportGpsStatusChange(uint8_t before, uint8_t after) {
  if (Rose(before, after, GPS_TOO_FEW_SATELLITES)) StatusMessage("%s", text::kGpsInsufficientSatellites);
  if (Rose(before, after, GPS_ACQUIRING)) StatusMessage("%s", text::kGpsAcquiring);
  if (Rose(before, after, GPS_FIXES)) {
    StatusMessage("%s", text::kGpsFixes);
  } else if (Fell(before, after, GPS_FIXES)) {
    StatusMessage("%s", text::kGpsNoFixes);
  }
  if (Rose(before, after, GPS_DIFFERENTIAL)) {
    StatusMessage("%s", text::kGpsDiffActive);
  } else if (Fell(before, after, GPS_DIFFERENTIAL)) {
    StatusMessage("%s", text::kGpsDiffInactive);
  }
}

void HandleReadings(const char* args) {
  unsigned value[5];
  const int count =
      std::sscanf(args, "%u %u %u %u %u", &value[0], &value[1], &value[2], &value[3], &value[4]);
  {
    std::lock_guard guard(gReading.lock);
    for (int i = 0; i < count && i < 4; ++i) gReading.current.reading[i] = static_cast<uint8_t>(value[i]);
    if (count == 5) gReading.current.inputNumber = static_cast<uint8_t>(value[4]);
    gReading.current.freshness = kFreshSeconds;
    PushHistory(HistoryPush::Readings);
  }
  Shell& shell = GetShell();
  if (gLink.calEditorOpen) shell.RequestRepaint(View::CalibrationEditor, Area::Whole, false);
  shell.RequestRepaint(View::Listing, Area::ListingCurrentValues, false);
  if (TestState(STATE_PLOT_CURRENT_POSITION)) shell.RequestRepaint(View::Plot, Area::PlotMap, true);
}

void HandlePosition(const char* args) {
  long value[2];
  const int count = std::sscanf(args, "%ld %ld", &value[0], &value[1]);
  {
    std::lock_guard guard(gReading.lock);
    // Positions travel as 32-bit milliseconds of arc; a wider number keeps its low 32 bits.
    if (count >= 1) gReading.current.latitude = static_cast<int32_t>(static_cast<uint32_t>(value[0]));
    if (count >= 2) gReading.current.longitude = static_cast<int32_t>(static_cast<uint32_t>(value[1]));
    gReading.current.freshness = kFreshSeconds;
    PushHistory(HistoryPush::Position);
  }
  GetShell().RequestRepaint(View::Listing, Area::ListingCurrentValues, false);
}

void HandleGpsStatus(const char* args) {
  int value;
  if (std::sscanf(args, "%d", &value) != 1) return;
  uint8_t before;
  const uint8_t after = static_cast<uint8_t>(value);
  {
    std::lock_guard guard(gReading.lock);
    before = gReading.current.gpsStatus;
    gReading.current.gpsStatus = after;
  }
  ReportGpsStatusChange(before, after);
}

void HandleFirmwareVersion(const char* args) {
  int version[3] = {0, 0, 0};
  std::sscanf(args, "%d %d %d", &version[0], &version[1], &version[2]);
  StatusMessage(text::kFirmwareVersion, version[0], version[1], version[2]);
}

}  // namespace

bool HandleControllerReply(const char* body) {
  if (body == nullptr || std::strlen(body) < 2) return false;
  const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(body[0])));
  const char second = static_cast<char>(std::toupper(static_cast<unsigned char>(body[1])));
  // Arguments start after the keyword and one separator; a bare keyword has none.
  const char* args = body[2] == '\0' ? body + 2 : body + 3;
  const char* afterKeyword = body + 2;

  if (first == 'S' && second == 'T') {
    StatusMessage(text::kControllerStatus, args);
  } else if (first == 'R' && second == 'A') {
    HandleReadings(args);
  } else if (first == 'R' && second == 'P') {
    HandlePosition(args);
  } else if (first == 'E' && second == 'S') {
    HandleGpsStatus(afterKeyword);
  } else if (first == 'E' && second == 'T') {
    ReportGpsSelfTest(afterKeyword);
  } else if (first == 'N' && second == 'A') {
    ResendLastFrame();
  } else if (first == 'K' && second == 'A') {
    // keep-alive: being heard is all it says
  } else if (first == 'V' && second == 'I') {
    HandleFirmwareVersion(args);
  } else if (first == 'D' && second == 'B') {
    StatusMessage(text::kControllerDebug, args);
  } else {
    return false;
  }

  if (gLink.silence.exchange(kSilenceSeconds) == 0) StatusMessage("%s", text::kCommunicationReturned);
  return true;
}

}  // namespace orvane
