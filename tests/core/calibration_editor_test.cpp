// The calibration editor: the list's rules, the files it opens and saves, the save
// question before a step that would lose edits, and the curve it draws.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/state_word.h"
#include "controller/link.h"
#include "data/calibration.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "file_faults.h"
#include "files/calibration_curve.h"
#include "files/calibration_editor.h"
#include "pty_peer.h"
#include "test_environment.h"

namespace orvane {
namespace {

using test::ReadWholeFile;
using test::WriteWholeFile;

// The explicit length of 25 keeps the header's trailing NUL.
const std::string kHeader("[ORVANE - cal file v1.0]\0", 25);

std::string Le32(uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
          static_cast<char>(v >> 24)};
}
// Copies the float's bytes out with memcpy to get its bit pattern, which Le32 then writes
// little-endian.
std::string Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  return Le32(bits);
}
std::string Point(uint8_t power, const char* padding, float value) {
  return std::string(1, static_cast<char>(power)) + std::string(padding, 3) + Bits(value);
}
// A file is 29 bytes of header and count plus 8 per point, hence the 29u + 8u * n size checks
// below.
std::string CalFile(const std::vector<std::string>& points) {
  std::string bytes = kHeader + Le32(static_cast<uint32_t>(points.size()));
  for (const std::string& p : points) bytes += p;
  return bytes;
}

// The question names channel index 0 as "channel 1".
const char* const kSaveQuestion1 = "Current data for channel 1\nhas been changed\n\nDo you want to save it?";

class CalibrationEditorTest : public test::CoreTest {
 protected:
  // Every channel starts on the default table with its lookup built. The editor then opens on
  // channel index 0, and Forget drops SetUp's own status lines so each test sees only its own.
  void SetUp() override {
    CoreTest::SetUp();
    for (int c = 0; c < kCalChannels; ++c) {
      InstallDefaultCalTable(c);
      BuildCalLookup(c);
    }
    OpenCalEditor();
    shell.Forget();
  }
  // Writes gCal directly; the editor's list only takes these points when it is opened again.
  static void SetPoints(int channel, const std::vector<CalPoint>& points) {
    gCal[channel].count = static_cast<int32_t>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) gCal[channel].points[k] = points[k];
  }
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    // Each line is the power as three digits, a tab, then the value with three decimals.
    for (int k = 0; k < gCalEditor.count; ++k) lines.push_back(gCalEditor.lines[k].text);
    return lines;
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : shell.Messages()) texts.push_back(m.text);
    return texts;
  }
  // Reopens the editor on the points given to channel 1.
  void Reopen(const std::vector<CalPoint>& points) {
    SetPoints(0, points);
    OpenCalEditor();
    shell.Forget();
  }
  // Fills both edit boxes as a user would. Add and Change read their input from these boxes.
  static void Type(const char* power, const char* value) {
    gCalEditor.powerEdit = power;
    gCalEditor.valueEdit = value;
  }
  // The default "-" stands for no file stored for that channel.
  static std::string StoredName(int channel) {
    static const char* keys[] = {"Ch1 filename", "Ch2 filename", "Ch3 filename", "Ch4 filename"};
    return ReadSettingText("Calibration", keys[channel], "-");
  }
};

const std::vector<CalPoint> kThree = {{0, {}, 0.0f}, {100, {}, 50.0f}, {255, {}, 100.0f}};

