/*
 * Reads an export's text back with scanners of its own and holds every record it finds against
 * gSurvey and gCal. CheckExportText checks UTF-8 and picks the format. Each format cuts its text
 * into pieces (GeoJSON features, KML placemarks, GPX waypoints and track points, CSV rows), fills
 * a Written with views into the piece, and hands it to a Records. Records checks that record
 * numbers rise, that each record skipped has an impossible position, and that every field matches
 * the store; Finish checks the records after the last one and returns the counts.
 */
#include "export_checks.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <functional>

#include "data/calibration.h"
#include "data/survey.h"
#include "fuzz_support.h"
#include "text_checks.h"

namespace orvane::fuzz {
namespace {

constexpr auto npos = std::string_view::npos;
// A degree has 3,600 seconds of arc of 1,000 milliseconds each, and the store keeps positions in
// milliseconds of arc.
constexpr int64_t kArcMsPerDegree = 3'600'000;
constexpr std::size_t kCsvColumns = 21;
// Channel c's raw reading sits at column 4 + c, after record, time, latitude and longitude, and
// its value at 8 + c.
constexpr std::size_t kCsvRawColumn = 4;
constexpr std::size_t kCsvValueColumn = 8;

// One record, or one tag's point, as an export wrote it: views into the text.
struct Written {
  std::string_view number, latitude, longitude;
  // timed and valued hold whether the optional time and value are present, because each format
  // marks absence its own way: GeoJSON writes null, KML and GPX leave the element out, and CSV
  // leaves the field empty.
  bool timed = false;
  std::string_view time;
  bool hasReadings = false;  // false for a tag's point
  std::string_view raw[kChannels];
  bool valued[kChannels] = {};
  std::string_view value[kChannels];
};

// A search of its own: the library's calls memcmp, which the fuzzer's hook traces at a cost
// of several times the search.
std::size_t Find(std::string_view text, std::string_view needle, std::size_t from = 0) {
  while (from + needle.size() <= text.size()) {
    // The search stops needle.size() - 1 bytes before the end, so any first byte memchr finds
    // leaves room for the rest of the needle and text[at + k] stays inside. For "abcab", needle
    // "ab" and from 1, memchr scans the 3 bytes "bca", finds 'a' at 3, matches 'b' and returns 3.
    const void* first = std::memchr(text.data() + from, needle[0], text.size() - needle.size() + 1 - from);
    if (first == nullptr) return npos;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(first) - text.data());
    std::size_t k = 1;
    while (k < needle.size() && text[at + k] == needle[k]) ++k;
    if (k == needle.size()) return at;
    from = at + 1;
  }
  return npos;
}

std::size_t FindAny(std::string_view text, std::string_view stops, std::size_t from) {
  for (std::size_t at = from; at < text.size(); ++at) {
    for (char stop : stops) {
      if (text[at] == stop) return at;
    }
  }
  return npos;
}

// The text after key up to the first of stops; false when either is missing.
bool Field(std::string_view segment, std::string_view key, std::string_view stops, std::string_view& value) {
  // Only the first occurrence of key in the segment counts. For a segment holding
  // "record":12,"time", the key "record": with stops ",}" gives "12".
  const std::size_t at = Find(segment, key);
  if (at == npos) return false;
  const std::size_t from = at + key.size();
  const std::size_t end = FindAny(segment, stops, from);
  if (end == npos) return false;
  value = segment.substr(from, end - from);
  return true;
}

// "lon,lat" as KML and GeoJSON write a point.
bool Pair(std::string_view segment, std::string_view key, std::string_view stops, Written& w) {
  std::string_view both;
  if (!Field(segment, key, stops, both)) return false;
  const std::size_t comma = FindAny(both, ",", 0);
  if (comma == npos) return false;
  w.longitude = both.substr(0, comma);
  w.latitude = both.substr(comma + 1);
  return true;
}

std::string ChannelKey(const char* before, int channel, const char* kind, const char* after) {
  // '1' + channel numbers channels from 1, and only one digit is written: ChannelKey("\"", 0,
  // "_raw", "\":") gives "\"ch1_raw\":".
  return std::string(before) + "ch" + static_cast<char>('1' + channel) + kind + after;
}

// A decimal number without sign or leading zeros.
bool ReadCount(std::string_view text, int64_t& value) {
  // Twelve digits at most keep value far below the int64 limit. A leading zero is refused so each
  // number has one spelling, while "0" alone still reads as zero.
  if (text.empty() || text.size() > 12 || (text[0] == '0' && text.size() > 1)) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// "-33.8688000" against milliseconds of arc: the nearest ten-millionth of a degree, of
// which one is 0.36 milliseconds, so ticks * 9 lies within 4.5 of milliseconds * 25.
bool SameDegrees(std::string_view text, int32_t milliseconds) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t point = FindAny(text, ".", 0);
  // The integer part must have one to three digits and the fraction exactly seven, so ticks is the
  // degrees times ten million.
  if (point == npos || point == 0 || point > 3 || text.size() - point - 1 != 7) return false;
  int64_t ticks = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (k == point) continue;
    if (text[k] < '0' || text[k] > '9') return false;
    ticks = ticks * 10 + (text[k] - '0');
  }
  if (negative) ticks = -ticks;
  // One tick is 3,600,000 / 10,000,000 = 0.36 milliseconds, and 0.36 * 25 = 9. Rounding to the
  // nearest tick is off by at most half a tick, which is 4.5 in these units, so integers may
  // differ by at most 4. For 1,000 milliseconds the text is 0.0002778, and 2,778 * 9 = 25,002
  // against 25,000.
  const int64_t apart = ticks * 9 - int64_t{milliseconds} * 25;
  return apart >= -4 && apart <= 4;
}

