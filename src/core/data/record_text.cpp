/*
 * Builds one record's line of text from latitude, longitude, each channel's calibrated reading
 * and, when the record is flagged, its input number. All of them go through the shared value
 * formatters and one reused buffer.
 */
#include "data/record_text.h"

#include <charconv>

#include "data/value_text.h"

namespace orvane {

void AppendRecordValues(std::string& out, const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                        int record, const DisplayFormat& format, std::string_view gap) {
  const RecordStore& store = survey.records;
  char text[kValueTextSize];
  out += FormatSignedLatLongAs(store.latitude[record], kAxisLatitude, format.latLong, format.sign, text,
                               sizeof text);
  out += gap;
  out += FormatSignedLatLongAs(store.longitude[record], kAxisLongitude, format.latLong, format.sign, text,
                               sizeof text);
  for (int c = 0; c < kChannels; ++c) {
    out += gap;
    const uint8_t raw = store.reading[c][record];
    // The raw byte indexes that channel's calibration lookup, so the formatter receives both the
    // calibrated value and the raw byte for the raw display choice.
    out += FormatCalibratedAs(cal[c].lookup[raw], raw, format.decimalPlaces, text, sizeof text);
  }
  if (store.flags[record] & REC_INPUT_NUMBER) {
    out += gap;
    // to_chars writes no terminator, so the append takes the range up to the returned end pointer.
    out.append(text, std::to_chars(text, text + sizeof text, store.inputNumber[record]).ptr);
  }
}

}  // namespace orvane
