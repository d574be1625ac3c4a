// The GPS dialog's buttons: what each accepts and refuses, the body it sends and what it
// stores. Bodies are read by a scripted controller on a pty.

#include <stdlib.h>
#include <time.h>

#include <string>
#include <vector>

#include "controller/gps_control.h"
#include "controller_dialog_fixture.h"
#include "data/settings_file.h"

namespace orvane {
namespace {

using Texts = std::vector<std::string>;

// Every test here starts with the controller port open on a scripted peer, so each accepted button
// press can be checked by reading its body off the line with peer.ReadFrame.
class GpsControlTest : public test::ControllerDialogTest {
 protected:
  void SetUp() override {
    ControllerDialogTest::SetUp();
    // The port is opened after the base SetUp so the fixture's environment is in place before the
    // link starts.
    OpenPort();
  }

  // A refused row: its message as a stop box over the dialog, nothing stored or sent.
  void ExpectRefused(const char* legend, const std::string& message, const std::string& settingsBefore) {
    const auto boxes = shell.Messages();
    ASSERT_EQ(boxes.size(), 1u) << legend;
    EXPECT_EQ(boxes[0].text, message) << legend;
    EXPECT_EQ(boxes[0].icon, Icon::Stop) << legend;
    EXPECT_EQ(boxes[0].owner, Owner::ActiveDialog) << legend;
    // Comparing the whole settings text, not one key, catches a refused press that writes any key
    // at all.
    EXPECT_EQ(SettingsText(), settingsBefore) << legend;
    // A refused press posts neither a "command sent" nor a "not sent" status line.
    EXPECT_TRUE(shell.Status().empty()) << legend;
  }
};

// The "-" fallback tells a key that was never written apart from one written empty, so the tests
// can check that a press stored nothing.
std::string Stored(const char* key) { return ReadSettingText("GPS Set", key, "-"); }

// The body carries UTC, found by subtracting the offset and wrapping into 0 to 23. For example,
// 23:59:60 at -5 is 28:59 UTC, and 28 - 24 gives "OT 4 59 60". Likewise 10:15 at 5:45 gives 4:30,
// and 23:45 at -0:30 gives 24:15, which wraps to 0:15. The offset is accepted as whole hours,
// decimal hours or H:MM, and it is shown back and stored as H or H:MM.
TEST_F(GpsControlTest, SetTimeSendsTheUtcTimeAndStoresTheOffset) {
  struct Row {
    const char* legend;
    GpsTimeFields typed;
    const char* body;
    GpsTimeFields shown;  // the fields as the dialog shows them afterwards
  } rows[] = {
      {"west of Greenwich late in the day", {"23", "59", "60", "-5"}, "OT 4 59 60", {"23", "59", "60", "-5"}},
      {"east of Greenwich early in the day", {"2", "0", "0", "10"}, "OT 16 0 0", {"2", "00", "00", "10"}},
      {"at Greenwich", {" 07", "5", "9", "0"}, "OT 7 5 9", {"7", "05", "09", "0"}},
      {"half an hour east", {"10", "15", "0", "5:30"}, "OT 4 45 0", {"10", "15", "00", "5:30"}},
      {"decimal three quarters", {"10", "15", "0", "5.75"}, "OT 4 30 0", {"10", "15", "00", "5:45"}},
      {"half an hour west", {"5", "07", "09", "-9.5"}, "OT 14 37 9", {"5", "07", "09", "-9:30"}},
      {"fourteen hours east", {"0", "10", "0", "+14"}, "OT 10 10 0", {"0", "10", "00", "14"}},
      {"twelve hours west", {"13", "0", "0", "-12:00"}, "OT 1 0 0", {"13", "00", "00", "-12"}},
      {"half an hour west of Greenwich",
       {"23", "45", "1", "-0:30"},
       "OT 0 15 1",
       {"23", "45", "01", "-0:30"}},
  };
  for (Row& row : rows) {
    // Forget clears the boxes and status lines of the previous row, so each row's checks see only
    // its own press.
    shell.Forget();
    // OnlyBox is streamed so that an unexpected refusal prints the box the dialog showed.
    ASSERT_TRUE(SetGpsTime(row.typed)) << row.legend << ": " << OnlyBox();
    EXPECT_EQ(peer.ReadFrame(), row.body) << row.legend;
    // SetGpsTime rewrites the typed fields in place. The hour loses leading zeros and spaces ("07"
    // becomes "7"), while minutes and seconds are padded to two digits.
    EXPECT_EQ(row.typed.hour, row.shown.hour) << row.legend;
    EXPECT_EQ(row.typed.minute, row.shown.minute) << row.legend;
    EXPECT_EQ(row.typed.second, row.shown.second) << row.legend;
    EXPECT_EQ(row.typed.utcOffset, row.shown.utcOffset) << row.legend;
    // The stored offset has the same normalised form as the field, for example "5.75" is stored as
    // "5:45".
    EXPECT_EQ(Stored("UTC Offset"), row.shown.utcOffset) << row.legend;
    EXPECT_EQ(shell.Status(), Texts{"Set GPS time command sent"}) << row.legend;
  }
}

// Fields are checked hour, minute, second, then offset, and the first bad one decides the message.
// Values that only partly parse, overflow or are empty are refused like values out of range.
// Offsets are refused past +14 or -12 hours, and minutes other than 0, 30 or 45 are refused, as
// are a one-digit minute part and a decimal that is not a half or three quarters.
TEST_F(GpsControlTest, SetTimeRefusesFieldsInTheirOrder) {
  struct Row {
    const char* legend;
    GpsTimeFields typed;
    const char* message;
  } rows[] = {
      {"hour 24", {"24", "0", "0", "0"}, "Invalid hour value"},
      {"negative hour", {"-1", "0", "0", "0"}, "Invalid hour value"},
      {"empty hour", {"", "0", "0", "0"}, "Invalid hour value"},
      {"hour with junk after it", {"12h", "0", "0", "0"}, "Invalid hour value"},
      {"hour too long for any number", {"99999999999999999999999", "0", "0", "0"}, "Invalid hour value"},
      {"hour checked before minute", {"x", "x", "x", "x"}, "Invalid hour value"},
      {"minute 60", {"12", "60", "0", "0"}, "Invalid minute value"},
      {"decimal minute", {"12", "1.5", "0", "0"}, "Invalid minute value"},
      {"second 61", {"12", "0", "61", "0"}, "Invalid second value"},
      {"offset beyond 14 hours", {"12", "0", "0", "15"}, "Invalid UTC offset"},
      {"offset beyond 12 hours west", {"12", "0", "0", "-12.5"}, "Invalid UTC offset"},
      {"fourteen and a half hours", {"12", "0", "0", "14:30"}, "Invalid UTC offset"},
      {"a quarter hour no zone uses", {"12", "0", "0", "5:15"}, "Invalid UTC offset"},
      {"decimal quarter", {"12", "0", "0", "5.25"}, "Invalid UTC offset"},
      {"minutes past 59", {"12", "0", "0", "5:60"}, "Invalid UTC offset"},
      {"one minute digit", {"12", "0", "0", "5:3"}, "Invalid UTC offset"},
      {"empty offset", {"12", "0", "0", ""}, "Invalid UTC offset"},
      {"words", {"12", "0", "0", "GMT"}, "Invalid UTC offset"},
  };
  // Taken once for all rows, because no refused row may write anything.
  const std::string before = SettingsText();
  for (Row& row : rows) {
    shell.Forget();
    // A copy made before the press, so the check below can show the hour field was not rewritten.
    const GpsTimeFields typed = row.typed;
    EXPECT_FALSE(SetGpsTime(row.typed)) << row.legend;
    ExpectRefused(row.legend, row.message, before);
    EXPECT_EQ(row.typed.hour, typed.hour) << row.legend << ": a refused field stays as typed";
  }
  // Each row's press is refused before anything is written to the port, so no body is waiting for
  // the peer.
  EXPECT_EQ(Received(), Texts{}) << "nothing reached the controller";
}

// The body carries the UTC calendar date of the typed local date and time, so a day can roll
// forward or back. For example, 31 Dec 2025 23:30 at -5 is 04:30 on 1 Jan 2026 UTC. A case across
// a leap day is 1 Mar 2024 02:00 at +10, which is 16:00 on 29 Feb 2024. Two-digit years 5 and 99
// become 2005 and 1999, and 2077 is the last year accepted.
TEST_F(GpsControlTest, SetDateSendsTheUtcDateOfTheTypedDateAndTime) {
  struct Row {
    const char* legend;
    GpsDateFields date;
    GpsTimeFields time;
    const char* body;
    GpsDateFields shown;
  } rows[] = {
      {"same day", {"7", "12", "2026"}, {"12", "0", "0", "1"}, "OD 7 12 2026", {"7", "12", "2026"}},
      {"two-digit year this century",
       {"05", "06", "5"},
       {"12", "0", "0", "0"},
       "OD 5 6 2005",
       {"5", "6", "2005"}},
      {"two-digit year last century",
       {"1", "1", "99"},
       {"12", "0", "0", "0"},
       "OD 1 1 1999",
       {"1", "1", "1999"}},
      {"last year the GPS takes",
       {"31", "12", "2077"},
       {"12", "0", "0", "0"},
       "OD 31 12 2077",
       {"31", "12", "2077"}},
      {"leap day", {"29", "2", "2024"}, {"12", "0", "0", "0"}, "OD 29 2 2024", {"29", "2", "2024"}},
      {"leap day of a century divisible by 400",
       {"29", "2", "2000"},
       {"12", "0", "0", "0"},
       "OD 29 2 2000",
       {"29", "2", "2000"}},
      {"New Year's Eve evening in the west is New Year's Day",
       {"31", "12", "2025"},
       {"23", "30", "0", "-5"},
       "OD 1 1 2026",
       {"31", "12", "2025"}},
      {"early morning in the east is the day before, across a leap day",
       {"1", "3", "2024"},
       {"2", "0", "0", "10"},
       "OD 29 2 2024",
       {"1", "3", "2024"}},
      {"end of April", {"30", "4", "2026"}, {"20", "0", "0", "-5:30"}, "OD 1 5 2026", {"30", "4", "2026"}},
      {"first of the month back to the 31st",
       {"1", "8", "2026"},
       {"0", "15", "0", "0:30"},
       "OD 31 7 2026",
       {"1", "8", "2026"}},
  };
  for (Row& row : rows) {
    shell.Forget();
    // SetGpsDate takes the time fields as well, because the offset and the time of day decide the
    // UTC date.
    ASSERT_TRUE(SetGpsDate(row.date, row.time)) << row.legend << ": " << OnlyBox();
    EXPECT_EQ(peer.ReadFrame(), row.body) << row.legend;
    // The fields go on showing the local date as typed, normalised ("05" to "5", a two-digit year
    // expanded). The UTC date appears only in the body.
    EXPECT_EQ(row.date.day + " " + row.date.month + " " + row.date.year,
              row.shown.day + " " + row.shown.month + " " + row.shown.year)
        << row.legend;
    EXPECT_EQ(shell.Status(), Texts{"Set GPS date command sent"}) << row.legend;
  }
  EXPECT_EQ(Stored("UTC Offset"), "-") << "setting the date stores nothing";
}

// A day is checked against the length of its month and leap year, so 31 April and 29 Feb 2023 are
// refused. Years are refused outside 1979 to 2078 exclusive, including the two-digit forms 78 and
// 79. A local 1 Jan 1980 00:30 at +1 is 31 Dec 1979 in UTC and is refused as a year. A bad time or
// offset is reported with the time dialog's own message.
TEST_F(GpsControlTest, SetDateRefusesDatesThatCannotExist) {
  struct Row {
    const char* legend;
    GpsDateFields date;
    GpsTimeFields time;
    const char* message;
  } rows[] = {
      {"day 0", {"0", "1", "2026"}, {"12", "0", "0", "0"}, "Invalid day value"},
      {"day 32", {"32", "1", "2026"}, {"12", "0", "0", "0"}, "Invalid day value"},
      {"31 February", {"31", "2", "2026"}, {"12", "0", "0", "0"}, "Invalid day value"},
      {"29 February of a common year", {"29", "2", "2023"}, {"12", "0", "0", "0"}, "Invalid day value"},
      {"31 April", {"31", "4", "2026"}, {"12", "0", "0", "0"}, "Invalid day value"},
      {"day with junk", {"1st", "4", "2026"}, {"12", "0", "0", "0"}, "Invalid day value"},
      {"month 13", {"1", "13", "2026"}, {"12", "0", "0", "0"}, "Invalid month value"},
      {"month by name", {"1", "Jan", "2026"}, {"12", "0", "0", "0"}, "Invalid month value"},
      {"two-digit 79", {"1", "1", "79"}, {"12", "0", "0", "0"}, "Invalid year value"},
      {"two-digit 78", {"1", "1", "78"}, {"12", "0", "0", "0"}, "Invalid year value"},
      {"1979", {"1", "1", "1979"}, {"12", "0", "0", "0"}, "Invalid year value"},
      {"2078", {"1", "1", "2078"}, {"12", "0", "0", "0"}, "Invalid year value"},
      {"negative year", {"1", "1", "-5"}, {"12", "0", "0", "0"}, "Invalid year value"},
      {"empty year", {"1", "1", ""}, {"12", "0", "0", "0"}, "Invalid year value"},
      {"UTC date before 1980", {"1", "1", "1980"}, {"0", "30", "0", "1"}, "Invalid year value"},
      {"the time decides the UTC date: bad hour",
       {"1", "1", "2026"},
       {"25", "0", "0", "0"},
       "Invalid hour value"},
      {"the offset decides it too", {"1", "1", "2026"}, {"12", "0", "0", "20"}, "Invalid UTC offset"},
  };
  const std::string before = SettingsText();
  for (Row& row : rows) {
    shell.Forget();
    EXPECT_FALSE(SetGpsDate(row.date, row.time)) << row.legend;
    ExpectRefused(row.legend, row.message, before);
  }
  EXPECT_EQ(Received(), Texts{});
}

// Shared by the latitude and longitude tests, so one row list mixes accepted and refused cases.
struct PositionRow {
  const char* legend;
  GpsPositionFields typed;
  const char* body;  // nullptr: refused with `message`
  const char* message;
  const char* stored;  // hemisphere, degrees, minutes, seconds as written
};

// The body is the signed angle in thousandths of an arc second, negative for south. For example,
// 33°57'12.5" is 33*3600 + 57*60 + 12.5 = 122232.5 seconds, which is sent as -122232500. Seconds
// round to thousandths half up, so 0.0005 becomes 1. After rounding, seconds must stay at or below
// 59.998, so 59.999 and 59.9985 are refused. Each field is checked on its own before the whole
// angle is checked against 90 degrees.
TEST_F(GpsControlTest, SetLatitude) {
  const PositionRow rows[] = {
      {"south", {Hemisphere::Negative, "33", "57", "12.5"}, "LT -122232500", nullptr, "S 33 57 12.500"},
      {"north pole", {Hemisphere::Positive, "90", "0", "0"}, "LT 324000000", nullptr, "N 90 0 0.000"},
      {"just short of the pole",
       {Hemisphere::Positive, "89", "59", "59.998"},
       "LT 323999998",
       nullptr,
       "N 89 59 59.998"},
      {"thousandths round, never truncate",
       {Hemisphere::Positive, "0", "0", "1.005"},
       "LT 1005",
       nullptr,
       "N 0 0 1.005"},
      {"past thousandths round half up",
       {Hemisphere::Negative, "0", "0", "0.0005"},
       "LT -1",
       nullptr,
       "S 0 0 0.001"},
      {"whole seconds", {Hemisphere::Positive, " 51", "07 ", "30"}, "LT 184050000", nullptr, "N 51 7 30.000"},
      {"no hemisphere", {Hemisphere::None, "10", "0", "0"}, nullptr, "Invalid north/south setting", nullptr},
      {"91 degrees", {Hemisphere::Positive, "91", "0", "0"}, nullptr, "Invalid degree value", nullptr},
      {"negative degrees", {Hemisphere::Positive, "-1", "0", "0"}, nullptr, "Invalid degree value", nullptr},
      {"decimal degrees", {Hemisphere::Positive, "45.5", "0", "0"}, nullptr, "Invalid degree value", nullptr},
      {"empty degrees", {Hemisphere::Positive, "", "0", "0"}, nullptr, "Invalid degree value", nullptr},
      {"60 minutes", {Hemisphere::Positive, "10", "60", "0"}, nullptr, "Invalid minute value", nullptr},
      {"60 seconds", {Hemisphere::Positive, "10", "0", "60"}, nullptr, "Invalid second value", nullptr},
      {"seconds rounding to 60",
       {Hemisphere::Positive, "10", "0", "59.9995"},
       nullptr,
       "Invalid second value",
       nullptr},
      {"59.999", {Hemisphere::Positive, "10", "0", "59.999"}, nullptr, "Invalid second value", nullptr},
      {"up to 59.999", {Hemisphere::Positive, "1", "0", "59.9985"}, nullptr, "Invalid second value", nullptr},
      {"negative seconds",
       {Hemisphere::Positive, "10", "0", "-0.5"},
       nullptr,
       "Invalid second value",
       nullptr},
      {"two points", {Hemisphere::Positive, "10", "0", "1.2.3"}, nullptr, "Invalid second value", nullptr},
      {"decimal comma", {Hemisphere::Positive, "10", "0", "1,5"}, nullptr, "Invalid second value", nullptr},
      {"90 degrees 30 minutes",
       {Hemisphere::Positive, "90", "30", "0"},
       nullptr,
       "Invalid latitude value\nA latitude is at most 90 degrees.",
       nullptr},
      {"90 degrees and a thousandth",
       {Hemisphere::Negative, "90", "0", "0.001"},
       nullptr,
       "Invalid latitude value\nA latitude is at most 90 degrees.",
       nullptr},
  };
  for (const PositionRow& row : rows) {
    shell.Forget();
    // Taken per row, because accepted rows store values that later rows would otherwise be
    // compared against.
    const std::string before = SettingsText();
    // A mutable copy, because SetGpsLatitude rewrites the fields with what it stored.
    GpsPositionFields fields = row.typed;
    const bool accepted = SetGpsLatitude(fields);
    // Whether a row expects acceptance follows from whether it lists a body. ASSERT stops the
    // test, because a row that went the wrong way would leave the peer out of step for later rows.
    ASSERT_EQ(accepted, row.body != nullptr) << row.legend << ": " << OnlyBox();
    if (!accepted) {
      ExpectRefused(row.legend, row.message, before);
      continue;
    }
    EXPECT_EQ(peer.ReadFrame(), row.body) << row.legend;
    EXPECT_EQ(shell.Status(), Texts{"Set GPS latitude command sent"}) << row.legend;
    EXPECT_EQ(Stored("Lat N/S") + " " + Stored("Lat Deg") + " " + Stored("Lat Min") + " " + Stored("Lat Sec"),
              row.stored)
        << row.legend;
    // substr(2) drops the hemisphere letter and its space, since the fields hold only degrees,
    // minutes and seconds.
    EXPECT_EQ(fields.degrees + " " + fields.minutes + " " + fields.seconds, std::string(row.stored).substr(2))
        << row.legend << ": the fields show what was stored";
  }
  // Each accepted body was already read by ReadFrame, so anything left would be a body sent for a
  // refused row.
  EXPECT_EQ(Received(), Texts{}) << "only the accepted rows sent";
}

// The same rules as latitude, with a limit of 180 degrees. For example, 1°30' west is 5400
// seconds, sent as -5400000, and 180° is 648000000.
TEST_F(GpsControlTest, SetLongitude) {
  const PositionRow rows[] = {
      {"west", {Hemisphere::Negative, "1", "30", "0"}, "LG -5400000", nullptr, "W 1 30 0.000"},
      {"date line", {Hemisphere::Positive, "180", "0", "0"}, "LG 648000000", nullptr, "E 180 0 0.000"},
      {"west date line", {Hemisphere::Negative, "180", "0", "0"}, "LG -648000000", nullptr, "W 180 0 0.000"},
      {"no hemisphere", {Hemisphere::None, "10", "0", "0"}, nullptr, "Invalid east/west setting", nullptr},
      {"181 degrees", {Hemisphere::Positive, "181", "0", "0"}, nullptr, "Invalid degree value", nullptr},
      {"beyond the date line",
       {Hemisphere::Positive, "180", "0", "0.001"},
       nullptr,
       "Invalid longitude value\nA longitude is at most 180 degrees.",
       nullptr},
  };
  for (const PositionRow& row : rows) {
    shell.Forget();
    const std::string before = SettingsText();
    GpsPositionFields fields = row.typed;
    const bool accepted = SetGpsLongitude(fields);
    ASSERT_EQ(accepted, row.body != nullptr) << row.legend << ": " << OnlyBox();
    if (!accepted) {
      ExpectRefused(row.legend, row.message, before);
      continue;
    }
    EXPECT_EQ(peer.ReadFrame(), row.body) << row.legend;
    EXPECT_EQ(shell.Status(), Texts{"Set GPS longitude command sent"}) << row.legend;
    EXPECT_EQ(
        Stored("Long E/W") + " " + Stored("Long Deg") + " " + Stored("Long Min") + " " + Stored("Long Sec"),
        row.stored)
        << row.legend;
  }
  // Only the "Long" keys are written, so the "Lat" keys never written in this test still read as
  // the "-" fallback.
  EXPECT_EQ(Stored("Lat N/S"), "-") << "the latitude keys are untouched";
}

// Initialise sends "OI 1" without asking. Self test and reset first ask a Yes/No question and send
// nothing on No. A reset that goes ahead adds a second box, with an OK button, advising to set the
// position.
TEST_F(GpsControlTest, FunctionsAskFirstWhereTheGpsLosesItsSatellites) {
  struct Row {
    const char* legend;
    // A plain function pointer, so each row can name the button function it presses.
    void (*press)();
    Answer answer;
    Texts bodies;
    Texts status;
    std::vector<std::string> boxes;  // every box shown, the question first
  } rows[] = {
      {"initialise", InitialiseGps, Answer::No, {"OI 1"}, {"Set GPS initalise command sent"}, {}},
      {"self test declined",
       SelfTestGps,
       Answer::No,
       {},
       {},
       {"Running a self test will cause the GPS to loose track of current satellites which will have to be "
        "reaquired before valid position fixes can be made.\n\nDo you want to continue?"}},
      {"self test",
       SelfTestGps,
       Answer::Yes,
       {"OS"},
       {"GPS self test command sent"},
       {"Running a self test will cause the GPS to loose track of current satellites which will have to be "
        "reaquired before valid position fixes can be made.\n\nDo you want to continue?"}},
      {"reset declined",
       ResetGps,
       Answer::No,
       {},
       {},
       {"Resetting will change all settings to the factory default.\nThis means that the GPS will have to "
        "reaquire all the current satellite information before it can produce a valid position fix.\n\n"
        "Do you want to continue?"}},
      {"reset",
       ResetGps,
       Answer::Yes,
       {"OI 2"},
       {"Set GPS reset command sent"},
       {"Resetting will change all settings to the factory default.\nThis means that the GPS will have to "
        "reaquire all the current satellite information before it can produce a valid position fix.\n\n"
        "Do you want to continue?",
        "GPS reset command has been sent.\n\nTo reduce the time to the first position fix, you should now "
        "set "
        "the latitude & longitude."}},
  };
  for (const Row& row : rows) {
    shell.Forget();
    // An answer is queued only for rows that expect a question, so the scripted shell is never
    // left with an answer no box used.
    if (!row.boxes.empty()) shell.AnswerNext(row.answer);
    row.press();
    EXPECT_EQ(Received(), row.bodies) << row.legend;
    EXPECT_EQ(shell.Status(), row.status) << row.legend;
    const auto boxes = shell.Messages();
    ASSERT_EQ(boxes.size(), row.boxes.size()) << row.legend;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_EQ(boxes[i].text, row.boxes[i]) << row.legend;
      EXPECT_EQ(boxes[i].icon, Icon::Question) << row.legend;
      // The question is always the first box, and a follow-up box is a plain OK box.
      EXPECT_EQ(boxes[i].buttons, i == 0 ? Buttons::YesNo : Buttons::Ok) << row.legend;
    }
  }
}

// With the port closed, each press still validates and stores, then reports "not sent" in place of
// "sent". The Set functions return true because their fields are valid.
TEST_F(GpsControlTest, WithThePortClosedNothingIsReportedAsSent) {
  CloseControllerPort();
  shell.Forget();
  GpsTimeFields time{"12", "0", "0", "2"};
  GpsDateFields date{"1", "1", "2026"};
  GpsPositionFields latitude{Hemisphere::Positive, "10", "0", "0"};
  GpsPositionFields longitude{Hemisphere::Negative, "10", "0", "0"};
  // The same time fields feed the date press, so its UTC date comes from 12:00 at +2.
  EXPECT_TRUE(SetGpsTime(time));
  EXPECT_TRUE(SetGpsDate(date, time));
  EXPECT_TRUE(SetGpsLatitude(latitude));
  EXPECT_TRUE(SetGpsLongitude(longitude));
  InitialiseGps();
  shell.AnswerNext(Answer::Yes);
  SelfTestGps();
  // A second answer is queued because reset asks its own question after the self test used the
  // first.
  shell.AnswerNext(Answer::Yes);
  ResetGps();
  EXPECT_EQ(shell.Status(),
            (Texts{"<< Set GPS time command not sent >>", "<< Set GPS date command not sent >>",
                   "<< Set GPS latitude command not sent >>", "<< Set GPS longitude command not sent >>",
                   "<< Set GPS initalise command not sent >>", "<< GPS self test command not sent >>",
                   "<< Set GPS reset command not sent >>"}));
  EXPECT_EQ(shell.Messages().size(), 2u) << "the two questions, but no \"has been sent\" box";
  // What was typed is kept for the next opening all the same.
  EXPECT_EQ(Stored("UTC Offset"), "2");
  // Stored from the longitude press, whose hemisphere was Negative.
  EXPECT_EQ(Stored("Long E/W"), "W");
}

// Tests opening the dialog, which fills its fields from the clock and the "GPS Set" keys. TearDown
// closes it so gLink.gpsDialogOpen does not carry into later tests.
class GpsBoxOpeningTest : public test::CoreTest {
 protected:
  void TearDown() override {
    CloseGpsBox();
    CoreTest::TearDown();
  }

