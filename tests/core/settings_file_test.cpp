#include "data/settings_file.h"

#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <string>

#include "data/settings_keys.h"
#include "test_environment.h"

namespace orvane::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class SettingsFileTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    const char* home = getenv("HOME");
    if (home != nullptr) savedHome_ = home;
  }
  void TearDown() override {
    if (savedHome_) {
      setenv("HOME", savedHome_->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
    CoreTest::TearDown();
  }

 private:
  std::optional<std::string> savedHome_;
};

TEST_F(SettingsFileTest, SettingsFolderIsCreatedLevelByLevelUnderXdgConfigHome) {
  // The fixture's XDG_CONFIG_HOME did not exist before InitialisePaths.
  EXPECT_EQ(gPaths.settingsFolder, tempFolder + "/config/ZEMTRA/ORVANE");
  EXPECT_EQ(gPaths.settingsFile, tempFolder + "/config/ZEMTRA/ORVANE/ORVANE.ini");
  EXPECT_TRUE(fs::is_directory(gPaths.settingsFolder));
  EXPECT_FALSE(fs::exists(gPaths.settingsFile));  // only a write creates the file
}

TEST_F(SettingsFileTest, InstalledProgramsFindTheirFilesUnderShare) {
  const std::string bin = TempPath("prefix/bin");
  fs::create_directories(bin);
  EXPECT_EQ(ProgramFolderBeside(bin), bin + "/../share/orvane") << "installed: nothing beside the program";
  test::WriteWholeFile(bin + "/Default.cal", "");
  EXPECT_EQ(ProgramFolderBeside(bin), bin) << "a build tree: the files lie beside the program";
}

TEST_F(SettingsFileTest, ProgramFolderIsTheExecutablesFolder) {
  EXPECT_EQ(fs::path(gPaths.programFolder), fs::read_symlink("/proc/self/exe").parent_path());
  EXPECT_NE(gPaths.programFolder.back(), '/');
  EXPECT_EQ(gPaths.licenceFile, gPaths.programFolder + "/EULA.rtf");
}

struct BaseFolderCase {
  const char* legend;
  const char* variable;
  const char* value;     // nullptr: unset
  const char* expected;  // below the test's folder
};

// The settings folder under $XDG_CONFIG_HOME, the state folder with the capture journal
// under $XDG_STATE_HOME, each falling back to its place in the home folder.
TEST_F(SettingsFileTest, BaseFoldersFallBackToTheHomeFolder) {
  const std::string home = TempPath("home");
  const std::string xdgSlash = TempPath("xdg") + "/";
  const BaseFolderCase cases[] = {
      {"config unset", "XDG_CONFIG_HOME", nullptr, "/home/.config/ZEMTRA/ORVANE"},
      {"config empty", "XDG_CONFIG_HOME", "", "/home/.config/ZEMTRA/ORVANE"},
      {"config relative, which the desktop rules call invalid", "XDG_CONFIG_HOME", "relative/config",
       "/home/.config/ZEMTRA/ORVANE"},
      {"config with trailing separator", "XDG_CONFIG_HOME", xdgSlash.c_str(), "/xdg/ZEMTRA/ORVANE"},
      {"state unset", "XDG_STATE_HOME", nullptr, "/home/.local/state/ZEMTRA/ORVANE"},
      {"state relative", "XDG_STATE_HOME", "relative/state", "/home/.local/state/ZEMTRA/ORVANE"},
      {"state with trailing separator", "XDG_STATE_HOME", xdgSlash.c_str(), "/xdg/ZEMTRA/ORVANE"},
  };
  for (const BaseFolderCase& c : cases) {
    setenv("HOME", home.c_str(), 1);
    if (c.value == nullptr) {
      unsetenv(c.variable);
    } else {
      setenv(c.variable, c.value, 1);
    }
    InitialisePaths();
    const bool config = std::string(c.variable) == "XDG_CONFIG_HOME";
    const std::string& folder = config ? gPaths.settingsFolder : gPaths.stateFolder;
    EXPECT_EQ(folder, tempFolder + c.expected) << c.legend;
    EXPECT_TRUE(fs::is_directory(folder)) << c.legend;
    if (!config) {
      EXPECT_EQ(gPaths.journalFile, tempFolder + c.expected + "/ORVANE.journal") << c.legend;
    }
  }
}

TEST_F(SettingsFileTest, SettingsRoundTripThroughTheSettingsFile) {
  EXPECT_EQ(ReadSettingInt(keys::kGeneral, keys::kRecordIntervalSeconds, 5), 5);
  EXPECT_EQ(ReadSettingText(keys::kListing, keys::kFontName, "Arial"), "Arial");

  WriteSettingInt(keys::kListing, keys::kDecimalPlaces, -1);
  WriteSettingInt(keys::kMainWindow, keys::kOriginX, keys::kUseDefault);
  WriteSetting(keys::kListing, keys::kFontName, "Courier New");
  WriteSettingInt(keys::kListing, keys::kDecimalPlaces, 3);

  EXPECT_EQ(SettingsText(),
            "[Listing]\nDecimal places=3\nFontName=Courier New\n[Main window]\nOrigin X=-2147483648\n");
  EXPECT_EQ(ReadSettingInt(keys::kListing, keys::kDecimalPlaces, 1), 3);
  EXPECT_EQ(ReadSettingInt(keys::kMainWindow, keys::kOriginX, 0), INT_MIN);
  EXPECT_EQ(ReadSettingText(keys::kListing, keys::kFontName, "Arial"), "Courier New");
}

TEST_F(SettingsFileTest, TextSettingsHoldAtMostAPathBuffer) {
  WriteSetting(keys::kCalibration, keys::kChannelFileName[0], std::string(300, 'p').c_str());
  EXPECT_EQ(ReadSettingText(keys::kCalibration, keys::kChannelFileName[0], ""), std::string(259, 'p'));
  EXPECT_EQ(ReadSettingText(keys::kCalibration, keys::kChannelFileName[0], "", 32), std::string(31, 'p'));
}

// A settings folder that cannot be made (here a file stands in the way) leaves every read
// at its default and every write quietly without effect.
TEST_F(SettingsFileTest, UnusableSettingsFolderGivesDefaults) {
  WriteWholeFile(TempPath("blocker"), "not a folder");
  setenv("XDG_CONFIG_HOME", TempPath("blocker").c_str(), 1);
  InitialisePaths();
  WriteSettingInt(keys::kSetup, keys::kStatus, 1);
  EXPECT_EQ(ReadSettingInt(keys::kSetup, keys::kStatus, 2), 2);
  EXPECT_EQ(ReadWholeFile(TempPath("blocker")), "not a folder");
}

TEST_F(SettingsFileTest, FileHandEditedOnAnotherMachineStillReads) {
  WriteWholeFile(
      gPaths.settingsFile,
      "[general]\r\nRECORD INTERVAL SECONDS = 10 \r\n[listing]\r\nDecimal places=-1\r\nbad\0line\r\n"
      "[General]\r\nEarth Radius (km)=6378"s);
  EXPECT_EQ(ReadSettingInt(keys::kGeneral, keys::kRecordIntervalSeconds, 5), 10);
  EXPECT_EQ(ReadSettingInt(keys::kListing, keys::kDecimalPlaces, 1), -1);
  EXPECT_EQ(ReadSettingInt(keys::kGeneral, keys::kEarthRadius, 6371), 6378);
}

struct Spelling {
  const char* constant;
  const char* literal;
};

// The names are those of files written by every earlier version: a changed letter would
// lose the user's settings.
TEST_F(SettingsFileTest, SectionAndKeyNamesKeepTheirSpelling) {
  using namespace keys;
  const Spelling spellings[] = {
      {kOriginX, "Origin X"},
      {kOriginY, "Origin Y"},
      {kWidth, "Width"},
      {kHeight, "Height"},
      {kFontName, "FontName"},
      {kFontSize, "FontSize"},
      {kChannel, "Channel"},
      {kLatLong, "Lat/Long"},
      {kSign, "Sign"},
      {kDecimalPlaces, "Decimal places"},
      {kBaudRate, "Baud Rate"},
      {kMainWindow, "Main window"},
      {kMaximised, "Maximised"},
      {kShowListing, "Show listing"},
      {kShowPlot, "Show plot"},
      {kShowChart, "Show chart"},
      {kShowTags, "Show tags"},
      {kSetup, "Setup"},
      {kStatus, "Status"},
      {kGeneral, "General"},
      {kRecordIntervalSeconds, "Record Interval Seconds"},
      {kRecordIntervalMeters, "Record Interval Meters"},
      {kRecordIntervalInMeters, "Record Interval in Meters"},
      {kAutosaveEnable, "Autosave Enable"},
      {kAutosaveInterval, "Autosave Interval"},
      {kAveraging, "Averaging"},
      {kEarthRadius, "Earth Radius (km)"},
      {kMaxPlotTime, "Max plot time"},
      {kShowPath, "Show Path"},
      {kPlotCurrentPosition, "Plot Current Position"},
      {kLoadStoredData, "Load stored data"},
      {kCheckStoredData, "Check stored data"},
      {kListing, "Listing"},
      {kPlot, "Plot"},
      {kChart, "Chart"},
      {kTextTags, "Text Tags"},
      {kPowerBreak[0], "Power break 1"},
      {kPowerBreak[1], "Power break 2"},
      {kPowerBreak[2], "Power break 3"},
      {kDotSize, "Dot size"},
      {kCalibration, "Calibration"},
      {kChannelFileName[0], "Ch1 filename"},
      {kChannelFileName[1], "Ch2 filename"},
      {kChannelFileName[2], "Ch3 filename"},
      {kChannelFileName[3], "Ch4 filename"},
      {kVsx3300, "VSX3300"},
      {kEnableVsxMode, "Enable VSX3300 mode"},
      {kInitialChannel, "Inital channel"},
      {kNumberOfChannels, "Number of channels"},
      {kIncrementChannel, "Incriment channel"},
      {kInputChannel, "Input channel"},
      {kAr3000a, "AR3000A"},
      {kEnableAr3000aMode, "Enable AR3000A mode"},
      {kArFreq[0], "Ch1 Freq"},
      {kArFreq[1], "Ch2 Freq"},
      {kArFreq[2], "Ch3 Freq"},
      {kArFreq[3], "Ch4 Freq"},
      {kArMode[0], "Ch1 Mode"},
      {kArMode[1], "Ch2 Mode"},
      {kArMode[2], "Ch3 Mode"},
      {kArMode[3], "Ch4 Mode"},
      {kArAttOn[0], "Ch1 Att on"},
      {kArAttOn[1], "Ch2 Att on"},
      {kArAttOn[2], "Ch3 Att on"},
      {kArAttOn[3], "Ch4 Att on"},
      {kGpsDiff, "GPS Diff"},
      {kEnableGpsDiffMode, "Enable GPS Diff mode"},
      {kGpsSet, "GPS Set"},
      {kUtcOffset, "UTC Offset"},
      {kLatNorthSouth, "Lat N/S"},
      {kLatDeg, "Lat Deg"},
      {kLatMin, "Lat Min"},
      {kLatSec, "Lat Sec"},
      {kLongEastWest, "Long E/W"},
      {kLongDeg, "Long Deg"},
      {kLongMin, "Long Min"},
      {kLongSec, "Long Sec"},
      {kPort, "Port"},
      {kPcPort, "PC Port"},
      {kDefaultPort, "COM1"},
      {kPlotScale, "Plot scale"},
      {kTlLat, "TL Lat"},
      {kTlLong, "TL Long"},
      {kBrLat, "BR Lat"},
      {kBrLong, "BR Long"},
      {kTlX, "TL X"},
      {kTlY, "TL Y"},
      {kBrX, "BR X"},
      {kBrY, "BR Y"},
      {kConfirm, "Confirm"},
      {kAspect, "Aspect 1:1"},
      {kPrintListing, "Print Listing"},
      {kDate, "Date"},
      {kStats, "Stats"},
      {kFiles, "Files"},
      {kListingFile, "Listing File"},
      {kSeparator, "Separator"},
  };
  for (const Spelling& s : spellings) EXPECT_STREQ(s.constant, s.literal);
  EXPECT_EQ(kUseDefault, INT_MIN);
}

}  // namespace
}  // namespace orvane::test
