#pragma once
// Texts of the exports, their dialog ExportBox and its control ids.

#include "base/dialog_buttons.h"

namespace orvane {

namespace ctl {

// ExportBox
constexpr int kExportFormatRadio[5] = {1301, 1302, 1303, 1304, 1308};  // GeoJSON, KML, GPX, CSV, GeoPackage
constexpr int kExportColourChannel = 1305;                             // drop-down list: Ch 1 .. Ch 4, Best
constexpr int kExportFileEdit = 1306;
constexpr int kExportSelect = 1307;

// SavePictureBox
constexpr int kPictureFormatRadio[2] = {1320, 1321};  // PNG, SVG
constexpr int kPictureWindowSizeRadio = 1322;
constexpr int kPictureChosenSizeRadio = 1323;
constexpr int kPictureWidthEdit = 1324;
constexpr int kPictureHeightEdit = 1325;
constexpr int kPictureFileEdit = 1326;
constexpr int kPictureSelect = 1327;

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
// After kExported and "; " when records were left out; orvane-dat's warning.
constexpr const char* kExportLeftOut = "%d records with impossible positions left out";
constexpr const char* kExportWriteError = "Error writing file\n'%s'\nNothing was exported";
constexpr const char* kExportArchiveError = "Error writing file\n'%s'\n%s\nNothing was exported";

// The Plot saved as a picture.
constexpr const char* kPictureTemplate = "SavePictureBox";
constexpr const char* kPictureTitle = "ORVANE - Save Plot as Picture";
constexpr const char* kPictureFormatLabel[2] = {"PNG image", "SVG drawing"};
constexpr const char* kPictureSizeGroup = "Size";
constexpr const char* kPictureWindowSize = "As the window (%d x %d)";
constexpr const char* kPictureChosenSize = "Width and height";
constexpr const char* kPicturePixels = "pixels";
constexpr const char* kPictureDialogTitle = "Save Picture...";
constexpr const char* kPictureFilter[2] = {"PNG Images (*.png)", "SVG Drawings (*.svg)"};
constexpr const char* kPicturePattern[2] = {"*.png", "*.svg"};
constexpr const char* kPictureExtension[2] = {".png", ".svg"};
constexpr const char* kPictureStatus = "Save plot as picture";
constexpr const char* kPictureSaved = "Plot saved as '%s'";
constexpr const char* kPictureInvalidSize = "Invalid picture size\n(Range 16 - 8000 pixels)";
constexpr const char* kPictureWriteError = "Error writing file\n'%s'\nThe picture was not saved";

// Words inside the exported files.
constexpr const char* kExportSurveyName = "ORVANE survey";
constexpr const char* kExportRecordWord = "Record";
constexpr const char* kGpxNamespace = "https://www.zemtra.example/orvane/gpx/1";

}  // namespace text
}  // namespace orvane