 private:
  // A member, so the process zone stays "UTC0" for the whole test. The clock fields then show UTC,
  // with offset "0".
  test::LocalTimeZone utc_{"UTC0"};
};

TEST_F(GpsBoxOpeningTest, ShowsTheClockAndTheStoredPosition) {
  const std::time_t at = 1788768305;  // 7 Sep 2026 08:05:05 UTC
  const GpsBoxFields fresh = OpenGpsBox(at);
  EXPECT_TRUE(gLink.gpsDialogOpen) << "results of a self test now show over the dialog";
  EXPECT_EQ(fresh.time.hour + ":" + fresh.time.minute + ":" + fresh.time.second, "8:05:05");
  EXPECT_EQ(fresh.date.day + "." + fresh.date.month + "." + fresh.date.year, "7.9.2026");
  EXPECT_EQ(fresh.time.utcOffset, "0");
  EXPECT_EQ(fresh.latitude.hemisphere, Hemisphere::Positive);
  EXPECT_EQ(fresh.longitude.hemisphere, Hemisphere::Positive);
  EXPECT_EQ(fresh.latitude.degrees + " " + fresh.latitude.minutes + " " + fresh.latitude.seconds,
            "0 0 0.000");
  // Closing clears the flag again, so self-test results stop being shown over the dialog.
  CloseGpsBox();
  EXPECT_FALSE(gLink.gpsDialogOpen);

  // On opening, stored values are clamped into range rather than refused. An offset of 20 shows as
  // 14, degrees 120 as 90, -400 as -180, minutes 75 as 59 and seconds 75.5 as 59.998. Unreadable
  // seconds show as 0.000, and any hemisphere letter other than N reads as south.
  struct Row {
    const char* legend;
    const char* key;
    const char* value;
    // Each row picks out the one field its key feeds, so rows need no common field type.
    std::string (*shown)(const GpsBoxFields&);
    const char* expected;
  } rows[] = {
      {"half-hour offset", "UTC Offset", "5:30", [](const GpsBoxFields& f) { return f.time.utcOffset; },
       "5:30"},
      {"offset written by earlier versions", "UTC Offset", "-7",
       [](const GpsBoxFields& f) { return f.time.utcOffset; }, "-7"},
      {"offset beyond the zones", "UTC Offset", "20", [](const GpsBoxFields& f) { return f.time.utcOffset; },
       "14"},
      {"south", "Lat N/S", "S",
       [](const GpsBoxFields& f) {
         return std::string(f.latitude.hemisphere == Hemisphere::Negative ? "S" : "N");
       },
       "S"},
      {"anything but N is south", "Lat N/S", "x",
       [](const GpsBoxFields& f) {
         return std::string(f.latitude.hemisphere == Hemisphere::Negative ? "S" : "N");
       },
       "S"},
      {"west", "Long E/W", "W",
       [](const GpsBoxFields& f) {
         return std::string(f.longitude.hemisphere == Hemisphere::Negative ? "W" : "E");
       },
       "W"},
      {"degrees clamped", "Lat Deg", "120", [](const GpsBoxFields& f) { return f.latitude.degrees; }, "90"},
      {"longitude degrees clamped", "Long Deg", "-400",
       [](const GpsBoxFields& f) { return f.longitude.degrees; }, "-180"},
      {"minutes clamped", "Long Min", "75", [](const GpsBoxFields& f) { return f.longitude.minutes; }, "59"},
      {"seconds in thousandths", "Lat Sec", "12.5", [](const GpsBoxFields& f) { return f.latitude.seconds; },
       "12.500"},
      {"seconds clamped", "Lat Sec", "75.5", [](const GpsBoxFields& f) { return f.latitude.seconds; },
       "59.998"},
      {"seconds unreadable", "Long Sec", "abc", [](const GpsBoxFields& f) { return f.longitude.seconds; },
       "0.000"},
  };
  // Keys are written one after another and never cleared, so each row checks only the field its
  // own key controls.
  for (const Row& row : rows) {
    WriteSetting("GPS Set", row.key, row.value);
    EXPECT_EQ(row.shown(OpenGpsBox(at)), row.expected) << row.legend;
  }
}

// Each valid offset parses to signed minutes and formats back as H or H:MM. For example, "8.75" is
// 8*60 + 45 = 525 minutes, written "8:45", and "-0.5" is -30, written "-0:30". The range is -720
// to 840 minutes, and decimals other than .5 or .75 are refused, as are one- or three-digit minute
// parts and trailing text.
TEST(UtcOffsetTest, ReadAndWrittenInTheSameForms) {
  struct Row {
    const char* typed;
    bool valid;
    int minutes;
    const char* written;
  } rows[] = {
      {"0", true, 0, "0"},          {"+5", true, 300, "5"},        {" -8 ", true, -480, "-8"},
      {"5.5", true, 330, "5:30"},   {"5:45", true, 345, "5:45"},   {"-3:30", true, -210, "-3:30"},
      {"-0.5", true, -30, "-0:30"}, {"14", true, 840, "14"},       {"-12", true, -720, "-12"},
      {"8.75", true, 525, "8:45"},  {"12:45", true, 765, "12:45"}, {"14.5", false, 0, ""},
      {"-12:30", false, 0, ""},     {"5.1", false, 0, ""},         {"5:5", false, 0, ""},
      {"5:300", false, 0, ""},      {":30", false, 0, ""},         {"5:30x", false, 0, ""},
      {"", false, 0, ""},           {"+", false, 0, ""},
  };
  for (const Row& row : rows) {
    // A value no row expects, so a parse that returns true without writing the minutes is caught.
    int minutes = 12345;
    EXPECT_EQ(ReadUtcOffset(row.typed, minutes), row.valid) << "\"" << row.typed << "\"";
    // Only valid rows are compared, since nothing is checked about the minutes after a refused
    // read.
    if (!row.valid) continue;
    EXPECT_EQ(minutes, row.minutes) << row.typed;
    EXPECT_EQ(FormatUtcOffset(minutes), row.written) << row.typed;
  }
}

}  // namespace
}  // namespace orvane
