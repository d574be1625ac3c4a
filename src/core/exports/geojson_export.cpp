// GeoJSON (RFC 7946): a FeatureCollection of Points in WGS84 longitude and latitude, one
// Feature a line, the record's values as properties.

#include <cmath>

#include "exports/export_text.h"
#include "exports/export_writers.h"

namespace orvane {
namespace {

// Each property after "Record" is preceded by a comma, so the first property of a feature must be
// written directly, as at 131, not through Key.
void Key(std::string& out, const char* name) {
  out += ",\"";
  out += name;
  out += "\":";
}

void Bool(std::string& out, bool value) { out += value ? "true" : "false"; }

}  // namespace

void BuildGeoJson(const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                  const ExportSource& source, std::string& out) {
  // The channel names are the same in every feature, so they are quoted and escaped once here and
  // reused per record.
  std::string names[kChannels];
  for (int c = 0; c < kChannels; ++c) AppendJsonString(names[c], source.channelName[c]);

  out += "{\"type\":\"FeatureCollection\",\"features\":[";
  TagWalk tags(survey, source);
  for (int i : source.records) {
    // Features are comma-separated, so only the first record gets a bare newline and each later
    // one gets ",\n" before it.
    out += i == source.records.front() ? "\n" : ",\n";
    out += "{\"type\":\"Feature\",\"geometry\":{\"type\":\"Point\",\"coordinates\":[";
    // GeoJSON puts longitude before latitude.
    AppendDegrees(out, survey.records.longitude[i]);
    out += ',';
    AppendDegrees(out, survey.records.latitude[i]);
    out += "]},\"properties\":{\"";
    out += column::kRecord;
    out += "\":";
    AppendInteger(out, i + 1);
    // A time of 0 means none, and the "time" property is then left out, not written as null.
    if (survey.records.time[i] > 0) {
      Key(out, column::kTime);
      out += '"';
      AppendIsoTime(out, survey.records.time[i]);
      out += '"';
    }
    for (int c = 0; c < kChannels; ++c) {
      Key(out, column::kRaw[c]);
      AppendInteger(out, survey.records.reading[c][i]);
    }
    for (int c = 0; c < kChannels; ++c) {
      Key(out, column::kValue[c]);
      const float value = CalibratedValue(survey, cal, c, i);
      // JSON has no NaN, so a reading with no calibrated value becomes null.
      if (std::isfinite(value)) {
        AppendFloat(out, value);
      } else {
        out += "null";
      }
    }
    for (int c = 0; c < kChannels; ++c) {
      Key(out, column::kName[c]);
      out += names[c];
    }
    Key(out, column::kFix);
    Bool(out, HasFix(survey, i));
    Key(out, column::kDiff);
    Bool(out, HasDiff(survey, i));
    Key(out, column::kFresh);
    Bool(out, HasFresh(survey, i));
    if (HasInput(survey, i)) {
      Key(out, column::kInput);
      AppendInteger(out, survey.records.inputNumber[i]);
    }
    Key(out, column::kTags);
    out += '[';
    bool first = true;
    // A record without tags still gets an empty array.
    for (int p : tags.TagsOf(i)) {
      if (!first) out += ',';
      first = false;
      AppendJsonString(out, source.tagText[p]);
    }
    out += "]}}";
  }
  // With no records the result is still a valid empty collection: "features":[ followed by "\n]}".
  out += "\n]}\n";
}

}  // namespace orvane
