/*
 * Dispatches each controller frame body on its two-letter keyword, compared without regard to
 * case. Handlers parse decimal arguments with ReadReplyNumbers, update the shared current reading
 * under its lock, and then request repaints or show status messages. Readings and positions reset
 * freshness and push history while the lock is held. GPS status compares the old and new bits so
 * that only transitions are reported. Every recognised keyword also resets the link's silence
 * counter.
 */
#include "controller/reply_handler.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "base/shell.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "controller/controller_texts.h"
#include "controller/link.h"
#include "controller/reply_numbers.h"
#include "data/current_reading.h"
#include "data/gps_status.h"

namespace orvane {

namespace {

bool Rose(uint8_t before, uint8_t after, uint8_t bits) { return (before & bits) == 0 && (after & bits) != 0; }
// Fell is Rose with the arguments swapped: the bits were set before and are clear after.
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

// Readings travel as unsigned 32-bit numbers, of which a reading keeps the low 8 bits.
void HandleReadings(const char* args) {
  int64_t value[5];
  const int count = ReadReplyNumbers(args, 0, UINT32_MAX, value, 5);
  {
    std::lock_guard guard(gReading.lock);
    // Only as many readings as were parsed are overwritten; a fifth number updates inputNumber. A
    // value of 300 is stored as 44.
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

// Positions travel as signed 32-bit milliseconds of arc; a wider number is no position.
void HandlePosition(const char* args) {
  int64_t value[2];
  const int count = ReadReplyNumbers(args, INT32_MIN, INT32_MAX, value, 2);
  {
    std::lock_guard guard(gReading.lock);
    if (count >= 1) gReading.current.latitude = static_cast<int32_t>(value[0]);
    if (count >= 2) gReading.current.longitude = static_cast<int32_t>(value[1]);
    gReading.current.freshness = kFreshSeconds;
    PushHistory(HistoryPush::Position);
  }
  GetShell().RequestRepaint(View::Listing, Area::ListingCurrentValues, false);
}

void HandleGpsStatus(const char* args) {
  int64_t value;
  // A missing or out-of-range status leaves the stored status untouched and reports nothing.
  if (ReadReplyNumbers(args, INT32_MIN, INT32_MAX, &value, 1) != 1) return;
  uint8_t before;
  const uint8_t after = static_cast<uint8_t>(value);
  {
    std::lock_guard guard(gReading.lock);
    // Reading the old bits and storing the new ones under one lock means another thread never sees
    // a half-finished update; the report runs after the lock is released.
    before = gReading.current.gpsStatus;
    gReading.current.gpsStatus = after;
  }
  ReportGpsStatusChange(before, after);
}

void HandleFirmwareVersion(const char* args) {
  // Missing parts stay 0, so a reply carrying two numbers shows its third part as 0.
  int64_t version[3] = {0, 0, 0};
  ReadReplyNumbers(args, INT32_MIN, INT32_MAX, version, 3);
  StatusMessage(text::kFirmwareVersion, static_cast<int>(version[0]), static_cast<int>(version[1]),
                static_cast<int>(version[2]));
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
    // ES and ET receive the text from the separator on rather than args; ReadReplyNumbers skips
    // leading blanks.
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
    // An unknown keyword returns false before the silence counter is touched.
    return false;
  }

  // exchange sets the counter and returns its old value in one step, so only the reply that ends a
  // silence that reached 0 announces the return.
  if (gLink.silence.exchange(kSilenceSeconds) == 0) StatusMessage("%s", text::kCommunicationReturned);
  return true;
}

}  // namespace orvane
