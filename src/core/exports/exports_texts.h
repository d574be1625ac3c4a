#pragma once
// Texts of the exports, their dialog ExportBox and its control ids.

#include "base/dialog_buttons.h"

namespace orvane {

namespace ctl {

// ExportBox
constexpr int kExportFormatRadio[4] = {1301, 1302, 1303, 1304};  // GeoJSON, KML, GPX, CSV
constexpr int kExportColourChannel = 1305;                       // drop-down list: Ch 1 .. Ch 4, Best
constexpr int kExportFileEdit = 1306;
constexpr int kExportSelect = 1307;

}  // namespace ctl

namespace text {

constexpr const char* kExportTemplate = "ExportBox";
constexpr const char* kExportTitle = "ORVANE - Export";
constexpr const char* kExportFormatGroup = "Format";
constexpr const char* kExportColourLabel = "Colour placemarks by";
constexpr const char* kExportBestChoice = "Best of the four";
constexpr const char* kExportFileGroup = "File Name";
constexpr const char* kExportSelectLabel = "Select";
constexpr const char* kExportFileDialogTitle = "Export Survey...";

// The frame command's status text and the writer's reports.
constexpr const char* kExportStatus = "Export survey";
constexpr const char* kExporting = "Exporting to '%s'";
constexpr const char* kExported = "%d records exported to '%s'";
constexpr const char* kExportNoFilename = "No filename specified";
constexpr const char* kExportOverwrite = "File %s\nalready exists.\nOverwrite?";
constexpr const char* kExportWriteError = "Error writing file\n'%s'\nNothing was exported";

// Words inside the exported files.
constexpr const char* kExportSurveyName = "ORVANE survey";
constexpr const char* kExportRecordWord = "Record";
constexpr const char* kGpxNamespace = "https://www.zemtra.example/orvane/gpx/1";

}  // namespace text
}  // namespace orvane
