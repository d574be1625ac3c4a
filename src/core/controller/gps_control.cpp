/*
 * Checks the GPS dialog's time, date and position fields, sends them to the controller and stores
 * some of them. Typed local time is converted to UTC with the typed offset, and the date is
 * shifted by any day that conversion crosses, so SetGpsDate also rereads the time fields. Latitude
 * and longitude share one path through Axis, which holds each axis's limits, setting keys,
 * messages and command builder. Each Set function refuses with a message and returns false on a
 * bad field; otherwise it rewrites its fields in normal form and reports on the status line
 * whether the command was sent. OpenGpsBox sets gLink.gpsDialogOpen, and CloseGpsBox clears it.
 */
#include "controller/gps_control.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/shell.h"
#include "base/status_line.h"
#include "base/typed_text.h"
#include "controller/command_set.h"
#include "controller/controller_texts.h"
#include "controller/link.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"

namespace orvane {
namespace {

constexpr int kMinutesPerDay = 24 * 60;
// UTC offsets are held in minutes, from -720 (twelve hours west) to +840 (fourteen hours east).
constexpr int kLowestOffset = -12 * 60;
constexpr int kHighestOffset = 14 * 60;
constexpr int kFirstYear = 1980;  // what the GPS receiver takes
constexpr int kLastYear = 2077;
// Thousandths of an arc second: 3600 seconds times 1000 per degree, the unit the position commands
// take.
constexpr int32_t kMasPerDegree = 3600000;
constexpr int32_t kMasPerMinute = 60000;
// 59.998 seconds, after rounding to the thousandth: the dialog has always refused 59.999,
// which it held in single precision, a little above 59.999.
constexpr int64_t kMaxSecondsMas = 59998;

// Holds everything that differs between latitude and longitude, so SetPosition and StoredPosition
// can serve both alike.
struct Axis {
  int maxDegrees;
  const char* hemisphereKey;
  const char* positive;  // "N" or "E"
  const char* negative;
  const char* degreesKey;
  const char* minutesKey;
  const char* secondsKey;
  const char* noHemisphere;
  const char* beyondRange;
  const char* sent;
  const char* notSent;
  std::string (*command)(int32_t);
};

const Axis kLatitude{90,
                     keys::kLatNorthSouth,
                     "N",
                     "S",
                     keys::kLatDeg,
                     keys::kLatMin,
                     keys::kLatSec,
                     text::kInvalidNorthSouth,
                     text::kLatitudeBeyond90,
                     text::kGpsLatitudeSent,
                     text::kGpsLatitudeNotSent,
                     cmd::SetLatitude};
const Axis kLongitude{180,
                      keys::kLongEastWest,
                      "E",
                      "W",
                      keys::kLongDeg,
                      keys::kLongMin,
                      keys::kLongSec,
                      text::kInvalidEastWest,
                      text::kLongitudeBeyond180,
                      text::kGpsLongitudeSent,
                      text::kGpsLongitudeNotSent,
                      cmd::SetLongitude};

// A refused field: its message over the dialog, which stays open.
bool Refuse(const char* message) {
  GetShell().ShowMessage(Owner::ActiveDialog, message, Icon::Stop, Buttons::Ok);
  return false;
}

// Reads a whole number within inclusive bounds; on failure, value is left unchanged.
bool ReadInRange(const std::string& text, int64_t lowest, int64_t highest, int& value) {
  int64_t number = 0;
  if (ReadTypedInteger(text, number) != TypedNumber::Number) return false;
  if (number < lowest || number > highest) return false;
  value = static_cast<int>(number);
  return true;
}

template <typename... Args>
std::string Format(const char* format, Args... args) {
  // Output longer than 63 characters is cut by snprintf.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

// Turns thousandths into text with three decimals: 59998 gives "59.998". The sign is kept
// separately so that -500 gives "-0.500", which 0 from the division alone would lose.
std::string FormatSeconds(int64_t thousandths) {
  const char* sign = thousandths < 0 ? "-" : "";
  const int64_t magnitude = thousandths < 0 ? -thousandths : thousandths;
  return Format("%s%lld.%03lld", sign, static_cast<long long>(magnitude / 1000),
                static_cast<long long>(magnitude % 1000));
}

// Shows the sent or not-sent text according to SendCommand's result, and returns that result.
bool Send(const std::string& body, const char* sent, const char* notSent) {
  const bool ok = SendCommand(body.c_str());
  StatusMessage("%s", ok ? sent : notSent);
  return ok;
}

// Any answer other than No counts as a yes.
bool Ask(const char* question) {
  return GetShell().ShowMessage(Owner::ActiveDialog, question, Icon::Question, Buttons::YesNo) != Answer::No;
}

struct LocalTime {
  int hour;
  int minute;
  int second;
  int offsetMinutes;
};

// Checks hour, minute, second and offset in that order; the first failure shows its message.
bool ReadLocalTime(const GpsTimeFields& fields, LocalTime& time) {
  if (!ReadInRange(fields.hour, 0, 23, time.hour)) return Refuse(text::kInvalidHour);
  if (!ReadInRange(fields.minute, 0, 59, time.minute)) return Refuse(text::kInvalidMinute);
  // 60 is a leap second.
  if (!ReadInRange(fields.second, 0, 60, time.second)) return Refuse(text::kInvalidSecond);
  if (!ReadUtcOffset(fields.utcOffset, time.offsetMinutes)) return Refuse(text::kInvalidUtcOffset);
  return true;
}

// The UTC minute of the day, and the days it lies after (+1) or before (-1) the local date.
int UtcMinuteOfDay(const LocalTime& time, int& dayShift) {
  // For example, 01:30 at offset +120 gives -30, a dayShift of -1 and 1410 (23:30 the day before);
  // 23:00 at -180 gives 1560, a dayShift of 1 and 120. The input ranges keep utc between -840 and
  // 2159, so dayShift is only ever -1, 0 or 1.
  const int utc = time.hour * 60 + time.minute - time.offsetMinutes;
  dayShift = utc < 0 ? -1 : utc / kMinutesPerDay;
  return utc - dayShift * kMinutesPerDay;
}

// Follows the Gregorian rule: 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, int year) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must be 1 to 12; every caller passes a checked or shifted month.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

struct Date {
  int day;
  int month;
  int year;
};

// One day on or back, across month and year ends.
Date ShiftDay(Date date, int shift) {
  // Moves by exactly one day whatever the size of shift, and a shift of 0 leaves the date
  // unchanged.
  if (shift > 0 && date.day == DaysInMonth(date.month, date.year)) {
    date.day = 1;
    if (++date.month > 12) {
      date.month = 1;
      ++date.year;
    }
  } else if (shift > 0) {
    ++date.day;
  } else if (shift < 0 && date.day == 1) {
    if (--date.month < 1) {
      date.month = 12;
      --date.year;
    }
    date.day = DaysInMonth(date.month, date.year);
  } else if (shift < 0) {
    --date.day;
  }
  return date;
}

bool ReadDate(const GpsDateFields& fields, Date& date) {
  if (!ReadInRange(fields.day, 1, 31, date.day)) return Refuse(text::kInvalidDay);
  if (!ReadInRange(fields.month, 1, 12, date.month)) return Refuse(text::kInvalidMonth);
  if (!ReadInRange(fields.year, 0, 9999, date.year)) return Refuse(text::kInvalidYear);
  // Two digits: 80 to 99 are the 1980s and 90s, 0 to 77 this century; 78 and 79 stay
  // two-digit years and are refused below.
  if (date.year >= 80 && date.year <= 99) date.year += 1900;
  if (date.year <= 77) date.year += 2000;
  if (date.year < kFirstYear || date.year > kLastYear) return Refuse(text::kInvalidYear);
  // The day is checked after the year is expanded, so 29/2/2024 passes and 29/2/2023 is refused.
  if (date.day > DaysInMonth(date.month, date.year)) return Refuse(text::kInvalidDay);
  return true;
}

bool SetPosition(const Axis& axis, GpsPositionFields& fields) {
  if (fields.hemisphere == Hemisphere::None) return Refuse(axis.noHemisphere);
  int degrees = 0;
  int minutes = 0;
  int64_t seconds = 0;
  // Degrees are never negative here, because the hemisphere supplies the sign.
  if (!ReadInRange(fields.degrees, 0, axis.maxDegrees, degrees)) return Refuse(text::kInvalidDegree);
  if (!ReadInRange(fields.minutes, 0, 59, minutes)) return Refuse(text::kInvalidMinute);
  // Seconds are read with three decimal places into thousandths, then checked against 0 to 59.998.
  if (ReadTypedDecimal(fields.seconds, 3, seconds) != TypedNumber::Number || seconds < 0 ||
      seconds > kMaxSecondsMas) {
    return Refuse(text::kInvalidSecond);
  }
  // Each part may be in range while the whole is not (90 degrees 30 minutes).
  const int64_t magnitude = int64_t{degrees} * kMasPerDegree + int64_t{minutes} * kMasPerMinute + seconds;
  // 90° 0' 0.001" is 324000001 against a limit of 324000000, so it is refused, while exactly 90°
  // passes.
  if (magnitude > int64_t{axis.maxDegrees} * kMasPerDegree) return Refuse(axis.beyondRange);

  // The fields are rewritten in normal form before sending, for example "007" becomes "7".
  const bool positive = fields.hemisphere == Hemisphere::Positive;
  fields.degrees = Format("%d", degrees);
  fields.minutes = Format("%d", minutes);
  fields.seconds = FormatSeconds(seconds);
  // Even 180° (648000000) fits in int32_t, so the cast cannot lose the value.
  const int32_t value = static_cast<int32_t>(positive ? magnitude : -magnitude);
  // The settings below are written whether or not the command went out.
  Send(axis.command(value), axis.sent, axis.notSent);

  WriteSetting(keys::kGpsSet, axis.hemisphereKey, positive ? axis.positive : axis.negative);
  WriteSetting(keys::kGpsSet, axis.degreesKey, fields.degrees.c_str());
  WriteSetting(keys::kGpsSet, axis.minutesKey, fields.minutes.c_str());
  WriteSetting(keys::kGpsSet, axis.secondsKey, fields.seconds.c_str());
  return true;
}

GpsPositionFields StoredPosition(const Axis& axis) {
  GpsPositionFields fields;
  // Any text not beginning with the positive letter, including stored empty text, reads as the
  // negative hemisphere.
  const std::string hemisphere = ReadSettingText(keys::kGpsSet, axis.hemisphereKey, axis.positive);
  fields.hemisphere =
      hemisphere.compare(0, 1, axis.positive) == 0 ? Hemisphere::Positive : Hemisphere::Negative;
  // Stored numbers are clamped, so a damaged settings file still shows values within range;
  // negative values are kept here, though SetPosition refuses them.
  const int degrees =
      std::clamp(ReadSettingInt(keys::kGpsSet, axis.degreesKey, 0), -axis.maxDegrees, axis.maxDegrees);
  fields.degrees = Format("%d", degrees);
  fields.minutes = Format("%d", std::clamp(ReadSettingInt(keys::kGpsSet, axis.minutesKey, 0), -59, 59));
  int64_t seconds = 0;
  if (ReadTypedDecimal(ReadSettingText(keys::kGpsSet, axis.secondsKey, "0"), 3, seconds) !=
      TypedNumber::Number)
    seconds = 0;
  fields.seconds = FormatSeconds(std::clamp(seconds, -kMaxSecondsMas, kMaxSecondsMas));
  return fields;
}

int StoredUtcOffset() {
  int minutes = 0;
  // Stored offset text such as "5:30" is tried first; if it does not parse, an integer number of
  // hours clamped to -12..14 is used.
  if (ReadUtcOffset(ReadSettingText(keys::kGpsSet, keys::kUtcOffset, "0"), minutes)) return minutes;
  return std::clamp(ReadSettingInt(keys::kGpsSet, keys::kUtcOffset, 0), -12, 14) * 60;
}

}  // namespace

bool ReadUtcOffset(const std::string& text, int& minutes) {
  int64_t hours = 0;
  int64_t partMinutes = 0;
  bool negative = false;
  // Accepts two forms: "h:mm" with a colon, or decimal hours.
  const std::size_t colon = text.find(':');
  if (colon != std::string::npos) {
    const std::string hourText = text.substr(0, colon);
    std::string minuteText = text.substr(colon + 1);
    // Removes trailing spaces and tabs; all-blank text empties entirely, because npos + 1 is 0.
    minuteText.erase(minuteText.find_last_not_of(" \t") + 1);
    // Two digits after the colon, as clocks write them.
    if (minuteText.size() != 2 || minuteText.find_first_not_of("0123456789") != std::string::npos)
      return false;
    if (ReadTypedInteger(hourText, hours) != TypedNumber::Number) return false;
    partMinutes = (minuteText[0] - '0') * 10 + (minuteText[1] - '0');
    // The sign comes from a '-' in the hour text, so "-0:30" stays negative even though the hours
    // read as 0.
    negative = hourText.find('-') != std::string::npos;
    if (hours < 0) hours = -hours;
  } else {
    int64_t hundredths = 0;
    if (ReadTypedDecimal(text, 2, hundredths) != TypedNumber::Number) return false;
    negative = hundredths < 0;
    if (negative) hundredths = -hundredths;
    hours = hundredths / 100;
    // Decimal hours in the steps zones use: .5 is 30 minutes and .75 is 45.
    const int64_t fraction = hundredths % 100;
    if (fraction != 0 && fraction != 50 && fraction != 75) return false;
    // A fraction of 50 becomes 30 minutes, and 75 becomes 45.
    partMinutes = fraction * 60 / 100;
  }
  // In the colon form, only 00, 30 and 45 pass, so "5:15" is refused.
  if (partMinutes != 0 && partMinutes != 30 && partMinutes != 45) return false;
  if (hours > 14) return false;
  const int64_t total = (negative ? -1 : 1) * (hours * 60 + partMinutes);
  // "14:45" passes the hours check, but its total of 885 exceeds 840; "-12:30" is likewise
  // refused.
  if (total < kLowestOffset || total > kHighestOffset) return false;
  minutes = static_cast<int>(total);
  return true;
}

std::string FormatUtcOffset(int minutes) {
  // Whole hours print without a colon: 330 gives "5:30", -60 gives "-1" and -30 gives "-0:30".
  if (minutes % 60 == 0) return Format("%d", minutes / 60);
  const char* sign = minutes < 0 ? "-" : "";
  const int magnitude = minutes < 0 ? -minutes : minutes;
  return Format("%s%d:%02d", sign, magnitude / 60, magnitude % 60);
}

// The time and date fields come from the local clock at now; the offset and position come from the
// settings.
GpsBoxFields OpenGpsBox(std::time_t now) {
  GpsBoxFields fields;
  std::tm local{};
  localtime_r(&now, &local);
  fields.time.hour = Format("%d", local.tm_hour);
  fields.time.minute = Format("%02d", local.tm_min);
  fields.time.second = Format("%02d", local.tm_sec);
  fields.time.utcOffset = FormatUtcOffset(StoredUtcOffset());
  fields.date.day = Format("%d", local.tm_mday);
  fields.date.month = Format("%d", local.tm_mon + 1);
  fields.date.year = Format("%d", local.tm_year + 1900);
  fields.latitude = StoredPosition(kLatitude);
  fields.longitude = StoredPosition(kLongitude);
  // Set while the dialog is open and cleared by CloseGpsBox, so the two calls must be made in
  // pairs.
  gLink.gpsDialogOpen = true;
  return fields;
}

void CloseGpsBox() { gLink.gpsDialogOpen = false; }

bool SetGpsTime(GpsTimeFields& fields) {
  LocalTime time{};
  if (!ReadLocalTime(fields, time)) return false;
  // Minutes and seconds are shown with two digits, so "7" becomes "07".
  fields.hour = Format("%d", time.hour);
  fields.minute = Format("%02d", time.minute);
  fields.second = Format("%02d", time.second);
  fields.utcOffset = FormatUtcOffset(time.offsetMinutes);
  int dayShift = 0;
  const int utc = UtcMinuteOfDay(time, dayShift);
  // Only the hour and minute are converted; the second is sent as typed, so a leap second of 60
  // passes through.
  Send(cmd::SetTime(utc / 60, utc % 60, time.second), text::kGpsTimeSent, text::kGpsTimeNotSent);
  // Only the offset is stored; the time itself is not.
  WriteSetting(keys::kGpsSet, keys::kUtcOffset, fields.utcOffset.c_str());
  return true;
}

bool SetGpsDate(GpsDateFields& fields, const GpsTimeFields& timeFields) {
  Date date{};
  if (!ReadDate(fields, date)) return false;
  LocalTime time{};
  // The time fields must be valid too, since the UTC date depends on them; a bad time refuses the
  // date with the time's message.
  if (!ReadLocalTime(timeFields, time)) return false;
  int dayShift = 0;
  UtcMinuteOfDay(time, dayShift);
  // For example, 1/1/1980 at 00:30 with offset +60 becomes 31/12/1979 in UTC, which the next line
  // refuses.
  const Date utc = ShiftDay(date, dayShift);
  if (utc.year < kFirstYear || utc.year > kLastYear) return Refuse(text::kInvalidYear);
  // The local date is shown in normal form with a four-digit year, while the UTC date is what gets
  // sent.
  fields.day = Format("%d", date.day);
  fields.month = Format("%d", date.month);
  fields.year = Format("%d", date.year);
  // Unlike the position, the date is not stored.
  Send(cmd::SetDate(utc.day, utc.month, utc.year), text::kGpsDateSent, text::kGpsDateNotSent);
  return true;
}

bool SetGpsLatitude(GpsPositionFields& latitude) { return SetPosition(kLatitude, latitude); }
bool SetGpsLongitude(GpsPositionFields& longitude) { return SetPosition(kLongitude, longitude); }

// Sent without a question, unlike the self test and the reset.
void InitialiseGps() { Send(cmd::kGpsInitialise, text::kGpsInitialiseSent, text::kGpsInitialiseNotSent); }

void SelfTestGps() {
  if (!Ask(text::kGpsSelfTestQuestion)) return;
  Send(cmd::kGpsSelfTest, text::kGpsSelfTestSent, text::kGpsSelfTestNotSent);
}

void ResetGps() {
  if (!Ask(text::kGpsResetQuestion)) return;
  // The follow-up advice appears only when the reset command actually went out.
  if (!Send(cmd::kGpsReset, text::kGpsResetSent, text::kGpsResetNotSent)) return;
  GetShell().ShowMessage(Owner::ActiveDialog, text::kGpsResetDone, Icon::Question, Buttons::Ok);
}

}  // namespace orvane