// The C library's calendar, not the program's.
std::string IsoTime(uint32_t seconds) {
  // The seconds count from 1970-01-01T00:00:00Z, so 86,400 gives 1970-01-02T00:00:00Z.
  const std::time_t time = seconds;
  std::tm parts;
  gmtime_r(&time, &parts);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

bool SameFloat(std::string_view text, float expected) {
  float read = 0;
  const char* end = text.data() + text.size();
  // from_chars must consume the whole text and the bits must match exactly, so 0 and -0 differ,
  // and a text that reads as a neighbouring float fails.
  const auto [after, error] = std::from_chars(text.data(), end, read);
  return error == std::errc() && after == end && std::memcmp(&read, &expected, sizeof read) == 0;
}

// The record a text names, 1 for the first, as an index into the store; -1 when none.
int RecordIndex(std::string_view number) {
  int64_t value;
  // "1" names index 0. "0", a number above the count, or a text ReadCount refuses all give -1.
  if (!ReadCount(number, value) || value < 1 || value > gSurvey.records.count) return -1;
  return static_cast<int>(value - 1);
}

void CheckAgainstStore(const Written& w, int i) {
  const RecordStore& r = gSurvey.records;
  Check(SameDegrees(w.latitude, r.latitude[i]), "an exported latitude that is not the store's");
  Check(SameDegrees(w.longitude, r.longitude[i]), "an exported longitude that is not the store's");
  // A time of 0 marks a record without a time, which must have no time field.
  if (r.time[i] == 0) {
    Check(!w.timed, "an exported time for a record without one");
  } else {
    Check(w.timed && w.time == IsoTime(r.time[i]), "an exported time that is not the store's");
  }
  if (!w.hasReadings) return;
  for (int c = 0; c < kChannels; ++c) {
    const uint8_t reading = r.reading[c][i];
    Check(w.raw[c] == std::to_string(reading), "an exported raw reading that is not the store's");
    // The calibrated value is the channel's lookup entry at the raw byte. NaN and infinities must
    // have their value left out.
    const float value = gCal[c].lookup[reading];
    if (std::isfinite(value)) {
      Check(w.valued[c] && SameFloat(w.value[c], value), "an exported value that is not the calibrated one");
    } else {
      Check(!w.valued[c], "an exported value where the calibration gives no number");
    }
  }
}

// Takes the records of an export in the order written.
class Records {
 public:
  // next_ is never below 0, so the check i >= next_ refuses both an unknown number (-1) and any
  // number at or before the last one taken, duplicates included. With next_ at 2 and i at 5,
  // records 2, 3 and 4 must all have impossible positions.
  void Take(const Written& w) {
    const int i = RecordIndex(w.number);
    Check(i >= next_, "an exported record number out of order or outside the store");
    Check(PossiblePosition(i), "a record with an impossible position exported");
    LeaveOutUpTo(i);
    CheckAgainstStore(w, i);
    next_ = i + 1;
    ++counts_.records;
  }
  // Tag points leave next_ alone, so they may come in any order and repeat.
  void TakeTagPoint(const Written& w) {
    const int i = RecordIndex(w.number);
    Check(i >= 0 && PossiblePosition(i), "a tag's point names no record, or one with an impossible position");
    CheckAgainstStore(w, i);
    ++counts_.tagPoints;
  }
  ExportCounts Finish() {
    // Records after the last one taken, up to the count, must all be left out for impossible
    // positions.
    LeaveOutUpTo(gSurvey.records.count);
    return counts_;
  }

 private:
  void LeaveOutUpTo(int end) {
    for (; next_ < end; ++next_)
      Check(!PossiblePosition(next_), "a record with a possible position left out");
  }
  int next_ = 0;
  ExportCounts counts_;
};

// Calls take with each piece of text from open to its close.
void EachPiece(std::string_view text, std::string_view open, std::string_view close,
               const std::function<void(std::string_view)>& take) {
  // Each next open is searched from one past the last, and each close from its open, so a piece
  // runs up to but not including its close.
  for (std::size_t at = Find(text, open); at != npos; at = Find(text, open, at + 1)) {
    const std::size_t end = Find(text, close, at);
    Check(end != npos, "an export's point without its end");
    take(text.substr(at, end - at));
  }
}

ExportCounts CheckGeoJson(std::string_view text) {
  Check(IsJson(text), "the GeoJSON export is not one JSON value");
  Records records;
  // Keys are matched with their quotes: a quote inside a JSON string is always escaped.
  constexpr std::string_view kFeature = "{\"type\":\"Feature\",";
  // A feature runs from its opening to the next feature's, or to the end of the text for the last,
  // so one feature's keys are never read from another.
  for (std::size_t at = Find(text, kFeature); at != npos;) {
    const std::size_t next = Find(text, kFeature, at + 1);
    const std::string_view f = text.substr(at, next == npos ? npos : next - at);
    Written w;
    w.hasReadings = true;
    bool found = Pair(f, "\"coordinates\":[", "]", w) && Field(f, "\"record\":", ",}", w.number);
    w.timed = Field(f, ",\"time\":\"", "\"", w.time);
    for (int c = 0; c < kChannels; ++c) {
      found = found && Field(f, ChannelKey("\"", c, "_raw", "\":"), ",}", w.raw[c]) &&
              Field(f, ChannelKey("\"", c, "_value", "\":"), ",}", w.value[c]);
      // JSON null marks a value that is no number; any other text goes to SameFloat.
      w.valued[c] = w.value[c] != "null";
    }
    Check(found, "a GeoJSON feature without its position, number or readings");
    records.Take(w);
    at = next;
  }
  return records.Finish();
}

ExportCounts CheckKml(std::string_view text) {
  // The contents of each CDATA section are checked as XML in turn, with the second argument false.
  Check(IsXml(text, true, [](std::string_view cdata) { return IsXml(cdata, false); }),
        "the KML export is not well-formed XML");
  Records records;
  // Texts are escaped, so no '<' of the program's markup can come from a tag or a name.
  EachPiece(text, "<Placemark>", "</Placemark>", [&](std::string_view p) {
    Written w;
    w.timed = Field(p, "<when>", "<", w.time);
    bool found = Pair(p, "<coordinates>", "<", w);
    // A placemark without SchemaData is a tag's point, and its number comes from its description.
    // One with SchemaData is a record with readings.
    if (Find(p, "<SchemaData") == npos) {
      Check(found && Field(p, "<description>Record ", "<", w.number),
            "a KML tag placemark without its record");
      records.TakeTagPoint(w);
      return;
    }
    w.hasReadings = true;
    found = found && Field(p, "<SimpleData name=\"record\">", "<", w.number);
    for (int c = 0; c < kChannels; ++c) {
      found = found && Field(p, ChannelKey("<SimpleData name=\"", c, "_raw", "\">"), "<", w.raw[c]);
      // The raw element is required, but a missing value element means the value is no number.
      w.valued[c] = Field(p, ChannelKey("<SimpleData name=\"", c, "_value", "\">"), "<", w.value[c]);
    }
    Check(found, "a KML placemark without its position, number or readings");
    records.Take(w);
  });
  return records.Finish();
}

ExportCounts CheckGpx(std::string_view text) {
  Check(IsXml(text, true), "the GPX export is not well-formed XML");
  Records records;
  const auto position = [](std::string_view p, Written& w) {
    w.timed = Field(p, "<time>", "<", w.time);
    return Field(p, " lat=\"", "\"", w.latitude) && Field(p, " lon=\"", "\"", w.longitude);
  };
  // Waypoints are tag points and are read before the track points; only the track points go
  // through the order check.
  EachPiece(text, "<wpt ", "</wpt>", [&](std::string_view p) {
    Written w;
    Check(position(p, w) && Field(p, "<desc>Record ", "<", w.number), "a GPX waypoint without its record");
    records.TakeTagPoint(w);
  });
  EachPiece(text, "<trkpt ", "</trkpt>", [&](std::string_view p) {
    Written w;
    w.hasReadings = true;
    bool found = position(p, w) && Field(p, "<orvane:record>", "<", w.number);
    for (int c = 0; c < kChannels; ++c) {
      found = found && Field(p, ChannelKey("<orvane:", c, "_raw", ">"), "<", w.raw[c]);
      w.valued[c] = Field(p, ChannelKey("<orvane:", c, "_value", ">"), "<", w.value[c]);
    }
    Check(found, "a GPX track point without its position, number or readings");
    records.Take(w);
  });
  return records.Finish();
}

ExportCounts CheckCsv(std::string_view text, std::vector<std::vector<std::string>>& rows) {
  // Every row, the header included, must have 21 fields. The header is row 0, and records start at
  // row 1.
  Check(ReadCsv(text, rows) && !rows.empty(), "the CSV export is not rows of fields");
  for (const auto& row : rows) Check(row.size() == kCsvColumns, "a CSV row with another number of fields");
  const std::vector<std::string>& header = rows[0];
  Check(header[0] == "record" && header[1] == "time" && header[2] == "latitude" && header[3] == "longitude",
        "the CSV header does not start with record, time, latitude and longitude");
  Records records;
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const std::vector<std::string>& row = rows[k];
    Written w{
        .number = row[0], .latitude = row[2], .longitude = row[3], .timed = !row[1].empty(), .time = row[1]};
    w.hasReadings = true;
    for (int c = 0; c < kChannels; ++c) {
      // The header's channel columns are checked along with each row.
      Check(header[kCsvRawColumn + c] == ChannelKey("", c, "_raw", "") &&
                header[kCsvValueColumn + c] == ChannelKey("", c, "_value", ""),
            "the CSV header without the readings' columns");
      w.raw[c] = row[kCsvRawColumn + c];
      w.value[c] = row[kCsvValueColumn + c];
      w.valued[c] = !w.value[c].empty();
    }
    records.Take(w);
  }
  return records.Finish();
}

}  // namespace