TEST_F(CalibrationEditorTest, AddChangeAndDeleteKeepOneLinePerPowerInOrder) {
  enum Op { Add, Change, Delete };
  struct Case {
    const char* legend;
    Op op;
    int selected;
    const char* power;
    const char* value;
    std::vector<std::string> lines;
    const char* message;  // "" for none
    int selectedAfter;
  } cases[] = {
      {"add between two lines",
       Add,
       -1,
       "7",
       "1.23456",
       {"000\t0.000", "007\t1.235", "100\t50.000", "255\t100.000"},
       "",
       1},
      {"add a duplicate power selects its line",
       Add,
       -1,
       "100",
       "9",
       {"000\t0.000", "100\t50.000", "255\t100.000"},
       "An entry already exist for a power of 100",
       1},
      {"power 300",
       Add,
       -1,
       "300",
       "1",
       {"000\t0.000", "100\t50.000", "255\t100.000"},
       "Invalid power\n(Range 0 - 255)",
       -1},
      {"power -1",
       Add,
       -1,
       "-1",
       "1",
       {"000\t0.000", "100\t50.000", "255\t100.000"},
       "Invalid power\n(Range 0 - 255)",
       -1},
      {"power 65636 is not 100",
       Add,
       -1,
       "65636",
       "1",
       {"000\t0.000", "100\t50.000", "255\t100.000"},
       "Invalid power\n(Range 0 - 255)",
       -1},
      {"power not a number",
       Add,
       -1,
       "abc",
       "1",
       {"000\t0.000", "100\t50.000", "255\t100.000"},
       "Invalid power\n(Range 0 - 255)",
       -1},
      {"value not a number",
       Add,
       -1,
       "50",
       "abc",
       {"000\t0.000", "100\t50.000", "255\t100.000"},
       "Invalid value\n(a number)",
       -1},
      {"value beyond single precision",
       Add,
       -1,
       "50",
       "1e39",
       {"000\t0.000", "100\t50.000", "255\t100.000"},
       "Invalid value\n(a number)",
       -1},
      {"value nan",
       Add,
       -1,
       "50",
       "nan",
       {"000\t0.000", "100\t50.000", "255\t100.000"},
       "Invalid value\n(a number)",
       -1},
      {"negative value",
       Add,
       -1,
       "50",
       "-20.5",
       {"000\t0.000", "050\t-20.500", "100\t50.000", "255\t100.000"},
       "",
       1},
      {"change moves a line", Change, 1, "200", "75", {"000\t0.000", "200\t75.000", "255\t100.000"}, "", 1},
      {"change to the same power",
       Change,
       1,
       "100",
       "60",
       {"000\t0.000", "100\t60.000", "255\t100.000"},
       "",
       1},
      {"change onto another line's power puts the line back",
       Change,
       1,
       "255",
       "1",
       {"000\t0.000", "100\t50.000", "255\t100.000"},
       "An entry already exist for a power of 255",
       2},
      {"change with nothing selected",
       Change,
       -1,
       "10",
       "1",
       {"000\t0.000", "100\t50.000", "255\t100.000"},
       "No entry highlighted to change",
       -1},
      {"delete the selected line", Delete, 0, "", "", {"100\t50.000", "255\t100.000"}, "", -1},
      {"delete with nothing selected",
       Delete,
       -1,
       "",
       "",
       {"000\t0.000", "100\t50.000", "255\t100.000"},
       "No entry highlighted to delete",
       -1},
  };
  // Each case reopens on kThree so the cases cannot affect one another. Power 65636 is 65536 +
  // 100: a power cut to 16 bits would wrap to 100 and hit the duplicate, yet the range message is
  // expected. The value 1e39 is past the largest float, about 3.4e38.
  for (const Case& c : cases) {
    Reopen(kThree);
    CalEditorSelectLine(c.selected);
    Type(c.power, c.value);
    const bool changed = c.op == Add      ? CalEditorAdd()
                         : c.op == Change ? CalEditorChange()
                                          : CalEditorDelete();
    EXPECT_EQ(Lines(), c.lines) << c.legend;
    // An operation reports a change exactly when it shows no message, and listChanged follows the
    // same result.
    EXPECT_EQ(changed, std::string(c.message).empty()) << c.legend;
    EXPECT_EQ(gCalEditor.listChanged, changed) << c.legend;
    EXPECT_EQ(MessageTexts(), std::string(c.message).empty() ? std::vector<std::string>{}
                                                             : std::vector<std::string>{c.message})
        << c.legend;
    EXPECT_EQ(gCalEditor.selected, c.selectedAfter) << c.legend;
    // The editor changes only its own list; gCal[0] keeps its three points until a save.
    EXPECT_EQ(gCal[0].count, 3) << c.legend << ": the table waits for a save";
  }
}

TEST_F(CalibrationEditorTest, MessagesAreOwnedByTheEditorWithTheirIcons) {
  Type("300", "1");
  CalEditorAdd();
  Type("255", "1");
  CalEditorAdd();
  CalEditorSelectLine(-1);
  CalEditorDelete();
  const auto messages = shell.Messages();
  ASSERT_EQ(messages.size(), 3u);
  // A power out of range uses Stop, while a duplicate or an empty selection uses Exclamation. All
  // three messages are owned by the dialog, not the frame.
  EXPECT_EQ(messages[0].icon, Icon::Stop);
  EXPECT_EQ(messages[1].icon, Icon::Exclamation);
  EXPECT_EQ(messages[2].icon, Icon::Exclamation);
  for (const auto& m : messages) EXPECT_EQ(m.owner, Owner::ActiveDialog);
}

