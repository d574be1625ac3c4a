// Whole orvane-dat commands on a data file of any bytes, written to the scratch folder:
// check, check --strict, info, upgrade, salvage, and export in every format, with options
// taken from the file's size. Every command line is well formed, so the status is 0 or 1,
// never 2: a file check passes is one info reads; check --strict refuses what check refuses
// and a file with a record at an impossible position; upgrade and the exports succeed
// exactly on the files info reads (the listing only when they hold records), salvage at
// least on those. An upgraded or salvaged file passes check with the same records and tags.
// An export written is read back as the exports target reads its own (export_checks.h):
// well formed, with the store's positions, times and values; a listing starts with its
// heading and has a line for each record.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dat/dat_commands.h"
#include "data/survey.h"
#include "export_checks.h"
#include "fuzz_support.h"
#include "text_checks.h"

using namespace orvane;
using namespace orvane::dat;
using namespace orvane::fuzz;

namespace {

struct Format {
  const char* name;
  ExportFormat format;
};
constexpr Format kFormats[] = {{"geojson", ExportFormat::GeoJson},
                               {"kml", ExportFormat::Kml},
                               {"gpx", ExportFormat::Gpx},
                               {"csv", ExportFormat::Csv}};
constexpr const char* kListingHeading = "ORVANE -Listing text file\r\n\r\n";

int Run(const std::vector<std::string>& words) {
  static std::FILE* sink = std::fopen("/dev/null", "w");
  const int status = RunDat(words, sink, sink);
  Check(status == kStatusOk || status == kStatusFileFailed, "a well-formed command line answered with usage");
  return status;
}

// One of the words, chosen by the size of the input: the seeds' sizes spread them.
const char* Pick(std::size_t size, std::size_t salt, std::initializer_list<const char*> words) {
  return words.begin()[(size / salt) % words.size()];
}

void CheckUpgrade(const std::string& file, int readable) {
  const std::string upgraded = ScratchPath("upgraded.DAT");
  std::remove(upgraded.c_str());
  Check(Run({"upgrade", file, "-o", upgraded}) == readable, "upgrade disagrees with info on a file");
  if (readable != kStatusOk) return;
  const int records = gSurvey.records.count, tags = gSurvey.tags.count;
  Check(Run({"check", upgraded}) == kStatusOk, "an upgraded file does not pass check");
  Check(gSurvey.records.count == records && gSurvey.tags.count == tags,
        "an upgraded file reads with other records or tags");
}

// check --strict refuses what check refuses, and a file with a record at an impossible position.
void CheckStrict(const std::string& file, int whole) {
  const int strict = Run({"check", "--strict", file});
  bool impossible = false;
  for (int i = 0; i < gSurvey.records.count; ++i) impossible = impossible || !PossiblePosition(i);
  if (whole != kStatusOk || impossible)
    Check(strict == kStatusFileFailed, "check --strict passes a file it should refuse");
}

// salvage writes every file info reads, and what it writes passes check with the same counts.
void CheckSalvage(const std::string& file, int readable) {
  const std::string salvaged = ScratchPath("salvaged.DAT");
  std::remove(salvaged.c_str());
  const int status = Run({"salvage", file, "-o", salvaged});
  Check(readable != kStatusOk || status == kStatusOk, "salvage refuses a file info reads");
  if (status != kStatusOk) return;
  const int records = gSurvey.records.count, tags = gSurvey.tags.count;
  Check(Run({"check", salvaged}) == kStatusOk, "a salvaged file does not pass check");
  Check(gSurvey.records.count == records && gSurvey.tags.count == tags,
        "a salvaged file reads with other records or tags");
}

void CheckExports(const std::string& file, int readable, std::size_t size) {
  const char* calibration = Pick(size, 1, {"stored", "current"});
  for (const Format& format : kFormats) {
    const std::string out = ScratchPath("export");
    std::remove(out.c_str());
    std::vector<std::string> words = {"export", "--format", format.name, "--calibration", calibration};
    if (format.format == ExportFormat::Kml) {
      words.insert(words.end(), {"--colour-channel", Pick(size, 2, {"1", "2", "3", "4", "best"})});
    }
    words.insert(words.end(), {file, "-o", out});
    Check(Run(words) == readable, "an export disagrees with info on a file");
    if (readable == kStatusOk) CheckExportText(format.format, ReadFile(out));
  }
}

void CheckListing(const std::string& file, int readable, std::size_t size) {
  const std::string out = ScratchPath("listing.txt");
  std::remove(out.c_str());
  const int status = Run({"export", "--format", "listing", "--lat-long",
                          Pick(size, 3, {"deg", "deg-min", "deg-min-sec", "milliseconds"}), "--sign",
                          Pick(size, 5, {"north-south", "plus-minus"}), "--reading",
                          Pick(size, 7, {"0", "0.0", "0.000", "raw"}), "--separator",
                          Pick(size, 11, {"space", "tab", "comma"}), file, "-o", out});
  // ORVANE's listing file is never written without records.
  const bool written = readable == kStatusOk && gSurvey.records.count > 0;
  Check(status == (written ? kStatusOk : kStatusFileFailed), "the listing disagrees with info on a file");
  if (!written) return;
  const std::string text = ReadFile(out);
  Check(text.starts_with(kListingHeading), "a listing without its heading");
  Check(Occurrences(text, "\n") >= 4 + static_cast<std::size_t>(gSurvey.records.count),
        "a listing without a line for each record");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string file = ScratchPath("survey.DAT");
  WriteFile(file, data, size);
  const int whole = Run({"check", file});
  const int readable = Run({"info", file});
  Check(whole == kStatusFileFailed || readable == kStatusOk, "check passes a file info cannot read");
  CheckSurveyBounds();
  CheckStrict(file, whole);
  CheckUpgrade(file, readable);
  CheckSalvage(file, readable);
  CheckExports(file, readable, size);
  CheckListing(file, readable, size);
  return 0;
}
