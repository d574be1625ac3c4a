// The exports of a survey built from any bytes: records with any times, positions, readings,
// flags and inputs; tags, channel names and the file name of any bytes; calibration values
// and colour breaks of any bits, NaN and infinities included. Each format is built in
// memory as the Export dialog and orvane-dat build it, and read back (export_checks.h): it
// is well formed, and every record in it has the store's position, time, raw readings and
// calibrated values; the records with impossible positions, and only they, are left out.
// KML and GPX have a point per tag of the records kept; CSV's channel names and tags read
// back as they went in.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/state_word.h"
#include "data/calibration.h"
#include "data/power_colour.h"
#include "data/survey.h"
#include "export_checks.h"
#include "exports/export_format.h"
#include "exports/export_source.h"
#include "fuzz_support.h"
#include "views/view_state.h"

using namespace orvane;
using namespace orvane::fuzz;

namespace {

constexpr int kMostRecords = 64;  // enough for every structure; more only slows the run
constexpr int kMostTags = 40;
constexpr std::size_t kCsvNameColumn = 12;  // ch1_name
constexpr std::size_t kCsvTagsColumn = 20;

float AnyFloat(FuzzedDataProvider& in) {
  const uint32_t bits = in.ConsumeIntegral<uint32_t>();
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void CopyText(FuzzedDataProvider& in, char* field, std::size_t size) {
  const std::string text = in.ConsumeRandomLengthString(size - 1);
  std::memcpy(field, text.data(), text.size());
  field[text.size()] = '\0';
}

void BuildSurvey(FuzzedDataProvider& in) {
  StartEmptySurvey();
  gStateWord = in.ConsumeBool() ? STATE_SHOW_PATH : 0;
  RecordStore& r = gSurvey.records;
  r.count = in.ConsumeIntegralInRange(0, kMostRecords);
  for (int i = 0; i < r.count; ++i) {
    r.time[i] = in.ConsumeIntegral<uint32_t>();
    r.latitude[i] = in.ConsumeIntegral<int32_t>();
    r.longitude[i] = in.ConsumeIntegral<int32_t>();
    for (auto& reading : r.reading) reading[i] = in.ConsumeIntegral<uint8_t>();
    r.flags[i] = in.ConsumeIntegral<uint8_t>();
    r.inputNumber[i] = in.ConsumeIntegral<uint8_t>();
  }
  gSurvey.header.startTime = in.ConsumeIntegral<uint32_t>();
  for (auto& name : gSurvey.channelName) CopyText(in, name, kChannelNameSize);
  CopyText(in, gSurvey.dataFileName, kPathSize);
  if (r.count > 0) {
    gSurvey.tags.count = static_cast<int16_t>(in.ConsumeIntegralInRange(0, kMostTags));
    for (int p = 0; p < gSurvey.tags.count; ++p) {
      gSurvey.tags.recordIndex[p] = in.ConsumeIntegralInRange(0, r.count - 1);
      CopyText(in, gSurvey.tags.text[p], kTagTextSize);
    }
  }
  // Each channel's values rise evenly from a start, with a few values of any bits.
  for (CalTable& table : gCal) {
    const float start = AnyFloat(in), step = AnyFloat(in);
    for (int raw = 0; raw < kCalLookupSize; ++raw) table.lookup[raw] = start + step * static_cast<float>(raw);
    const int odd = in.ConsumeIntegralInRange(0, 4);
    for (int k = 0; k < odd; ++k) table.lookup[in.ConsumeIntegral<uint8_t>()] = AnyFloat(in);
  }
  for (float& powerBreak : gViews.plotStyle.powerBreak) powerBreak = AnyFloat(in);
  for (Rgb& colour : gViews.plotStyle.colour) {
    colour = {in.ConsumeIntegral<uint8_t>(), in.ConsumeIntegral<uint8_t>(), in.ConsumeIntegral<uint8_t>()};
  }
}

std::string Build(ExportFormat format, int32_t colourChannel = 0) {
  ExportOptions options;
  options.format = format;
  options.colourChannel = colourChannel;
  std::string out;
  BuildExport(gSurvey, gCal, gViews.plotStyle, options, out);
  return out;
}

// Tags that name a record of the store with a possible position: each is a point of its own
// in KML and GPX.
std::size_t TagsOfRecordsKept() {
  std::size_t tags = 0;
  for (int p = 0; p < gSurvey.tags.count; ++p) {
    const int record = gSurvey.tags.recordIndex[p];
    tags += record >= 0 && record < gSurvey.records.count && PossiblePosition(record);
  }
  return tags;
}

void CheckTagPoints(const ExportCounts& counts, const char* what) {
  Check(counts.tagPoints == TagsOfRecordsKept(), what);
}

// The rows' channel names and tags read back as they went in.
void CheckCsvTexts(const std::vector<std::vector<std::string>>& rows) {
  ExportSource source;
  PrepareExportSource(gSurvey, source);
  TagWalk walk(gSurvey, source);
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const std::vector<std::string>& row = rows[k];
    for (int c = 0; c < kChannels; ++c) {
      Check(row[kCsvNameColumn + c] == source.channelName[c], "a channel name that reads back differently");
    }
    std::string tags;
    bool first = true;
    for (int p : walk.TagsOf(std::stoi(row[0]) - 1)) {
      if (!first) tags += "; ";
      first = false;
      tags += source.tagText[p];
    }
    Check(row[kCsvTagsColumn] == tags, "a record's tags that read back differently");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  Scratch();
  FuzzedDataProvider in(data, size);
  const int32_t colourChannel = in.PickValueInArray({0, 1, 2, 3, kPlotChannelBest});
  BuildSurvey(in);
  CheckSurveyBounds();
  CheckExportText(ExportFormat::GeoJson, Build(ExportFormat::GeoJson));
  CheckTagPoints(CheckExportText(ExportFormat::Kml, Build(ExportFormat::Kml, colourChannel)),
                 "the KML export has not a placemark per tag");
  CheckTagPoints(CheckExportText(ExportFormat::Gpx, Build(ExportFormat::Gpx)),
                 "the GPX export has not a waypoint per tag");
  std::vector<std::vector<std::string>> rows;
  CheckExportText(ExportFormat::Csv, Build(ExportFormat::Csv), &rows);
  CheckCsvTexts(rows);
  return 0;
}
