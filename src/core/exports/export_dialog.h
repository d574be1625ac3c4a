#pragma once
// The export dialog's rules (ExportBox): what it shows when it opens, how the file is
// chosen, and what its OK refuses, asks, writes and remembers.

#include <string>

#include "exports/export_format.h"

namespace orvane {

struct ExportForm {
  ExportFormat format = ExportFormat::GeoJson;
  int32_t colourChannel = 0;  // 0..3, or the Plot's "Best"
  std::string path;
};

// The choices last confirmed (section "Export"; at first GeoJSON, and the Plot's channel
// when it is one a placemark can show, else channel 1), and the file: the attached data
// file's name with the format's extension, else "Survey" with it in the home folder.
ExportForm CurrentExportForm();

// The path for another format: a name ending in one of the export extensions or ".DAT"
// (any letter case) takes the new format's extension; any other name gets it appended.
std::string PathForFormat(const std::string& path, ExportFormat format);

// The colour channel choices in the order the dialog lists them: the four channels, then
// "Best"; and the other way round (an unknown channel is the first choice).
constexpr int kColourChoices = 5;
int32_t ColourChannelOfChoice(int choice);
int ChoiceOfColourChannel(int32_t channel);

// Select: the save dialog for the format, proposing the form's path; true with the chosen
// path in the form. The dialog asks nothing about an existing file: OK does.
bool ChooseExportFile(ExportForm& form);

// OK: an empty name is refused ("No filename specified"); an existing file is overwritten
// only when the user agrees; then the export is written. True when it was, and the choices
// are remembered; false keeps the dialog open.
bool ApplyExport(const ExportForm& form);

}  // namespace orvane
