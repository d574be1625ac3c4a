// The export dialog's rules and the frame's Export... command, without a display.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/frame_commands.h"
#include "app/frame_menu.h"
#include "base/state_word.h"
#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "exports/export_dialog.h"
#include "sample_survey.h"
#include "test_environment.h"
#include "views/plot_dots.h"
#include "views/view_state.h"

namespace orvane {
namespace {

class ExportDialogTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // HOME points at the temp folder, so names beginning with "~" in the cases resolve there.
    setenv("HOME", tempFolder.c_str(), 1);
    // 130 records give the count that the export's status line reports.
    test::FillSurvey(130);
    for (int c = 0; c < 4; ++c) {
      InstallDefaultCalTable(c);
      // The lookup for each of the four channels is built after its default table is installed.
      BuildCalLookup(c);
    }
  }
};

TEST_F(ExportDialogTest, OpensWithTheChoicesLastConfirmedOrThePlotsChannel) {
  struct Case {
    const char* legend;
    const char* format;   // stored "Format", nullptr for none
    const char* channel;  // stored "Colour channel"
    int32_t plotChannel;
    const char* dataFile;
    ExportFormat expectedFormat;
    int32_t expectedChannel;
    const char* expectedName;  // under the home folder when it begins with "~"
  };
  const Case cases[] = {
      {"first use", nullptr, nullptr, 2, "", ExportFormat::GeoJson, 2, "~/Survey.geojson"},
      {"Plot shows all four", nullptr, nullptr, 4, "", ExportFormat::GeoJson, 0, "~/Survey.geojson"},
      {"Plot shows the best", nullptr, nullptr, 5, "", ExportFormat::GeoJson, kPlotChannelBest,
       "~/Survey.geojson"},
      {"stored choices", "3", "6", 0, "/surveys/RUN1.DAT", ExportFormat::Gpx, kPlotChannelBest,
       "/surveys/RUN1.gpx"},
      {"stored channel 4", "2", "4", 1, "", ExportFormat::Kml, 3, "~/Survey.kml"},
      {"stored All is no choice", "4", "5", 1, "", ExportFormat::Csv, 1, "~/Survey.csv"},
      {"format out of range", "9", "0", 0, "", ExportFormat::GeoJson, 0, "~/Survey.geojson"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    // An empty string stands for no stored value.
    WriteSetting("Export", "Format", c.format ? c.format : "");
    WriteSetting("Export", "Colour channel", c.channel ? c.channel : "");
    // With nothing stored, the plot's channel decides the colour channel: plot channel 4 gives 0
    // and 5 gives kPlotChannelBest.
    gViews.plot.channel = c.plotChannel;
    // With no data file the name is Survey under the home folder; otherwise the data file's
    // extension is swapped.
    SetDataFileName(c.dataFile);
    const ExportForm form = CurrentExportForm();
    EXPECT_EQ(form.format, c.expectedFormat);
    EXPECT_EQ(form.colourChannel, c.expectedChannel);
    std::string name = c.expectedName;
    // Expands the leading "~" the same way, against the temp folder.
    if (name[0] == '~') name = tempFolder + name.substr(1);
    EXPECT_EQ(form.path, name);
  }
}

TEST_F(ExportDialogTest, AnotherFormatTakesItsExtension) {
  struct Case {
    const char* path;
    ExportFormat format;
    const char* expected;
  };
  // Known extensions are replaced whatever their case, an unknown one such as .txt is kept with
  // the new one appended, a dot in a folder name is not an extension under either separator, and
  // an empty path gives the bare extension.
  const Case cases[] = {
      {"/surveys/RUN1.DAT", ExportFormat::Kml, "/surveys/RUN1.kml"},
      {"/surveys/run1.dat", ExportFormat::Csv, "/surveys/run1.csv"},
      {"/surveys/run1.geojson", ExportFormat::Gpx, "/surveys/run1.gpx"},
      {"/surveys/run1.KML", ExportFormat::GeoJson, "/surveys/run1.geojson"},
      {"/surveys/RUN1.DAT", ExportFormat::GeoPackage, "/surveys/RUN1.gpkg"},
      {"/surveys/run1.GPKG", ExportFormat::Csv, "/surveys/run1.csv"},
      {"/surveys/notes.txt", ExportFormat::Csv, "/surveys/notes.txt.csv"},
      {"/surveys.2012/run1", ExportFormat::Csv, "/surveys.2012/run1.csv"},
      {"C:\\surveys.2012\\run1", ExportFormat::Kml, "C:\\surveys.2012\\run1.kml"},
      {"", ExportFormat::Gpx, ".gpx"},
  };
  for (const Case& c : cases) EXPECT_EQ(PathForFormat(c.path, c.format), c.expected) << c.path;
}

TEST_F(ExportDialogTest, ColourChoicesAreTheFourChannelsThenBest) {
  for (int choice = 0; choice < kColourChoices; ++choice) {
    // Each offered choice maps to a channel and back to itself.
    EXPECT_EQ(ChoiceOfColourChannel(ColourChannelOfChoice(choice)), choice);
  }
  EXPECT_EQ(ColourChannelOfChoice(4), kPlotChannelBest);
  // Channel 4 has no choice of its own and falls back to the first.
  EXPECT_EQ(ChoiceOfColourChannel(4), 0);  // "All" is not offered
}

TEST_F(ExportDialogTest, SelectShowsASaveDialogForTheFormatAndProposesTheName) {
  ExportForm form{ExportFormat::Kml, 0, "/surveys/RUN1.kml"};
  shell.ChooseNextFile("/elsewhere/coverage.kml");
  ASSERT_TRUE(ChooseExportFile(form));
  // A chosen file replaces the form's path, and ChooseExportFile reports true.
  EXPECT_EQ(form.path, "/elsewhere/coverage.kml");
  const std::vector<FileDialogRequest> dialogs = shell.FileDialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  const FileDialogRequest& request = dialogs[0];
  EXPECT_EQ(request.owner, Owner::ActiveDialog);
  EXPECT_TRUE(request.save);
  EXPECT_STREQ(request.title, "Export Survey...");
  EXPECT_STREQ(request.filters[0][0], "KML Files (*.kml)");
  EXPECT_STREQ(request.filters[0][1], "*.kml");
  EXPECT_STREQ(request.filters[1][0], "All Files (*.*)");
  EXPECT_FALSE(request.overwritePrompt);  // OK asks
  // The proposed folder and file name are split from the form's current path.
  EXPECT_EQ(request.initialFolder, "/surveys");
  EXPECT_EQ(request.initialFile, "RUN1.kml");

  shell.CancelNextFile();
  EXPECT_FALSE(ChooseExportFile(form));
  // Cancelling returns false and leaves the path as it was.
  EXPECT_EQ(form.path, "/elsewhere/coverage.kml");
}

TEST_F(ExportDialogTest, OkRefusesNoNameAsksBeforeOverwritingAndRemembersTheChoices) {
  const std::string path = TempPath("coverage.csv");
  struct Case {
    const char* legend;
    std::string path;
    bool exists;
    Answer answer;
    bool accepted;
    const char* message;  // the one box shown, "" for none
    bool written;
  };
  const Case cases[] = {
      {"no name", "", false, Answer::No, false, "No filename specified", false},
      {"blanks only", "   ", false, Answer::No, false, "No filename specified", false},
      {"new file", path, false, Answer::No, true, "", true},
      {"existing, No", path, true, Answer::No, false, "File coverage.csv\nalready exists.\nOverwrite?",
       false},
      {"existing, Yes", path, true, Answer::Yes, true, "File coverage.csv\nalready exists.\nOverwrite?",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    // Each row starts without the file, so "exists" is set only by the row itself.
    std::remove(path.c_str());
    if (c.exists) test::WriteWholeFile(path, "old");
    // Clearing Format lets a row show whether it stored its choice: written rows store 4, the
    // others leave 0.
    WriteSetting("Export", "Format", "");
    shell.Forget();
    // An answer is queued only where an overwrite question is expected.
    if (c.exists) shell.AnswerNext(c.answer);
    EXPECT_EQ(ApplyExport({ExportFormat::Csv, 2, c.path}), c.accepted);
    const auto messages = shell.Messages();
    if (*c.message) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, c.message);
      EXPECT_EQ(messages[0].owner, Owner::ActiveDialog);
      // The overwrite question uses the question icon, the no-name refusal the stop icon.
      EXPECT_EQ(messages[0].icon, c.exists ? Icon::Question : Icon::Stop);
    } else {
      EXPECT_TRUE(messages.empty());
    }
    const std::string contents = test::ReadWholeFile(path);
    if (c.written) {
      // rfind with position 0 checks that the CSV header begins the file.
      EXPECT_EQ(contents.rfind("record,time,latitude,longitude,", 0), 0u);
      EXPECT_EQ(ReadSettingInt("Export", "Format", 0), 4);
      EXPECT_EQ(ReadSettingInt("Export", "Colour channel", 0), 3);
      EXPECT_EQ(shell.Status(), (std::vector<std::string>{"Exporting to 'coverage.csv'",
                                                          "130 records exported to 'coverage.csv'"}));
      // The busy pointer is turned on for the export and off after it.
      EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false}));
    } else {
      EXPECT_EQ(contents, c.exists ? "old" : "");
      EXPECT_EQ(ReadSettingInt("Export", "Format", 0), 0);
    }
  }
}

