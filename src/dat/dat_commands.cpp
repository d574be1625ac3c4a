#include "dat/dat_commands.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "app/data_file_load.h"
#include "app/shared_state.h"
#include "app/startup_settings.h"
#include "base/message_text.h"
#include "base/shell.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "controller/accessory_modes.h"
#include "dat/dat_arguments.h"
#include "dat/dat_help.h"
#include "dat/dat_info.h"
#include "dat/dat_shell.h"
#include "data/calibration.h"
#include "data/record_faults.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "exports/archive_export.h"
#include "exports/export_dialog.h"
#include "exports/export_file.h"
#include "exports/exports_texts.h"
#include "exports/postgis_push.h"
#include "exports/push_texts.h"
#include "exports/statistics_text.h"
#include "files/cal_file.h"
#include "files/data_file.h"
#include "files/files_texts.h"
#include "files/listing_file.h"
#include "files/stored_calibration.h"
#include "views/plot_dots.h"
#include "views/plot_style.h"
#include "views/view_state.h"

namespace orvane::dat {
namespace {

struct Command {
  const char* name;
  const char* help;
  int (*run)(const DatArguments&, std::FILE* out, std::FILE* err);
};

int UsageError(std::FILE* err, const std::string& fault) {
  PrintError(err, fault);
  std::fprintf(err, "%s\n", text::kTryHelp);
  return kStatusUsage;
}

bool Same(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// The settings ORVANE reads at start-up, without the two that make a read or a save ask
// questions: a batch changes neither the data file nor the settings.
int gInputChannelSetting = 0;

void LoadSettings() {
  InitialisePaths();
  ResetSharedState();
  LoadStartupSettings();
  ClearState(STATE_LOAD_STORED_DATA | STATE_CHECK_STORED_DATA);
  LoadPlotColours();
  gInputChannelSetting = gAccessory.vsxInputChannel;
}

// Each file starts from what ORVANE holds before its first Open, so nothing of one file
// (tags and channel names a version 1.0 file lacks, the input channel a later one set)
// reaches the next. A file cut short, or damaged and read as far as its whole records go,
// is read as ORVANE reads it, and its status text goes to standard error: the records
// after the cut are not there.
DataFileRead ReadSurvey(const std::string& path, std::FILE* err, DamagedFile damaged = DamagedFile::Refuse) {
  EmptySurvey();
  ResetChannelNames();
  SetDataFileName("");
  gAccessory.vsxInputChannel = gInputChannelSetting;
  const DataFileResult read = ReadDataFile(path.c_str(), damaged);
  // A batch asks nothing: the calibration files the file names are not offered.
  if (!ReportDataFileRead(path.c_str(), read)) return read.outcome;
  ApplyDataFileAccessory(read);
  const char* partly = read.outcome == DataFileRead::CutShort   ? orvane::text::kDataReadCutShort
                       : read.outcome == DataFileRead::Salvaged ? orvane::text::kDataReadDamaged
                                                                : nullptr;
  if (partly) PrintError(err, MessageText(partly, DisplayFileName(path).c_str(), read.wholeRecords));
  SetDataFileName(path.c_str());
  return read.outcome;
}

bool Readable(DataFileRead read) { return read == DataFileRead::Read || read == DataFileRead::CutShort; }

const char* FaultText(RecordFault fault) {
  switch (fault) {
    case RecordFault::TimeBackwards:
      return text::kFaultTimeBackwards;
    case RecordFault::TimeGap:
      return text::kFaultTimeGap;
    case RecordFault::ImpossiblePosition:
      return text::kFaultImpossiblePosition;
    case RecordFault::TooFast:
      return text::kFaultTooFast;
  }
  return "";
}

// With --strict, each record that cannot be right is named on standard error, numbered as
// the Listing numbers it; true when there is none.
bool RecordsPass(const std::string& path, std::FILE* err) {
  const std::vector<RecordFaultAt> faults = FindRecordFaults();
  for (const RecordFaultAt& at : faults)
    PrintError(err, MessageText(text::kFaultLine, path.c_str(), at.record + 1, FaultText(at.fault)));
  return faults.empty();
}

// Only a file read whole passes, and with --strict only one whose records can all be right.
int Check(const DatArguments& arguments, std::FILE* out, std::FILE* err) {
  const bool strict = HasOption(arguments, "--strict");
  int status = kStatusOk;
  for (const std::string& path : arguments.files) {
    if (ReadSurvey(path, err) != DataFileRead::Read || (strict && !RecordsPass(path, err))) {
      status = kStatusFileFailed;
      continue;
    }
    std::fprintf(out, "%s: ok, version 1.%d, %d records, %d tags\n", path.c_str(),
                 DataFileVersion(path.c_str()), gSurvey.records.count, gSurvey.tags.count);
  }
  return status;
}

int Upgrade(const DatArguments& arguments, std::FILE*, std::FILE* err) {
  if (!Readable(ReadSurvey(arguments.files[0], err))) return kStatusFileFailed;
  return WriteDataFile(arguments.output.c_str()) ? kStatusOk : kStatusFileFailed;
}

// True when both names lead to one existing file, whatever links or folders they pass.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  if (stat(a.c_str(), &first) != 0 || stat(b.c_str(), &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The whole records of a damaged file, and the whole tags that name them, as Save writes
// them; a file that is not damaged is written whole. Never over the damaged file itself.
int Salvage(const DatArguments& arguments, std::FILE*, std::FILE* err) {
  if (SameFile(arguments.files[0], arguments.output)) return UsageError(err, text::kSalvageOverItself);
  const DataFileRead read = ReadSurvey(arguments.files[0], err, DamagedFile::ReadWholeRecords);
  if (!Readable(read) && read != DataFileRead::Salvaged) return kStatusFileFailed;
  return WriteDataFile(arguments.output.c_str()) ? kStatusOk : kStatusFileFailed;
}

// The calibration as ORVANE has it at start-up; then, unless the current one is asked for,
// each channel takes the file the data file names where that differs and can be read.
void LoadCalibration(bool stored, std::FILE* err) {
  LoadStartupCalibration();
  if (!stored) return;
  for (int c = 0; c < kCalChannels; ++c) {
    const char* name = gSurvey.header.calFile[c];
    if (name[0] == '\0' || CurrentCalFileName(c) == name) continue;
    if (LoadCalFile(name, c)) {
      BuildCalLookup(c);
    } else {
      PrintError(err, MessageText("channel %d keeps the calibration file the settings name", c + 1));
    }
  }
}

// --json: a JSON object of the statistics a line, one line a file; --stats: the statistics
// after the file's lines, as the Statistics box shows them. Both calibrate as export does
// by default: by the calibration files the data file names, where they can be read.
int Info(const DatArguments& arguments, std::FILE* out, std::FILE* err) {
  const bool json = HasOption(arguments, "--json");
  const bool stats = HasOption(arguments, "--stats");
  int status = kStatusOk;
  bool first = true;
  for (const std::string& path : arguments.files) {
    if (!Readable(ReadSurvey(path, err))) {
      status = kStatusFileFailed;
      continue;
    }
    if (json || stats) LoadCalibration(true, err);
    const float* breaks = gViews.plotStyle.powerBreak;
    if (json) {
      std::fputs(
          StatisticsJson(gSurvey, path, ComputeSurveyStatistics(gSurvey, gCal, breaks), breaks).c_str(), out);
      continue;
    }
    if (!first) std::fputc('\n', out);
    first = false;
    std::fputs(SurveyInfoText(path, DataFileVersion(path.c_str())).c_str(), out);
    if (stats)
      std::fputs(StatisticsText(gSurvey, ComputeSurveyStatistics(gSurvey, gCal, breaks), breaks).c_str(),
                 out);
  }
  return status;
}

// The words of the listing text file's options, each for one of Create Listing File's buttons.
struct OptionWord {
  const char* word;
  int32_t value;
};
struct ListingOption {
  const char* name;
  const char* words;     // for the usage message
  const char* fallback;  // as Create Listing File has it before its first use
  std::vector<OptionWord> values;
  int32_t ListingFileFormat::*field;
};
const ListingOption kListingOptions[] = {
    {"--lat-long",
     "deg, deg-min, deg-min-sec or milliseconds",
     "deg",
     {{"deg", 1}, {"deg-min", 2}, {"deg-min-sec", 3}, {"milliseconds", 4}},
     &ListingFileFormat::latLong},
    {"--sign",
     "north-south or plus-minus",
     "north-south",
     {{"north-south", 1}, {"plus-minus", 2}},
     &ListingFileFormat::sign},
    {"--reading",
     "0, 0.0, 0.000 or raw",
     "0.0",
     {{"0", 0}, {"0.0", 1}, {"0.000", 3}, {"raw", -1}},
     &ListingFileFormat::decimalPlaces},
    {"--separator",
     "space, tab or comma",
     "space",
     {{"space", 1}, {"tab", 2}, {"comma", 3}},
     &ListingFileFormat::separator},
};

// The formats the options name; "" or what is wrong.
std::string ParseListingFormat(const DatArguments& arguments, ListingFileFormat& format) {
  for (const ListingOption& option : kListingOptions) {
    const std::string given = OptionValue(arguments, option.name, option.fallback);
    const auto known = std::find_if(option.values.begin(), option.values.end(),
                                    [&given](const OptionWord& w) { return Same(given, w.word); });
    if (known == option.values.end()) {
      return std::string(option.name) + " is " + option.words + ", not '" + given + "'";
    }
    format.*option.field = known->value;
  }
  return "";
}

bool ParseColourChannel(const std::string& text, int32_t& channel) {
  if (Same(text, "best")) {
    channel = kPlotChannelBest;
    return true;
  }
  if (text.size() != 1 || text[0] < '1' || text[0] > '4') return false;
  channel = text[0] - '1';
  return true;
}

// --calibration and --colour-channel, as export and merge take them; "" or what is wrong.
std::string ParseCalibrationAndColour(const DatArguments& arguments, bool& stored, int32_t& colourChannel) {
  const std::string calibration = OptionValue(arguments, "--calibration", "stored");
  if (!Same(calibration, "stored") && !Same(calibration, "current")) {
    return "--calibration is stored or current, not '" + calibration + "'";
  }
  stored = Same(calibration, "stored");
  colourChannel = CurrentExportForm().colourChannel;
  const std::string colour = OptionValue(arguments, "--colour-channel", "");
  if (!colour.empty() && !ParseColourChannel(colour, colourChannel)) {
    return "--colour-channel is 1, 2, 3, 4 or best, not '" + colour + "'";
  }
  return "";
}

int Export(const DatArguments& arguments, std::FILE*, std::FILE* err) {
  const std::string format = OptionValue(arguments, "--format", "");
  ExportOptions options;
  bool stored = true;
  const std::string optionFault = ParseCalibrationAndColour(arguments, stored, options.colourChannel);
  if (!optionFault.empty()) return UsageError(err, optionFault);
  const bool listing = Same(format, "listing");
  ListingFileFormat listingFormat{};
  const std::string listingFault = listing ? ParseListingFormat(arguments, listingFormat) : "";
  if (!listingFault.empty()) return UsageError(err, listingFault);
  bool known = listing;
  for (int f = 0; f < kExportFormats; ++f) {
    // By its name or its extension: "geojson", "gpkg".
    const ExportFormatInfo& info = FormatInfo(static_cast<ExportFormat>(f));
    if (!Same(format, info.name) && !Same(format, info.extension + 1)) continue;
    options.format = static_cast<ExportFormat>(f);
    known = true;
  }
  if (!known)
    return UsageError(err, "--format is geojson, kml, gpx, csv, gpkg or listing, not '" + format + "'");

  if (!Readable(ReadSurvey(arguments.files[0], err))) return kStatusFileFailed;
  LoadCalibration(stored, err);
  const bool written = listing ? WriteListingFileAs(gSurvey, gCal, Owner::None, arguments.output,
                                                    listingFormat, ExistingFile::Replace)
                               : WriteExportFile(gSurvey, gCal, gViews.plotStyle, arguments.output.c_str(),
                                                 options, Owner::None);
  // The listing text file's form is fixed: it keeps every record.
  const int32_t leftOut = listing ? 0 : ImpossiblePositionCount();
  if (written && leftOut > 0) PrintError(err, MessageText(orvane::text::kExportLeftOut, leftOut));
  return written ? kStatusOk : kStatusFileFailed;
}

// Each file in a transaction of its own, on a connection of its own: a file that fails
// leaves nothing in the archive and does not stop the next. The connection string is never
// printed: only the server's reasons are.
int PushFiles(const DatArguments& arguments, std::FILE* out, std::FILE* err) {
  const std::string to = OptionValue(arguments, "--to", "");
  if (ConnectionHasPassword(to)) {
    PrintError(err, std::string("push: ") + orvane::text::kPushPasswordGiven);
    return kStatusUsage;
  }
  int status = kStatusOk;
  for (const std::string& path : arguments.files) {
    if (!Readable(ReadSurvey(path, err))) {
      status = kStatusFileFailed;
      continue;
    }
    LoadCalibration(true, err);
    ExportSource source;
    PrepareExportSource(gSurvey, source);
    const PushResult pushed = PushSurvey(to, gSurvey, gCal, source);
    if (pushed.outcome == PushOutcome::Failed) {
      PrintError(err, path + ": " + pushed.fault);
      status = kStatusFileFailed;
      continue;
    }
    if (pushed.outcome == PushOutcome::Added && source.leftOut > 0)
      PrintError(err, path + ": " + MessageText(orvane::text::kExportLeftOut, source.leftOut));
    const std::string said =
        pushed.outcome == PushOutcome::Added
            ? MessageText(orvane::text::kPushAdded, pushed.records, pushed.tags, pushed.surveyId.c_str())
        : pushed.outcome == PushOutcome::NoRecords
            ? orvane::text::kPushNoRecords
            : MessageText(orvane::text::kPushAlreadyThere, pushed.surveyId.c_str());
    std::fprintf(out, "%s: %s\n", path.c_str(), said.c_str());
  }
  return status;
}

// Each file that passes check is added to the archive unless it holds that survey already;
// the others are named on standard error and make the status 1.
int Merge(const DatArguments& arguments, std::FILE* out, std::FILE* err) {
  bool stored = true;
  int32_t colourChannel = 0;
  const std::string optionFault = ParseCalibrationAndColour(arguments, stored, colourChannel);
  if (!optionFault.empty()) return UsageError(err, optionFault);
  const std::string& archive = arguments.output;
  const char* archiveName = archive.c_str();
  int status = kStatusOk;
  for (const std::string& path : arguments.files) {
    if (ReadSurvey(path, err) != DataFileRead::Read) {
      PrintError(err, MessageText(text::kMergeSkipped, path.c_str()));
      status = kStatusFileFailed;
      continue;
    }
    LoadCalibration(stored, err);
    ArchiveCounts counts;
    std::string error;
    switch (MergeIntoArchive(archive, {gSurvey, gCal, gViews.plotStyle, colourChannel}, counts, error)) {
      case ArchiveAdd::Added:
        std::fprintf(out, text::kMergeAdded, path.c_str(), archiveName, counts.records, counts.tags);
        if (counts.leftOut > 0) PrintError(err, MessageText(orvane::text::kExportLeftOut, counts.leftOut));
        break;
      case ArchiveAdd::AlreadyHeld:
        std::fprintf(out, text::kMergeAlreadyHeld, path.c_str(), archiveName);
        break;
      case ArchiveAdd::NoRecords:
        std::fprintf(out, text::kMergeNoRecords, path.c_str());
        break;
      case ArchiveAdd::Failed:
        PrintError(err, MessageText(text::kMergeFailed, archiveName, error.c_str()));
        return kStatusFileFailed;
    }
  }
  return status;
}

constexpr Command kCommands[] = {
    {"info", text::kInfoHelp, Info},          {"export", text::kExportHelp, Export},
    {"upgrade", text::kUpgradeHelp, Upgrade}, {"check", text::kCheckHelp, Check},
    {"salvage", text::kSalvageHelp, Salvage}, {"push", text::kPushHelp, PushFiles},
    {"merge", text::kMergeHelp, Merge},
};

// The options that stand alone are each one command's: --strict check's, --stats and --json
// info's.
bool FlagIsFor(const std::string& option, const Command& command) {
  return option == "--strict" ? command.run == Check : command.run == Info;
}

// What each command needs on its command line: one file and an output, or files and no
// output; the options that stand alone only for their own command.
std::string ShapeFault(const Command& command, const DatArguments& arguments) {
  const bool oneFileToOutput = command.run == Export || command.run == Upgrade || command.run == Salvage;
  const bool filesToOutput = command.run == Merge;
  if (arguments.files.empty()) return std::string(command.name) + ": no data file given";
  for (const auto& [option, value] : arguments.options) {
    if (IsFlagOption(option) && !FlagIsFor(option, command))
      return "unknown option '" + option + "' for " + command.name;
  }
  if (!oneFileToOutput && !filesToOutput) {
    if (!arguments.output.empty()) return std::string(command.name) + " writes no file: -o is not for it";
    const bool push = command.run == PushFiles;
    for (const auto& [option, value] : arguments.options) {
      if (!IsFlagOption(option) && !(push && option == "--to"))
        return "unknown option '" + option + "' for " + command.name;
    }
    if (push && OptionValue(arguments, "--to", "").empty()) return "push: no archive given (--to CONNECTION)";
    return "";
  }
  if (oneFileToOutput && arguments.files.size() > 1)
    return std::string(command.name) + " takes one data file";
  if (arguments.output.empty()) return std::string(command.name) + ": no output file given (-o OUT)";
  for (const auto& [option, value] : arguments.options) {
    const bool mergeTakes = option == "--calibration" || option == "--colour-channel";
    if (command.run == Export || (command.run == Merge && mergeTakes)) continue;
    return "unknown option '" + option + "' for " + command.name;
  }
  return "";
}

}  // namespace

int RunDat(const std::vector<std::string>& words, std::FILE* out, std::FILE* err) {
  DatArguments arguments;
  const std::string fault = ParseDatArguments(words, arguments);
  if (!fault.empty()) return UsageError(err, fault);
  if (arguments.command.empty() || arguments.command == "help") {
    if (!arguments.files.empty()) {
      arguments.command = arguments.files[0];
      arguments.help = true;
    } else {
      std::fputs(text::kUsage, arguments.help || !arguments.command.empty() ? out : err);
      return arguments.help || !arguments.command.empty() ? kStatusOk : kStatusUsage;
    }
  }
  for (const Command& command : kCommands) {
    if (arguments.command != command.name) continue;
    if (arguments.help) {
      std::fputs(command.help, out);
      return kStatusOk;
    }
    const std::string shape = ShapeFault(command, arguments);
    if (!shape.empty()) return UsageError(err, shape);
    DatShell shell(err);
    InstallShell(&shell);
    LoadSettings();
    const int status = command.run(arguments, out, err);
    InstallShell(nullptr);
    return status;
  }
  return UsageError(err, "unknown command '" + arguments.command + "'");
}

}  // namespace orvane::dat
