#pragma once
// Texts of the calibration files, the data file and the file dialogs. The words are the
// program's own; users and their written procedures quote them.

namespace orvane::text {

// Calibration file
constexpr const char* kCalFileHeader = "[ORVANE - cal file v1.0]";
constexpr const char* kCalOpenReadError = "Error opening calibration file\n'%s'";
constexpr const char* kCalIncorrectFormat = "Calibration file '%s'\nIncorrect format";
constexpr const char* kCalReading = "Reading calibration file '%s'";
constexpr const char* kCalRead = "Read calibration file '%s'";
constexpr const char* kCalOpenWriteError = "Error opening file\n'%s'";
constexpr const char* kCalWriteError = "Error writing file\n'%s'";
constexpr const char* kCalWriting = "Writing calibration file '%s'";
constexpr const char* kCalWritten = "Written calibration file '%s'";

// Data file
constexpr const char* kDataFileHeader[5] = {
    "[ORVANE - data file v1.0]", "[ORVANE - data file v1.1]", "[ORVANE - data file v1.2]",
    "[ORVANE - data file v1.3]", "[ORVANE - data file v1.4]",
};
constexpr const char* kDataFileTrailer = "[End]";
constexpr const char* kDataNotSavedOpen = "Error opening file, data not saved";
constexpr const char* kDataNotSavedWrite = "Error writing file, data not saved";
constexpr const char* kDataOpening = "Opening file '%s'";
constexpr const char* kDataWritten = "Data written to file '%s'";
constexpr const char* kDataRead = "Data read from file '%s'";
// A version 1.0 or 1.1 file that ends before the records it announces: the whole records
// before its end are read.
constexpr const char* kDataReadCutShort = "Data read from file '%s', file cut short after %d records";
// A 1.2 to 1.4 file damaged after whole records: they are read when the user asks for them.
constexpr const char* kDataReadDamaged = "Data read from file '%s', file damaged after %d records";
constexpr const char* kDataOpenError = "Error opening file\n'%s'";
constexpr const char* kDataIncorrectFormat = "File '%s'\nIncorrect format";
constexpr const char* kDataCorrupted = "File '%s'\nFile corrupted";

// Capture journal
constexpr const char* kJournalOff = "Crash recovery off: cannot write the capture journal in %s";
constexpr const char* kJournalOtherCopy = "Crash recovery off: another copy of ORVANE is recording";
constexpr const char* kJournalSetAside = "Unreadable capture journal set aside as %s";

// Stored calibration checks
constexpr const char* kCalNameMismatch[4] = {
    "Current channel 1 calibration file\n'%s'\ndoes not match the calibration filename\n'%s'\n"
    "stored in the data file",
    "Current channel 2 calibration file\n'%s'\ndoes not match the calibration filename\n'%s'\n"
    "stored in the data file",
    "Current channel 3 calibration file\n'%s'\ndoes not match the calibration filename\n'%s'\n"
    "stored in the data file",
    "Current channel 4 calibration file\n'%s'\ndoes not match the calibration filename\n'%s'\n"
    "stored in the data file",
};
constexpr const char* kInputChannelMismatch =
    "Current VSX3300 input channel [%d]\ndoes not match the stored channel [%d]\n in the data file";
constexpr const char* kUpdateDataFile = "\n\nDo you want to update the data file?";
constexpr const char* kStoredCalMissing =
    "Warning:\nOriginal calibration file \"%s\"\nfor channel %d does not exist";
constexpr const char* kLoadStoredCal =
    "Do you want to load original calibration\nfile \"%s\" for channel %d?";

// File dialogs
constexpr const char* kOpenDataFileTitle = "Open Data File";
constexpr const char* kSaveDataFileTitle = "Save Data File...";
constexpr const char* kSaveTextFileTitle = "Save Text File...";
constexpr const char* kOpenCalFileTitle = "Open Calibration File...";
constexpr const char* kSaveCalFileTitle = "Save Calibration File...";
constexpr const char* kDataFilesFilter = "Data Files (*.DAT)";
constexpr const char* kDataFilesPattern = "*.DAT";
constexpr const char* kTextFilesFilter = "Text Files (*.TXT)";
constexpr const char* kTextFilesPattern = "*.TXT";
constexpr const char* kCalFilesFilter = "Cal Files (*.CAL)";
constexpr const char* kCalFilesPattern = "*.CAL";
constexpr const char* kAllFilesFilter = "All Files (*.*)";
constexpr const char* kAllFilesPattern = "*.*";
// What a name typed without an extension is given in a save dialog, so that the file shows
// under its Open dialog's filter (which matches any letter case).
constexpr const char* kDataFileExtension = ".DAT";
constexpr const char* kTextFileExtension = ".txt";
constexpr const char* kCalFileExtension = ".cal";
constexpr const char* kInvalidFileName = "Invalid filename, data not saved";

// Listing text file
constexpr const char* kMakeFileTemplate = "MakeFileBox";
constexpr const char* kMakeFileTitle = "ORVANE - Make Text File";
constexpr const char* kFileNameGroup = "File Name";
constexpr const char* kSelectButton = "Select";
constexpr const char* kSeparatorGroup = "Separator";
constexpr const char* kDefaultListingName = "Listing.txt";
constexpr const char* kNoFileNameSpecified = "No filename specified";
constexpr const char* kNoDataToSave = "No data to save";
constexpr const char* kAskOverwrite = "File %s\nalready exists.\nOverwrite?";
constexpr const char* kListingOpenError = "Error opening file,\nData not saved";
constexpr const char* kListingWriteError = "Error writing file,\nData not saved";
constexpr const char* kListingHeading = "ORVANE -Listing text file\n\n";
constexpr const char* kListingCreatedFrom = "Created from %s\n";
constexpr const char* kListingWritten = "Written %s\n";  // after the time text's own line end

// Calibration text report
constexpr const char* kReportProgramName = "ORVANE";
constexpr const char* kReportTitle = "%s calibration data for channel %d\n";
constexpr const char* kReportCreated = "Created %s\n";  // after the time text's own line end
constexpr const char* kReportCalFile = "Calibration file %s\n";
constexpr const char* kReportLastEdited = "Last edited %s\n";
constexpr const char* kReportPointsHeading = "Power\tValue\n";
constexpr const char* kReportLookupHeading = "\nLookup table created:\n\nIndex\tValue\n";
constexpr const char* kNoFileNameSelected = "No file name selected";
constexpr const char* kReportOpenError = "Error opening file";
constexpr const char* kReportWriteError = "Error writing file";

}  // namespace orvane::text