bool PossiblePosition(int record) {
  // Read as int64, the bounds of 324,000,000 and 648,000,000 milliseconds of arc are inclusive.
  // The caller keeps record inside the store.
  const int64_t latitude = gSurvey.records.latitude[record];
  const int64_t longitude = gSurvey.records.longitude[record];
  return latitude >= -90 * kArcMsPerDegree && latitude <= 90 * kArcMsPerDegree &&
         longitude >= -180 * kArcMsPerDegree && longitude <= 180 * kArcMsPerDegree;
}

ExportCounts CheckExportText(ExportFormat format, std::string_view text,
                             std::vector<std::vector<std::string>>* csvRows) {
  Check(IsUtf8(text), "an export that is not UTF-8");
  switch (format) {
    case ExportFormat::GeoJson:
      return CheckGeoJson(text);
    case ExportFormat::Kml:
      return CheckKml(text);
    case ExportFormat::Gpx:
      return CheckGpx(text);
    case ExportFormat::Csv: {
      std::vector<std::vector<std::string>> rows;
      // The caller's rows are used when given, so the caller can check more columns afterwards;
      // otherwise a local vector is used that ends with this call.
      return CheckCsv(text, csvRows ? *csvRows : rows);
    }
    case ExportFormat::GeoPackage:  // a database, not a text
      // GeoPackage gets no text checks and zero counts.
      break;
  }
  return {};
}

}  // namespace orvane::fuzz