// The GeoPackage's message also says what GDAL found wrong, after what ORVANE was doing.
TEST_F(ExportDialogTest, AFileThatCannotBeWrittenIsReportedAndTheDialogStays) {
  // GeoPackage output appends what GDAL found wrong, so only the start and end of its message are
  // fixed.
  for (const ExportFormat format : {ExportFormat::GeoJson, ExportFormat::GeoPackage}) {
    shell.Forget();
    const std::string name = std::string("coverage") + FormatInfo(format).extension;
    const std::string path = TempPath("no-such-folder/" + name);
    EXPECT_FALSE(ApplyExport({format, 0, path}));
    ASSERT_EQ(shell.Messages().size(), 1u);
    const std::string text = shell.Messages()[0].text;
    if (format == ExportFormat::GeoJson) {
      EXPECT_EQ(text, "Error writing file\n'" + path + "'\nNothing was exported");
    } else {
      EXPECT_EQ(text.rfind("Error writing file\n'" + path + "'\ncannot make the file: ", 0), 0u) << text;
      EXPECT_TRUE(text.ends_with("\nNothing was exported")) << text;
    }
    EXPECT_EQ(shell.Messages()[0].icon, Icon::Exclamation);
    EXPECT_EQ(shell.Messages()[0].owner, Owner::ActiveDialog);
    // The "Exporting to" status is shown before the write fails and stays the last status.
    EXPECT_EQ(shell.LastStatus(), "Exporting to '" + name + "'");
  }
}

TEST_F(ExportDialogTest, TheFrameCommandFollowsCreateListingFilesRule) {
  struct Case {
    const char* legend;
    int records;
    bool recording;
    bool opensDialog;
  };
  const Case cases[] = {
      {"records, idle", 130, false, true},
      {"no records", 0, false, false},
      {"recording", 130, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    // The record count is set directly, so no survey has to be built for the empty case.
    gSurvey.records.count = c.records;
    SetStateIf(STATE_RECORDING, c.recording);
    shell.Forget();
    // false: the window system opens the dialog once the core has said what it does.
    EXPECT_EQ(CarryOutFrameCommand(CMD_EXPORT), !c.opensDialog);
    // Only the case that opens the dialog shows a status line.
    EXPECT_EQ(shell.Status(),
              c.opensDialog ? std::vector<std::string>{"Export survey"} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace orvane
