// GeoJSON (RFC 7946): a FeatureCollection of Points in WGS84 longitude and latitude, one
// Feature a line, the record's values as properties.

#include <cmath>

#include "exports/export_text.h"
#include "exports/export_writers.h"

namespace orvane {
namespace {

void Key(std::string& out, const char* name) {
  out += ",\"";
  out += name;
  out += "\":";
}

void Bool(std::string& out, bool value) { out += value ? "true" : "false"; }

}  // namespace

void BuildGeoJson(const ExportSource& source, std::string& out) {
  std::string names[kChannels];
  for (int c = 0; c < kChannels; ++c) AppendJsonString(names[c], source.channelName[c]);

  out += "{\"type\":\"FeatureCollection\",\"features\":[";
  TagWalk tags(source);
  for (int i : source.records) {
    out += i == source.records.front() ? "\n" : ",\n";
    out += "{\"type\":\"Feature\",\"geometry\":{\"type\":\"Point\",\"coordinates\":[";
    AppendDegrees(out, gSurvey.records.longitude[i]);
    out += ',';
    AppendDegrees(out, gSurvey.records.latitude[i]);
    out += "]},\"properties\":{\"";
    out += column::kRecord;
    out += "\":";
    AppendInteger(out, i + 1);
    if (gSurvey.records.time[i] > 0) {
      Key(out, column::kTime);
      out += '"';
      AppendIsoTime(out, gSurvey.records.time[i]);
      out += '"';
    }
    for (int c = 0; c < kChannels; ++c) {
      Key(out, column::kRaw[c]);
      AppendInteger(out, gSurvey.records.reading[c][i]);
    }
    for (int c = 0; c < kChannels; ++c) {
      Key(out, column::kValue[c]);
      const float value = CalibratedValue(c, i);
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
    Bool(out, HasFix(i));
    Key(out, column::kDiff);
    Bool(out, HasDiff(i));
    Key(out, column::kFresh);
    Bool(out, HasFresh(i));
    if (HasInput(i)) {
      Key(out, column::kInput);
      AppendInteger(out, gSurvey.records.inputNumber[i]);
    }
    Key(out, column::kTags);
    out += '[';
    bool first = true;
    for (int p : tags.TagsOf(i)) {
      if (!first) out += ',';
      first = false;
      AppendJsonString(out, source.tagText[p]);
    }
    out += "]}}";
  }
  out += "\n]}\n";
}

}  // namespace orvane