TEST_F(CalibrationEditorTest, ALineSelectedFillsTheEditsAndInsertPowerTakesTheLiveReading) {
  CalEditorSelectLine(1);
  EXPECT_EQ(gCalEditor.powerEdit, "255");
  EXPECT_EQ(gCalEditor.valueEdit, "100.000");
  {
    // The live reading is written under its lock, as any writer of gReading must.
    std::lock_guard guard(gReading.lock);
    gReading.current.reading[0] = 7;
    gReading.current.reading[2] = 201;
  }
  CalEditorInsertPower();
  EXPECT_EQ(gCalEditor.powerEdit, "007");
  // With no edits pending, switching to channel index 2 asks no question, and Insert Power then
  // takes reading[2].
  ASSERT_TRUE(CalEditorSelectChannel(2));
  CalEditorInsertPower();
  EXPECT_EQ(gCalEditor.powerEdit, "201");
}

// A list read with 256 lines shows them all, but Add refuses once the list holds 255. With 254
// lines, one more Add reaches 255.
TEST_F(CalibrationEditorTest, AddIsRefusedAt255LinesButAFileOf256ShowsThemAll) {
  std::vector<CalPoint> all;
  for (int p = 0; p < 256; ++p) all.push_back({static_cast<uint8_t>(p), {}, static_cast<float>(p)});
  Reopen(all);
  EXPECT_EQ(gCalEditor.count, 256);
  all.pop_back();
  Reopen(all);
  Type("255", "1");
  // The list holds powers 0 to 254, so 255 is not a duplicate; the refusal comes from the 255-line
  // limit alone.
  EXPECT_FALSE(CalEditorAdd());
  EXPECT_EQ(gCalEditor.count, 255);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Maximum number of entires (255)\nhas been reached"});
  all.pop_back();
  Reopen(all);
  Type("255", "1");
  EXPECT_TRUE(CalEditorAdd());
  EXPECT_EQ(gCalEditor.count, 255);
}

TEST_F(CalibrationEditorTest, AFileReadAndSavedComesBackByteForByte) {
  const std::string bytes = CalFile({Point(0, "\x01\x02\x03", -1.0f), Point(7, "abc", 1.23456f),
                                     Point(128, "\xFF\x00\x7F", 0.1f), Point(255, "xyz", 3.0e38f)});
  const std::string path = TempPath("survey.cal");
  WriteWholeFile(path, bytes);
  shell.ChooseNextFile(path);
  CalEditorOpenFile();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"000\t-1.000", "007\t1.235", "128\t0.100",
                                               "255\t300000000549775575777803994281145270272.000"}));
  // The file is overwritten behind the editor. The save writes the editor's own copy, which brings
  // back the exact bytes, padding included.
  WriteWholeFile(path, "changed meanwhile");
  EXPECT_TRUE(CalEditorSave());
  EXPECT_EQ(ReadWholeFile(path), bytes);

  // A point changed but its value left as shown keeps its digits and its padding.
  CalEditorSelectLine(1);
  // The shown text "1.235" is left untouched. The expected file keeps 1.23456 and the "abc"
  // padding, so an unedited value is not re-parsed from its rounded text.
  Type("8", gCalEditor.valueEdit.c_str());
  ASSERT_TRUE(CalEditorChange());
  EXPECT_TRUE(CalEditorSave());
  EXPECT_EQ(ReadWholeFile(path), CalFile({Point(0, "\x01\x02\x03", -1.0f), Point(8, "abc", 1.23456f),
                                          Point(128, "\xFF\x00\x7F", 0.1f), Point(255, "xyz", 3.0e38f)}));
}

