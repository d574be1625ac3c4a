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

void BuildCsv(const Survey& survey, std::span<const CalTable, kCalChannels> cal, const ExportSource& source,
              std::string& out) {
  std::string names;
  for (int c = 0; c < kChannels; ++c) {
    names += ',';
    AppendCsvField(names, source.channelName[c]);
  }

  Header(out);
  TagWalk tags(survey, source);
  std::string joined;
  for (int i : source.records) {
    AppendInteger(out, i + 1);
    out += ',';
    if (survey.records.time[i] > 0) AppendIsoTime(out, survey.records.time[i]);
    out += ',';
    AppendDegrees(out, survey.records.latitude[i]);
    out += ',';
    AppendDegrees(out, survey.records.longitude[i]);
    for (int c = 0; c < kChannels; ++c) {
      out += ',';
      AppendInteger(out, survey.records.reading[c][i]);
    }
    for (int c = 0; c < kChannels; ++c) {
      out += ',';
      const float value = CalibratedValue(survey, cal, c, i);
      if (std::isfinite(value)) AppendFloat(out, value);
    }
    out += names;
    Switch(out, HasFix(survey, i));
    Switch(out, HasDiff(survey, i));
    Switch(out, HasFresh(survey, i));
    out += ',';
    if (HasInput(survey, i)) AppendInteger(out, survey.records.inputNumber[i]);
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
