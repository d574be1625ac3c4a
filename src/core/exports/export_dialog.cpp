/*
 * Backs the export dialog with its defaults and the steps behind Select and OK. CurrentExportForm
 * reads the remembered format and colour channel from the Export section, falling back to the
 * Plot's channel, and proposes a path from the attached data file or the home folder. The choice
 * functions convert between dialog rows and channel numbers. ApplyExport confirms the output file
 * before it stores the choices and writes through WriteExportFile.
 */
#include "exports/export_dialog.h"

#include "base/file_names.h"
#include "base/shell.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "exports/export_file.h"
#include "exports/exports_texts.h"
#include "files/file_dialog.h"
#include "files/files_texts.h"
#include "views/plot_dots.h"
#include "views/view_state.h"

namespace orvane {
namespace {

constexpr const char* kDefaultBaseName = "Survey";

bool CanShowChannel(int32_t channel) {
  return (channel >= 0 && channel < kChannels) || channel == kPlotChannelBest;
}

// The names an export may take another format's extension from.
constexpr const char* kReplaceable[] = {".DAT", ".geojson", ".kml", ".gpx", ".csv", ".gpkg", nullptr};

}  // namespace

ExportForm CurrentExportForm() {
  ExportForm form;
  // Formats are stored one-based: the default 1 is the first format, GeoJSON, and a number outside
  // 1..kExportFormats leaves the form's default.
  const int format = ReadSettingInt(keys::kExport, keys::kExportFormat, 1);
  if (format >= 1 && format <= kExportFormats) form.format = static_cast<ExportFormat>(format - 1);

  // The channel is stored one-based too, so a missing key's 0 reads as -1. A value CanShowChannel
  // rejects falls back to the Plot's channel, and failing that the form keeps channel 0.
  const int stored = ReadSettingInt(keys::kExport, keys::kColourChannel, 0) - 1;
  if (CanShowChannel(stored)) {
    form.colourChannel = stored;
  } else if (CanShowChannel(gViews.plot.channel)) {
    form.colourChannel = gViews.plot.channel;
  }

  if (HasDataFileName()) {
    form.path = PathForFormat(gSurvey.dataFileName, form.format);
  } else {
    form.path = HomeFolder() + kDefaultBaseName + FormatInfo(form.format).extension;
  }
  return form;
}

std::string PathForFormat(const std::string& path, ExportFormat format) {
  return WithExtension(path, FormatInfo(format).extension, kReplaceable);
}

int32_t ColourChannelOfChoice(int choice) {
  // Choice 4 (kChannels) and any choice out of range map to Best.
  return choice >= 0 && choice < kChannels ? choice : kPlotChannelBest;
}

int ChoiceOfColourChannel(int32_t channel) {
  // Best is the row after the four channels; any other value selects row 0.
  if (channel >= 0 && channel < kChannels) return channel;
  return channel == kPlotChannelBest ? kChannels : 0;
}

bool ChooseExportFile(ExportForm& form) {
  const ExportFormatInfo& info = FormatInfo(form.format);
  return ChooseFileFor(Owner::ActiveDialog, {true, text::kExportFileDialogTitle, info.filter, info.pattern},
                       form.path);
}

bool ApplyExport(const ExportForm& form) {
  // Confirmation comes first, so a refused or empty name stores no settings.
  if (!ConfirmOutputFile(form.path, Owner::ActiveDialog)) return false;
  WriteSettingInt(keys::kExport, keys::kExportFormat, static_cast<int>(form.format) + 1);
  // Plus one, matching the one-based reading in CurrentExportForm.
  WriteSettingInt(keys::kExport, keys::kColourChannel, form.colourChannel + 1);
  return WriteExportFile(gSurvey, gCal, gViews.plotStyle, form.path.c_str(),
                         {form.format, form.colourChannel}, Owner::ActiveDialog);
}

}  // namespace orvane