TEST_F(CalibrationEditorTest, SaveStoresTheListAsTheTableAndRebuildsThatLookup) {
  const std::string path = TempPath("ch1.cal");
  WriteSetting("Calibration", "Ch1 filename", path.c_str());
  Reopen({{0, {}, 0.0f}, {255, {}, 100.0f}});
  Type("7", "1.23456");
  ASSERT_TRUE(CalEditorAdd());
  EXPECT_TRUE(CalEditorSave());
  EXPECT_FALSE(gCalEditor.listChanged);
  EXPECT_EQ(ReadWholeFile(path),
            CalFile({Point(0, "\0\0\0", 0.0f), Point(7, "\0\0\0", 1.23456f), Point(255, "\0\0\0", 100.0f)}));
  EXPECT_EQ(gCal[0].count, 3);
  // The save puts the list into gCal[0] and rebuilds its lookup, so power 7 reads 1.23456 at once.
  EXPECT_EQ(gCal[0].lookup[7], 1.23456f);
  EXPECT_EQ(shell.LastStatus(), "Written calibration file 'ch1.cal'");

  // An empty list with a file named is saved as a file of no points.
  CalEditorSelectLine(0);
  CalEditorDelete();
  CalEditorSelectLine(0);
  CalEditorDelete();
  CalEditorSelectLine(0);
  CalEditorDelete();
  EXPECT_TRUE(CalEditorSave());
  EXPECT_EQ(ReadWholeFile(path), CalFile({}));
  // A table with no points gives the identity lookup, so power 200 reads 200.
  EXPECT_EQ(gCal[0].lookup[200], 200.0f);
}

TEST_F(CalibrationEditorTest, SaveWithNoFileNamedAsksForOne) {
  Type("9", "4");
  ASSERT_TRUE(CalEditorAdd());
  // Cancelling the file dialog fails the save, stores no name and leaves the edits unsaved.
  shell.CancelNextFile();
  EXPECT_FALSE(CalEditorSave());
  ASSERT_EQ(shell.FileDialogs().size(), 1u);
  EXPECT_STREQ(shell.FileDialogs()[0].title, "Save Calibration File...");
  EXPECT_EQ(StoredName(0), "-") << "nothing is named by a cancelled dialog";
  EXPECT_TRUE(gCalEditor.listChanged);

  const std::string path = TempPath("chosen.cal");
  shell.ChooseNextFile(path);
  EXPECT_TRUE(CalEditorSave());
  EXPECT_EQ(StoredName(0), path);
  // The size 29 + 8 × 3 is the default two points plus power 9.
  EXPECT_EQ(ReadWholeFile(path).size(), 29u + 8u * 3u);
  EXPECT_EQ(CalEditorTitle(), "ORVANE - Calibration [ chosen.cal ]");
}

// An empty list is refused before any file dialog is shown.
TEST_F(CalibrationEditorTest, SaveAsOfAnEmptyListIsRefused) {
  Reopen({});
  EXPECT_FALSE(CalEditorSaveAs());
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"No data to save"});
  EXPECT_TRUE(shell.FileDialogs().empty());
}

// A full disk (a file size limit, which binds root too) and a folder that is not there:
// the old file stays, the name is not taken, the edits still count as unsaved.
TEST_F(CalibrationEditorTest, AFailedSaveKeepsTheOldFileAndTheName) {
  std::filesystem::create_directory(TempPath("cal"));
  const std::string path = TempPath("cal/ch1.cal");
  const std::string old = CalFile({Point(0, "\0\0\0", 0.0f)});
  WriteWholeFile(path, old);
  Type("9", "4");
  ASSERT_TRUE(CalEditorAdd());
  shell.ChooseNextFile(path);
  {
    // Three points need 53 bytes, so a 40-byte limit cuts the write short.
    test::WriteLimit full(40);
    EXPECT_FALSE(CalEditorSaveAs());
  }
  EXPECT_EQ(ReadWholeFile(path), old);
  EXPECT_EQ(test::FilesIn(TempPath("cal")), (std::vector<std::string>{"ch1.cal"}))
      << "no temporary file left";
  EXPECT_EQ(StoredName(0), "-");
  EXPECT_TRUE(gCalEditor.listChanged);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error writing file\n'" + path + "'"});

  shell.Forget();
  const std::string missing = TempPath("no such folder") + "/ch1.cal";
  shell.ChooseNextFile(missing);
  EXPECT_FALSE(CalEditorSaveAs());
  EXPECT_EQ(StoredName(0), "-");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error opening file\n'" + missing + "'"});
  // The table takes the list before the file is written, so it holds three points although both
  // saves failed.
  EXPECT_EQ(gCal[0].count, 3) << "the table has taken the list all the same";
}

