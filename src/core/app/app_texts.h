/*
 * Every text is a C string constant in orvane::text. Those holding % conversions are printf-style
 * formats: the caller passes exactly the arguments they name, in that order, and %% prints one
 * percent sign.
 */
#pragma once
// Texts of the frame, the recording engine and start-up: status lines, message boxes and
// titles. The words are the program's own, spelling included.

namespace orvane::text {

// The whole frame title when no data file is attached, and the first argument of both title
// formats below.
constexpr const char* kProgramTitle = "ORVANE";
// The program title, then the shown name of the attached file. The result goes into a 261-byte
// buffer, so a longer name is cut.
constexpr const char* kTitleWithFile = "%s [ %s ]";
constexpr const char* kTitleWithPortLost = "%s - %s";  // the title, then "<< PC port lost >>"

// Status bar at creation.
constexpr const char* kInitialising = "Initalising...";
constexpr const char* kIdle = "Idle";
constexpr const char* kRecording = "Recording";
constexpr const char* kGaugeEmpty = "0 %";
// Takes a double: 42.5 shows as "42.50 %".
constexpr const char* kGaugeFill = "%.2f %%";

// The record store.
constexpr const char* kDataBufferFullStatus = "Data buffer full\n";
constexpr const char* kDataBufferFullBox = "Data Buffer full";

// Start-up.
constexpr const char* kStartupError = "An error has occured\ninitalising application\n[Code %d]";
constexpr const char* kViewHelp = "View help";
constexpr const char* kHelpFileName = "ORVANE_v2.pdf";
// Names the help file in its own words, so it must follow any change to kHelpFileName.
constexpr const char* kHelpOpenFailed = "Failed to open \"ORVANE_v2.pdf\".";

// The command line.
constexpr const char* kUsage = "Usage: orvane [FILE.DAT]\n";
// Its first line repeats kUsage, so the two change together.
constexpr const char* kHelp =
    "Usage: orvane [FILE.DAT]\n"
    "Records, maps and prints RF field-strength surveys from a survey controller.\n"
    "\n"
    "FILE.DAT, a survey data file, opens once ORVANE has started, as File > Open opens it.\n"
    "When ORVANE already runs, that copy comes to the front and opens the file.\n"
    "\n"
    "  -h, --help   show this help and exit\n";

// Records recovered from the capture journal at start-up.
constexpr const char* kRecoverQuestion = "Recover the %d records of the survey recorded until %s?";
// Hour, minute and second are padded to two digits; then come day, month counted from 1 and the
// full year, unpadded.
constexpr const char* kRecoveryTime = "%02d:%02d:%02d on %d/%d/%d";
// Takes the number of records loaded back from the journal, as an int.
constexpr const char* kRecordsRecovered = "%d records recovered";

// Frame commands.
constexpr const char* kAskSave = "Current data has changed\nSave data ?";
// A 1.2 to 1.4 data file damaged after whole records; the name is its full path.
constexpr const char* kAskReadDamaged = "File '%s' is damaged.\nRead the %d whole records before the damage?";
constexpr const char* kSelectFileToOpen = "Select data file to open...";
// Shown when the open or save dialog is cancelled; the attached file and the changed flag stay as
// they were.
constexpr const char* kNoFileSelected = "No file selected";
constexpr const char* kSelectFileToSave = "Select filename for data file...";
constexpr const char* kFileClosed = "File closed";
constexpr const char* kSetPreferences = "Set preferences";
constexpr const char* kCreatingListFile = "Creating list file";
constexpr const char* kPrintListing = "Print listing";
constexpr const char* kPrintPlot = "Print plot";
constexpr const char* kTakeManualReading = "Take manual reading";
// Clear checks for records before it checks for a recording, so an empty store reports this even
// while recording.
constexpr const char* kNothingToClear = "Nothing to clear";
constexpr const char* kCannotClearWhileRecording = "Can not clear while recording";
constexpr const char* kDataMemoryCleared = "Data memory cleared";
// A data file named by a later start while recording is not opened.
constexpr const char* kCannotOpenWhileRecording = "Can not open a file while recording";
constexpr const char* kConfigureRecordSettings = "Configure record settings";
constexpr const char* kCalibration = "Calibration";
// Indexed 0 to 3 by the command's distance from the first copy-calibration command, so the entries
// keep the commands' order.
constexpr const char* kCalibrationTextFile[4] = {"Calibration text file (Ch1)", "Calibration text file (Ch2)",
                                                 "Calibration text file(Ch3)", "Calibration text file (Ch4)"};
constexpr const char* kConfigureDisplay = "Configure display";
constexpr const char* kConfigurePorts = "Configure ports";
constexpr const char* kConfigureGps = "Configure GPS";
constexpr const char* kConfigureGpsDiff = "Configure differential GPS input";
constexpr const char* kConfigureAr3000a = "Configure AR3000A";
constexpr const char* kConfigureVsx = "Configure VSX3300";
// Only a No keeps the controller and the settings as they are; any other answer sends the factory
// reset.
constexpr const char* kResetControllerQuestion =
    "Resetting the controller will set all parameters to their factory default.\n\n"
    "Do you want to continue?";
constexpr const char* kResetSent = "Reset sent to controller";
constexpr const char* kWindowsCascaded = "Windows cascaded";
constexpr const char* kWindowsTiled = "Windows tiled";
constexpr const char* kIconsArranged = "Icons arranged";
// Takes the window's name for %s.
constexpr const char* kWindowOpened = "%s window opened";
constexpr const char* kAbout = "About...";
constexpr const char* kAboutText =
    "ORVANE\nRF Survey Software\n\nVersion 2.3.2\n\n"
    "Copyright (C) ZEMTRA. All rights reserved.\n"
    "ZEMTRA survey systems - www.zemtra.example";
constexpr const char* kViewLicence = "View licence";
constexpr const char* kLicenceFileName = "EULA.rtf";
// Names the licence file in its own words, so it must follow any change to kLicenceFileName.
constexpr const char* kLicenceOpenFailed = "Failed to open licence file \"EULA.rtf\".";
constexpr const char* kViewWebsite = "View website";
constexpr const char* kWebsite = "https://www.zemtra.example/orvane";
// Filled with kWebsite into a 256-byte buffer, so the text and the address together must stay
// within it.
constexpr const char* kBrowserOpenFailed =
    "Failed to open browser.\n\nPlease manually open a browser and visit \"%s\".";
// Shown first in the exit sequence, before recording stops and the port closes.
constexpr const char* kExiting = "Exiting...";

// Recording engine.
constexpr const char* kAutosaveNoFilename =
    "Autosave is enabled but no filename is defined\n\nDo you want to specify a filename?";
constexpr const char* kRecordingResumed = "Recording resumed";
constexpr const char* kRecordingStarted = "Recording started";
constexpr const char* kRecordingStopped = "Recording stopped";
constexpr const char* kTakeSingleReading = "Take single reading";
constexpr const char* kCouldNotAutosave = "Could not autosave as no filename";
constexpr const char* kTimerFailed =
    "Error setting Windows timer\nPlease close ORVANE, free some\nWindows resource and\nthen restart ORVANE";
// The status-line form of the timer failure; the box above breaks the same message over several
// lines.
constexpr const char* kTimerFailedStatus = "<< Error setting Windows timer >>";

}  // namespace orvane::text
