#include "exports/export_dialog.h"

#include <strings.h>
#include <unistd.h>

#include <cstdlib>

#include "base/message_text.h"
#include "base/shell.h"
#include "base/status_line.h"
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
constexpr const char* kDataExtension = ".DAT";

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

bool CanShowChannel(int32_t channel) {
  return (channel >= 0 && channel < kChannels) || channel == kPlotChannelBest;
}

// The position of the name's extension (its last dot after the last folder separator), or
// npos when it has none.
std::size_t ExtensionAt(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  const std::size_t folder = path.find_last_of("/\\");
  if (dot == std::string::npos || (folder != std::string::npos && dot < folder)) return std::string::npos;
  return dot;
}

bool IsReplaceableExtension(const std::string& extension) {
  if (strcasecmp(extension.c_str(), kDataExtension) == 0) return true;
  for (int f = 0; f < kExportFormats; ++f) {
    if (strcasecmp(extension.c_str(), FormatInfo(static_cast<ExportFormat>(f)).extension) == 0) return true;
  }
  return false;
}

}  // namespace

ExportForm CurrentExportForm() {
  ExportForm form;
  const int format = ReadSettingInt(keys::kExport, keys::kExportFormat, 1);
  if (format >= 1 && format <= kExportFormats) form.format = static_cast<ExportFormat>(format - 1);

  const int stored = ReadSettingInt(keys::kExport, keys::kColourChannel, 0) - 1;
  if (CanShowChannel(stored)) {
    form.colourChannel = stored;
  } else if (CanShowChannel(gViews.plot.channel)) {
    form.colourChannel = gViews.plot.channel;
  }

  if (HasDataFileName()) {
    form.path = PathForFormat(gSurvey.dataFileName, form.format);
  } else {
    const char* home = std::getenv("HOME");
    const std::string folder = home && home[0] ? std::string(home) + "/" : std::string();
    form.path = folder + kDefaultBaseName + FormatInfo(form.format).extension;
  }
  return form;
}

std::string PathForFormat(const std::string& path, ExportFormat format) {
  const std::size_t dot = ExtensionAt(path);
  const std::string base =
      dot != std::string::npos && IsReplaceableExtension(path.substr(dot)) ? path.substr(0, dot) : path;
  return base + FormatInfo(format).extension;
}

int32_t ColourChannelOfChoice(int choice) {
  return choice >= 0 && choice < kChannels ? choice : kPlotChannelBest;
}

int ChoiceOfColourChannel(int32_t channel) {
  if (channel >= 0 && channel < kChannels) return channel;
  return channel == kPlotChannelBest ? kChannels : 0;
}

bool ChooseExportFile(ExportForm& form) {
  const ExportFormatInfo& info = FormatInfo(form.format);
  FileDialogRequest request;
  request.owner = Owner::ActiveDialog;
  request.save = true;
  request.title = text::kExportFileDialogTitle;
  request.filters[0][0] = info.filter;
  request.filters[0][1] = info.pattern;
  request.filters[1][0] = text::kAllFilesFilter;
  request.filters[1][1] = text::kAllFilesPattern;
  request.pathMustExist = true;
  SplitInitialName(form.path, request);
  char chosen[kPathSize] = "";
  if (!ShowFileDialogFor(request, chosen, sizeof chosen)) return false;
  form.path = chosen;
  return true;
}

bool ApplyExport(const ExportForm& form) {
  Shell& shell = GetShell();
  if (IsBlank(form.path)) {
    shell.ShowMessage(Owner::ActiveDialog, text::kExportNoFilename, Icon::Stop, Buttons::Ok);
    return false;
  }
  if (access(form.path.c_str(), F_OK) == 0) {
    const std::string question = MessageText(text::kExportOverwrite, DisplayFileName(form.path).c_str());
    if (shell.ShowMessage(Owner::ActiveDialog, question, Icon::Question, Buttons::YesNo) != Answer::Yes) {
      return false;
    }
  }
  WriteSettingInt(keys::kExport, keys::kExportFormat, static_cast<int>(form.format) + 1);
  WriteSettingInt(keys::kExport, keys::kColourChannel, form.colourChannel + 1);
  return WriteExportFile(form.path.c_str(), {form.format, form.colourChannel}, Owner::ActiveDialog);
}

}  // namespace orvane