TEST_F(CalibrationEditorTest, OpenNamesTheFileOnlyOnceItWasRead) {
  const std::string data = TempPath("survey.DAT");
  // A 26-byte data file header and 200 zero bytes: a readable file that is not a calibration file.
  WriteWholeFile(data, std::string("[ORVANE - data file v1.4]\0", 26) + std::string(200, '\0'));
  Type("9", "4");
  ASSERT_TRUE(CalEditorAdd());
  // Edits are pending, so the save question comes first; No discards the edits.
  shell.AnswerNext(Answer::No);
  shell.ChooseNextFile(data);
  CalEditorOpenFile();
  EXPECT_EQ(StoredName(0), "-");
  // The discarded edits and the refused file leave the list as the untouched table.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"000\t0.000", "255\t100.000"})) << "the unchanged table";
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{kSaveQuestion1, "Calibration file '" + data + "'\nIncorrect format"}));

  const float before = gCal[0].lookup[200];
  const std::string cal = TempPath("good.cal");
  WriteWholeFile(cal, CalFile({Point(5, "\0\0\0", 2.0f)}));
  shell.ChooseNextFile(cal);
  CalEditorOpenFile();
  EXPECT_EQ(StoredName(0), cal);
  EXPECT_EQ(Lines(), std::vector<std::string>{"005\t2.000"});
  // Opening fills the list and names the file, but the lookup is rebuilt only when the editor
  // closes.
  EXPECT_EQ(gCal[0].lookup[200], before) << "the lookup waits for the editor to close";
  EXPECT_FALSE(gCalEditor.listChanged);
}

TEST_F(CalibrationEditorTest, NewAsksBeforeEmptyingAFileThatExists) {
  const std::string path = TempPath("keep.cal");
  const std::string old = CalFile({Point(0, "\0\0\0", 1.0f)});
  WriteWholeFile(path, old);
  shell.ChooseNextFile(path);
  // No to the replace question leaves the old file and stores no name.
  shell.AnswerNext(Answer::No);
  CalEditorNew();
  EXPECT_EQ(ReadWholeFile(path), old);
  EXPECT_EQ(StoredName(0), "-");
  ASSERT_EQ(shell.FileDialogs().size(), 1u);
  EXPECT_STREQ(shell.FileDialogs()[0].title, "Open Calibration File...");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"keep.cal already exists.\nDo you want to replace it?"});

  shell.ChooseNextFile(path);
  shell.AnswerNext(Answer::Yes);
  CalEditorNew();
  EXPECT_EQ(ReadWholeFile(path), CalFile({}));
  EXPECT_EQ(StoredName(0), path);
  EXPECT_EQ(gCal[0].count, 0);
  // The emptied table's lookup maps each power to itself, so power 17 reads 17.
  EXPECT_EQ(gCal[0].lookup[17], 17.0f) << "an empty table's lookup is the identity";
  EXPECT_TRUE(Lines().empty());

  const std::string fresh = TempPath("fresh.cal");
  shell.Forget();
  shell.ChooseNextFile(fresh);
  CalEditorNew();
  EXPECT_TRUE(shell.Messages().empty()) << "a new name needs no question";
  EXPECT_EQ(ReadWholeFile(fresh), CalFile({}));
}

