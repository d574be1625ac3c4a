// CSV (RFC 4180): a header row, then one row per record; fields with commas, quotes or
// line breaks quoted; CR LF line ends; UTF-8 without a byte order mark; numbers with a
// decimal point; switches as 1 or 0; a record's tags joined by "; ".

#include <cmath>

#include "exports/export_text.h"
#include "exports/export_writers.h"

namespace orvane {
namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kTagJoin = "; ";

void Header(std::string& out) {
  out += column::kRecord;
  for (const char* name : {column::kTime, column::kLatitude, column::kLongitude}) {
    out += ',';
    out += name;
  }
  for (const auto* names : {column::kRaw, column::kValue, column::kName}) {
    for (int c = 0; c < kChannels; ++c) {
      out += ',';
      out += names[c];
    }
  }
  for (const char* name : {column::kFix, column::kDiff, column::kFresh, column::kInput, column::kTags}) {
    out += ',';
    out += name;
  }
  out += kLineEnd;
}

void Switch(std::string& out, bool on) { out += on ? ",1" : ",0"; }

}  // namespace

void BuildCsv(const ExportSource& source, std::string& out) {
  std::string names;
  for (int c = 0; c < kChannels; ++c) {
    names += ',';
    AppendCsvField(names, source.channelName[c]);
  }

  Header(out);
  TagWalk tags(source);
  std::string joined;
  for (int i : source.records) {
    AppendInteger(out, i + 1);
    out += ',';
    if (gSurvey.records.time[i] > 0) AppendIsoTime(out, gSurvey.records.time[i]);
    out += ',';
    AppendDegrees(out, gSurvey.records.latitude[i]);
    out += ',';
    AppendDegrees(out, gSurvey.records.longitude[i]);
    for (int c = 0; c < kChannels; ++c) {
      out += ',';
      AppendInteger(out, gSurvey.records.reading[c][i]);
    }
    for (int c = 0; c < kChannels; ++c) {
      out += ',';
      const float value = CalibratedValue(c, i);
      if (std::isfinite(value)) AppendFloat(out, value);
    }
    out += names;
    Switch(out, HasFix(i));
    Switch(out, HasDiff(i));
    Switch(out, HasFresh(i));
    out += ',';
    if (HasInput(i)) AppendInteger(out, gSurvey.records.inputNumber[i]);
    out += ',';
    joined.clear();
    bool first = true;
    for (int p : tags.TagsOf(i)) {
      if (!first) joined += kTagJoin;
      first = false;
      joined += source.tagText[p];
    }
    AppendCsvField(out, joined);
    out += kLineEnd;
  }
}

}  // namespace orvane
