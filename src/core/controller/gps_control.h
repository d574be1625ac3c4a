#pragma once
// The GPS dialog's work: what each of its buttons accepts, refuses, sends and stores.
// The dialog hands over its fields as typed; a button that accepts them writes them back
// in their tidy form.

#include <ctime>
#include <string>

namespace orvane {

struct GpsTimeFields {
  std::string hour;
  std::string minute;
  std::string second;
  std::string utcOffset;  // hours, or hours and minutes for the zones half an hour or 45 minutes off
};

struct GpsDateFields {
  std::string day;
  std::string month;
  std::string year;
};

enum class Hemisphere { None, Positive, Negative };  // North or East is positive

struct GpsPositionFields {
  Hemisphere hemisphere = Hemisphere::None;
  std::string degrees;
  std::string minutes;
  std::string seconds;
};

struct GpsBoxFields {
  GpsTimeFields time;
  GpsDateFields date;
  GpsPositionFields latitude;
  GpsPositionFields longitude;
};

// Opening: time and date from the computer's local clock at `now`, offset and position as
// last stored. The dialog becomes the one the self-test result is shown over.
GpsBoxFields OpenGpsBox(std::time_t now);
// Done or closing: self-test results arriving later are no longer shown.
void CloseGpsBox();

// The Set buttons. False when a field was refused: its message has been shown over the
// dialog and nothing was sent or stored.
bool SetGpsTime(GpsTimeFields& time);
// The controller keeps UTC, so the date sent is the UTC date of the typed date and time
// (an evening west of Greenwich is already tomorrow); the time fields are checked too.
bool SetGpsDate(GpsDateFields& date, const GpsTimeFields& time);
bool SetGpsLatitude(GpsPositionFields& latitude);
bool SetGpsLongitude(GpsPositionFields& longitude);

void InitialiseGps();
void SelfTestGps();  // asks first
void ResetGps();     // asks first

// An offset from UTC in minutes, typed as "5", "-3.5", "+5:45"...: whole hours or hours
// and 30 or 45 minutes, from -12 to +14 hours. False for anything else.
bool ReadUtcOffset(const std::string& text, int& minutes);
std::string FormatUtcOffset(int minutes);  // "5", "-3:30", "5:45"

}  // namespace orvane