TEST_F(CalibrationEditorTest, TheSaveQuestionGuardsAChannelSwitch) {
  struct Case {
    const char* legend;
    Answer answer;
    bool chooseFile;  // for Yes: the file dialog is confirmed, else cancelled
    bool switched;
    bool saved;
  } cases[] = {
      {"No discards the edits", Answer::No, false, true, false},
      {"Yes and a file chosen saves them", Answer::Yes, true, true, true},
      {"Yes and the dialog cancelled keeps them and the channel", Answer::Yes, false, false, false},
  };
  for (const Case& c : cases) {
    const std::string path = TempPath("switch.cal");
    std::remove(path.c_str());
    Reopen(kThree);
    // Channel index 1 gets one distinctive point so a switch is visible in the lines.
    SetPoints(1, {{9, {}, 9.0f}});
    Type("9", "4");
    ASSERT_TRUE(CalEditorAdd());
    shell.AnswerNext(c.answer);
    if (c.chooseFile) shell.ChooseNextFile(path);
    EXPECT_EQ(CalEditorSelectChannel(1), c.switched) << c.legend;
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kSaveQuestion1}) << c.legend;
    EXPECT_EQ(gCalEditor.channel, c.switched ? 1 : 0) << c.legend;
    const std::vector<std::string> edited = {"000\t0.000", "009\t4.000", "100\t50.000", "255\t100.000"};
    const std::vector<std::string> other = {"009\t9.000"};
    EXPECT_EQ(Lines(), c.switched ? other : edited) << c.legend;
    EXPECT_EQ(gCalEditor.listChanged, !c.switched) << c.legend;
    // A saved file holds kThree plus power 9, which is four points: 29 + 32 bytes.
    EXPECT_EQ(ReadWholeFile(path).size(), c.saved ? 29u + 4u * 8u : 0u) << c.legend;
    EXPECT_EQ(gCal[0].count, c.saved ? 4 : 3) << c.legend;
  }
}

TEST_F(CalibrationEditorTest, ClosingRebuildsEveryLookupUnlessTheSaveWasCancelled) {
  // Set by hand so that a close can be seen to clear it.
  gLink.calEditorOpen = true;
  const float before = gCal[2].lookup[50];
  // Each channel gets a one-point table of value c + 1, so after the close lookup[50] shows
  // whether all four lookups were rebuilt.
  for (int c = 0; c < kCalChannels; ++c) SetPoints(c, {{0, {}, static_cast<float>(c + 1)}});
  Type("9", "4");
  ASSERT_TRUE(CalEditorAdd());
  shell.AnswerNext(Answer::Yes);
  shell.CancelNextFile();
  // Yes followed by a cancelled dialog aborts the close, and no lookup is rebuilt.
  EXPECT_FALSE(CloseCalEditor());
  EXPECT_TRUE(gLink.calEditorOpen);
  EXPECT_EQ(gCal[2].lookup[50], before) << "nothing rebuilt while it stays open";

  shell.AnswerNext(Answer::No);
  EXPECT_TRUE(CloseCalEditor());
  EXPECT_FALSE(gLink.calEditorOpen);
  for (int c = 0; c < kCalChannels; ++c) EXPECT_EQ(gCal[c].lookup[50], static_cast<float>(c + 1)) << c;
  EXPECT_EQ(gCal[0].count, 1) << "declined edits never reach the table";
}

// Every line deleted: Yes finds nothing to save, and the close goes on as after No.
TEST_F(CalibrationEditorTest, AnEmptiedListClosesAfterNoDataToSave) {
  gLink.calEditorOpen = true;
  while (gCalEditor.count > 0) {
    CalEditorSelectLine(0);
    ASSERT_TRUE(CalEditorDelete());
  }
  shell.AnswerNext(Answer::Yes);
  EXPECT_TRUE(CloseCalEditor());
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kSaveQuestion1, "No data to save"}));
  EXPECT_TRUE(shell.FileDialogs().empty());
  EXPECT_FALSE(gLink.calEditorOpen);
  // The table still holds the default two points.
  EXPECT_EQ(gCal[0].count, 2) << "the table keeps its points";
}

TEST_F(CalibrationEditorTest, TheControllerIsToldWhenTheEditorOpensAndCloses) {
  test::PtyPeer peer;
  ASSERT_TRUE(peer.Ok());
  peer.UseAsPort();
  ASSERT_TRUE(OpenControllerPort());
  // Drains whatever the port sent on opening, so the next frame read is the editor's.
  peer.ReadQuiet();
  OpenCalEditor();
  // Opening the editor sends "CA 1" and closing it sends "OP 1".
  EXPECT_EQ(peer.ReadFrame(), "CA 1");
  EXPECT_TRUE(gLink.calEditorOpen);
  EXPECT_TRUE(CloseCalEditor());
  EXPECT_EQ(peer.ReadFrame(), "OP 1");
}

