// The exports of a survey built from any bytes: records with any times, positions, readings,
// flags and inputs; tags, channel names and the file name of any bytes; calibration values
// and colour breaks of any bits, NaN and infinities included. Each format is built in
// memory as the Export dialog and orvane-dat build it. Every output is well-formed UTF-8;
// GeoJSON is one JSON value with a feature per record; KML and GPX are well-formed XML
// (each KML description's CDATA as well) with a point per record and per tag; CSV reads
// back as the header and a row per record, with the channel names and tags as they went in.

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
#include "data/record_faults.h"
#include "data/survey.h"
#include "exports/export_format.h"
#include "exports/export_source.h"
#include "fuzz_support.h"
#include "text_checks.h"
#include "views/view_state.h"

using namespace orvane;
using namespace orvane::fuzz;

namespace {

constexpr int kMostRecords = 64;  // enough for every structure; more only slows the run
constexpr int kMostTags = 40;
constexpr std::size_t kCsvColumns = 21;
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
  ResetSurvey();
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
  BuildExport(options, out);
  Check(IsUtf8(out), "an export that is not UTF-8");
  return out;
}

bool IsXmlFragment(std::string_view text) { return IsXml(text, false); }

// How many records are exported: those of possible positions.
std::size_t ExportedRecords() {
  return static_cast<std::size_t>(gSurvey.records.count - ImpossiblePositionCount());
}

// How many tags name an exported record: each is a point of its own in KML and GPX.
std::size_t PlacedTags() {
  std::size_t placed = 0;
  for (int p = 0; p < gSurvey.tags.count; ++p) {
    const int record = gSurvey.tags.recordIndex[p];
    placed += record >= 0 && record < gSurvey.records.count && !ImpossiblePosition(record);
  }
  return placed;
}

void CheckGeoJson() {
  const std::string out = Build(ExportFormat::GeoJson);
  Check(IsJson(out), "the GeoJSON export is not one JSON value");
  Check(Occurrences(out, "{\"type\":\"Feature\",") == ExportedRecords(),
        "the GeoJSON export has not a feature per exported record");
}

void CheckKml(int32_t colourChannel) {
  const std::string out = Build(ExportFormat::Kml, colourChannel);
  Check(IsXml(out, true, IsXmlFragment), "the KML export is not well-formed XML");
  Check(Occurrences(out, "<Placemark>") == ExportedRecords() + PlacedTags(),
        "the KML export has not a placemark per exported record and per tag");
}

void CheckGpx() {
  const std::string out = Build(ExportFormat::Gpx);
  Check(IsXml(out, true), "the GPX export is not well-formed XML");
  Check(Occurrences(out, "<trkpt ") == ExportedRecords(),
        "the GPX export has not a track point per exported record");
  Check(Occurrences(out, "<wpt ") == PlacedTags(), "the GPX export has not a waypoint per tag");
}

void CheckCsv() {
  const std::string out = Build(ExportFormat::Csv);
  std::vector<std::vector<std::string>> rows;
  Check(ReadCsv(out, rows), "the CSV export is not rows of fields");
  Check(rows.size() == ExportedRecords() + 1,
        "the CSV export has not a header and a row per exported record");
  ExportSource source;
  PrepareExportSource(source);
  TagWalk walk(source);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::vector<std::string>& row = rows[k];
    Check(row.size() == kCsvColumns, "a CSV row with another number of fields");
    if (k == 0) continue;
    const int record = source.records[k - 1];
    Check(row[0] == std::to_string(record + 1), "a CSV row with another record number");
    for (int c = 0; c < kChannels; ++c) {
      Check(row[kCsvNameColumn + c] == source.channelName[c], "a channel name that reads back differently");
    }
    std::string tags;
    bool first = true;
    for (int p : walk.TagsOf(record)) {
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
  CheckGeoJson();
  CheckKml(colourChannel);
  CheckGpx();
  CheckCsv();
  return 0;
}