TEST_F(CalibrationEditorTest, TheTitleNamesTheWholePathOfTheChannelsFile) {
  EXPECT_EQ(CalEditorTitle(), "ORVANE - Calibration [ Default.cal ]");
  // A path longer than 200 characters checks that the title shows it whole, not cut.
  const std::string longPath = "/" + std::string(100, 'd') + "/" + std::string(100, 'e') + "/ch2.cal";
  WriteSetting("Calibration", "Ch2 filename", longPath.c_str());
  ASSERT_TRUE(CalEditorSelectChannel(1));
  EXPECT_EQ(CalEditorTitle(), "ORVANE - Calibration [ ch2.cal ]");
  // With STATE_SHOW_PATH set, the title shows the full path instead of the base name.
  SetState(STATE_SHOW_PATH);
  EXPECT_EQ(CalEditorTitle(), "ORVANE - Calibration [ " + longPath + " ]");
}

TEST_F(CalibrationEditorTest, TheCurveRunsCornerToCornerThroughThePoints) {
  const CalPoint points[] = {{0, {}, 0.0f}, {51, {}, 20.0f}, {255, {}, 100.0f}};
  CalCurve curve;
  // Client 0,0 - 620,440: the left half below the top quarter, 10 pixels in.
  LayOutCalCurve(0, 0, 620, 440, points, 3, 0, curve);
  EXPECT_EQ(curve.left, 10);
  EXPECT_EQ(curve.top, 120);
  EXPECT_EQ(curve.right, 300);
  EXPECT_EQ(curve.bottom, 430);
  EXPECT_EQ(curve.plotRight, 299);
  EXPECT_EQ(curve.plotBottom, 429);
  EXPECT_EQ(curve.markerX, 10) << "reading 0 on the left edge";
  ASSERT_EQ(curve.count, 5);
  // Three points give five, with the first and last each appearing twice.
  const CalCurvePoint expected[] = {{10, 429}, {10, 429}, {67, 367}, {299, 120}, {299, 120}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(curve.points[k].x, expected[k].x) << k;
    EXPECT_EQ(curve.points[k].y, expected[k].y) << k;
  }
  LayOutCalCurve(0, 0, 620, 440, points, 3, 255, curve);
  EXPECT_EQ(curve.markerX, 299) << "reading 255 on the right edge";
  LayOutCalCurve(0, 0, 620, 440, points, 3, 128, curve);
  // 289 × 128 / 255 in integer arithmetic is 145, so the marker is at x 155.
  EXPECT_EQ(curve.markerX, 10 + 289 * 128 / 255);

  LayOutCalCurve(0, 0, 620, 440, points, 1, 128, curve);
  EXPECT_EQ(curve.count, 0) << "one point: only the marker";
  const CalPoint flat[] = {{0, {}, 5.0f}, {200, {}, 5.0f}};
  LayOutCalCurve(0, 0, 620, 440, flat, 2, 128, curve);
  EXPECT_EQ(curve.count, 0) << "all of one value: no curve";
  // The span between the two values is larger than any float, yet the ends still land on the
  // bottom (429) and the top (120).
  const CalPoint extremes[] = {{0, {}, -3.0e38f}, {255, {}, 3.0e38f}};
  LayOutCalCurve(0, 0, 620, 440, extremes, 2, 0, curve);
  ASSERT_EQ(curve.count, 4);
  EXPECT_EQ(curve.points[1].y, 429);
  EXPECT_EQ(curve.points[2].y, 120);
}

TEST_F(CalibrationEditorTest, TheEditorsCurveFollowsTheListAndTheSelectedChannelsReading) {
  {
    std::lock_guard guard(gReading.lock);
    gReading.current.reading[0] = 255;
  }
  CalCurve curve;
  CalEditorCurve(0, 0, 620, 440, curve);
  // Reading 255 puts the marker on the right edge.
  EXPECT_EQ(curve.markerX, 299);
  // The two default points give four curve points; after one Add there are five.
  EXPECT_EQ(curve.count, 4);
  Type("30", "70");
  ASSERT_TRUE(CalEditorAdd());
  CalEditorCurve(0, 0, 620, 440, curve);
  EXPECT_EQ(curve.count, 5);
  EXPECT_EQ(curve.points[2].x, 10 + 289 * 30 / 255);
  // For power 30 and value 70, x = 10 + 8670 / 255 = 44 and y = 120 + 92 = 212, counting down from
  // the top value of 100.
  EXPECT_EQ(curve.points[2].y, 120 + static_cast<int>(309 * (30.0 / 100.0)));
}

}  // namespace
}  // namespace orvane
