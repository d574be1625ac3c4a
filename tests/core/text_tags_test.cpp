// The text tag table and the rules of the Text Tags window and the tag dialog.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/state_word.h"
#include "data/survey.h"
#include "data/text_tags.h"
#include "sample_survey.h"
#include "test_environment.h"
#include "views/tag_box.h"
#include "views/tags_window.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// Builds `text` repeated `times` times, and returns an empty string when `times` is zero or less;
// the cut cases use it to make long runs of multi-byte characters.
std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int k = 0; k < times; ++k) repeated += text;
  return repeated;
}

using Tags = std::vector<std::pair<int, std::string>>;  // (record index, text) in table order
using test::SetTags;

// Shares with every test the global survey, the view state and the recorded `shell` calls of
// `test::CoreTest`. The helpers read the tag table and message texts back in a form that
// `EXPECT_EQ` can compare whole.
class TextTagsTest : public test::CoreTest {
 protected:
  // Reads only the first `gSurvey.tags.count` entries of the parallel `recordIndex` and `text`
  // arrays, so slots past the count never appear in a comparison.
  static Tags GetTags() {
    Tags tags;
    for (int p = 0; p < gSurvey.tags.count; ++p)
      tags.emplace_back(gSurvey.tags.recordIndex[p], gSurvey.tags.text[p]);
    return tags;
  }
  // Keeps only the text of each recorded message box, in the order shown, so a test can compare
  // messages without their icon or owner.
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : shell.Messages()) texts.push_back(m.text);
    return texts;
  }
};

// Tags on the removed record go, and tags on later records drop by one. Tags on earlier records
// are untouched, and the survivors keep their table order.
TEST_F(TextTagsTest, RemovingARecordTakesItsTagsAndMovesLaterOnesDown) {
  struct Case {
    const char* legend;
    Tags before;
    int removed;
    Tags after;
  } cases[] = {
      {"record 5 (1-based) goes with both its tags; 1 to 4 stay, 6 and up move down",
       {{0, "a"}, {4, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {9, "f"}},
       4,
       {{0, "a"}, {3, "c"}, {4, "e"}, {8, "f"}}},
      {"the first record", {{0, "a"}, {0, "b"}, {1, "c"}}, 0, {{0, "c"}}},
      {"a record without tags only renumbers", {{2, "a"}, {7, "b"}}, 5, {{2, "a"}, {6, "b"}}},
      {"every tag on the removed record", {{3, "a"}, {3, "b"}}, 3, {}},
      {"no tags", {}, 0, {}},
  };
  for (const Case& c : cases) {
    SetTags(c.before);
    // Trace of the first case, removing index 4: both tags at 4 go, 0 and 3 stay, and 5 and 9
    // become 4 and 8, giving a, c, e, f.
    RenumberTagsForRemovedRecord(c.removed);
    EXPECT_EQ(GetTags(), c.after) << c.legend;
  }
}

// Sorting is stable: tags of one record keep their relative order. For example 4 x before 4 y, and
// 1 first before 1 second.
TEST_F(TextTagsTest, SortingOrdersByRecordAndKeepsTheOrderOfOneRecordsTags) {
  struct Case {
    const char* legend;
    Tags before;
    Tags after;
  } cases[] = {
      {"records 9, 2 and 5", {{8, "nine"}, {1, "two"}, {4, "five"}}, {{1, "two"}, {4, "five"}, {8, "nine"}}},
      {"same record keeps its order",
       {{4, "x"}, {1, "first"}, {4, "y"}, {1, "second"}, {0, "z"}},
       {{0, "z"}, {1, "first"}, {1, "second"}, {4, "x"}, {4, "y"}}},
      {"already sorted", {{0, "a"}, {1, "b"}}, {{0, "a"}, {1, "b"}}},
      {"one tag", {{3, "a"}}, {{3, "a"}}},
  };
  for (const Case& c : cases) {
    SetTags(c.before);
    SortTags();
    EXPECT_EQ(GetTags(), c.after) << c.legend;
  }
}

// Record indices must lie in 0 to `records.count` - 1, so with 10 records 9 is taken and 10 and -1
// are refused. `AddTag` appends at the end of the table.
TEST_F(TextTagsTest, AddSetAndDeleteKeepTheTableWithinItsBounds) {
  gSurvey.records.count = 10;
  EXPECT_TRUE(AddTag(9, "last"));
  EXPECT_FALSE(AddTag(10, "past the end"));
  EXPECT_FALSE(AddTag(-1, "before the start"));
  EXPECT_TRUE(AddTag(0, "first"));
  // `SetTag` takes a table position, then a record, then a text. The position must already exist
  // (2 is past a two-entry table) and the record must be in range.
  EXPECT_TRUE(SetTag(0, 3, "moved"));
  EXPECT_FALSE(SetTag(2, 3, "no such tag"));
  EXPECT_FALSE(SetTag(0, 10, "no such record"));
  EXPECT_EQ(GetTags(), (Tags{{3, "moved"}, {0, "first"}}));

  // `DeleteTag` refuses positions outside 0 to count - 1 and moves later entries down one.
  // Deleting position 0 twice empties a two-entry table, and a third try fails.
  EXPECT_FALSE(DeleteTag(2));
  EXPECT_FALSE(DeleteTag(-1));
  EXPECT_TRUE(DeleteTag(0));
  EXPECT_EQ(GetTags(), (Tags{{0, "first"}}));
  EXPECT_TRUE(DeleteTag(0));
  EXPECT_FALSE(DeleteTag(0));
  EXPECT_EQ(gSurvey.tags.count, 0);

  // `p % 10` keeps every record inside the 10 records. After exactly `kTagCapacity` adds, one more
  // is refused and the count stays at capacity.
  for (int p = 0; p < kTagCapacity; ++p) ASSERT_TRUE(AddTag(p % 10, "full"));
  EXPECT_FALSE(AddTag(0, "the 1001st"));
  EXPECT_EQ(gSurvey.tags.count, kTagCapacity);
}

// Stored texts are cut to 50 bytes. A multi-byte character that would cross byte 50 is dropped
// whole, so 49 a's plus a two-byte character (51 bytes) keeps the 49 a's. Bytes with no lead byte
// before the cut are treated as single bytes: 48 a's plus three such bytes keep 50.
TEST_F(TextTagsTest, TextsAreCutToFiftyBytesNeverInsideACharacter) {
  const std::string a49(49, 'a');
  const std::string a48(48, 'a');
  struct Case {
    const char* legend;
    std::string text;
    std::string kept;
  } cases[] = {
      {"empty", "", ""},
      {"49 characters", a49, a49},
      {"50 characters", a49 + "b", a49 + "b"},
      {"51 characters lose the last", a49 + "bc", a49 + "b"},
      {"two-byte character ending at byte 50", a48 + "\xC3\xA9", a48 + "\xC3\xA9"},
      {"two-byte character across the cut goes whole", a49 + "\xC3\xA9", a49},
      {"three-byte character across the cut", a48 + "\xE2\x82\xAC", a48},
      {"four-byte character across the cut", std::string(47, 'a') + "\xF0\x9F\x93\x8D", std::string(47, 'a')},
      {"four-byte character that just fits", std::string(46, 'a') + "\xF0\x9F\x93\x8Dz",
       std::string(46, 'a') + "\xF0\x9F\x93\x8D"},
      {"single-byte code page text without a lead byte is cut plainly", a48 + "\xA9\xA9\xA9",
       a48 + "\xA9\xA9"},
      {"25 two-byte characters fill the 50 bytes", Repeat("\xC3\xA9", 26), Repeat("\xC3\xA9", 25)},
      {"24 two-byte characters, a letter, one more", Repeat("\xC3\xA9", 24) + "x\xC3\xA9",
       Repeat("\xC3\xA9", 24) + "x"},
  };
  gSurvey.records.count = 1;
  for (const Case& c : cases) {
    SetTags({});
    // Fills slot 0 with `'#'` first, so a missing terminator or stale bytes would show up in the
    // string compare and the `strlen` check.
    std::memset(gSurvey.tags.text[0], '#', kTagTextSize);
    ASSERT_TRUE(AddTag(0, c.text.c_str())) << c.legend;
    EXPECT_EQ(std::string(gSurvey.tags.text[0]), c.kept) << c.legend;
    EXPECT_LE(std::strlen(gSurvey.tags.text[0]), 50u) << c.legend;
  }
}

// `TagText` copies at most `size` - 1 bytes and then a terminator, so an 11-byte buffer receives
// 10 of the 50 z's.
TEST_F(TextTagsTest, TagTextCopiesNoMoreThanTheBufferHolds) {
  SetTags({{0, std::string(50, 'z')}});
  char small[11];
  std::memset(small, '#', sizeof small);
  EXPECT_TRUE(TagText(0, small, sizeof small));
  EXPECT_STREQ(small, "zzzzzzzzzz");

  // A field whose zero is missing (written past) is still read no further than its 51 bytes.
  std::memset(gSurvey.tags.text[0], 'q', kTagTextSize);
  // Writes an entry just after the unterminated one. The count is still 1, so position 1 is
  // outside the table and `TagText(1, ...)` must fail.
  gSurvey.tags.recordIndex[1] = 0;
  std::snprintf(gSurvey.tags.text[1], kTagTextSize, "next");
  char whole[kTagTextSize];
  // A buffer of `kTagTextSize` bytes gets the field's first 50 bytes and a terminator, and none of
  // "next".
  EXPECT_TRUE(TagText(0, whole, sizeof whole));
  EXPECT_EQ(std::string(whole), std::string(50, 'q'));

  // A failed call for a position outside the table leaves the caller's buffer as it was.
  std::snprintf(small, sizeof small, "unchanged");
  EXPECT_FALSE(TagText(1, small, sizeof small));
  EXPECT_FALSE(TagText(-1, small, sizeof small));
  EXPECT_STREQ(small, "unchanged");
}

// `RebuildTagList` puts the lines in record order, and each line shows the 1-based record number,
// so index 15999 prints as 16000. A position past the count gives an empty line. The busy pointer
// is shown once and then cleared around the rebuild.
TEST_F(TextTagsTest, ListLinesShowTheRecordNumberAHyphenAndTheText) {
  gSurvey.records.count = 16000;
  SetTags({{8, "nine"}, {1, "two"}, {4, "five"}, {15999, std::string(50, 'w')}});
  RebuildTagList();
  std::vector<std::string> lines;
  for (int p = 0; p < gSurvey.tags.count; ++p) lines.push_back(TagListLine(p));
  EXPECT_EQ(lines,
            (std::vector<std::string>{"2 - two", "5 - five", "9 - nine", "16000 - " + std::string(50, 'w')}));
  EXPECT_EQ(TagListLine(4), "");
  EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false}));
}

// Deleting from the list asks no question. It sets `STATE_CHANGED`, rebuilds the tag list once and
// repaints only the listing rows once. After the delete two entries remain, so position 2 is
// refused.
TEST_F(TextTagsTest, DeleteFromTheListRemovesAtOnceAndMarksTheStoreChanged) {
  gSurvey.records.count = 5;
  SetTags({{0, "a"}, {2, "b"}, {4, "c"}});
  EXPECT_TRUE(DeleteTagFromList(1));
  EXPECT_EQ(GetTags(), (Tags{{0, "a"}, {4, "c"}}));
  EXPECT_TRUE(TestState(STATE_CHANGED));
  EXPECT_EQ(shell.TagsRebuilds(), 1);
  ASSERT_EQ(shell.Repaints().size(), 1u);
  EXPECT_EQ(shell.Repaints()[0].view, View::Listing);
  EXPECT_EQ(shell.Repaints()[0].area, Area::ListingRows);
  EXPECT_TRUE(shell.Messages().empty()) << "no question before a delete";

  EXPECT_FALSE(DeleteTagFromList(2));
  EXPECT_EQ(gSurvey.tags.count, 2);
}

// With no records the dialog refuses with a message. A new tag, meaning `kNewTag` or any position
// outside the table, proposes the newest record 1-based ("12") with empty text. An existing tag
// shows its own record 1-based ("7") and its text.
TEST_F(TextTagsTest, TheDialogOpensWithTheNewestRecordOrTheEditedTag) {
  TagBoxFields fields;
  EXPECT_FALSE(BeginTagBox(kNewTag, fields));
  gSurvey.records.count = 12;
  SetTags({{6, "church"}});
  EXPECT_TRUE(BeginTagBox(kNewTag, fields));
  EXPECT_EQ(fields.index, "12");
  EXPECT_EQ(fields.text, "");
  EXPECT_TRUE(BeginTagBox(5, fields)) << "any place outside the table means a new tag";
  EXPECT_EQ(fields.index, "12");
  EXPECT_TRUE(BeginTagBox(0, fields));
  EXPECT_EQ(fields.index, "7");
  EXPECT_EQ(fields.text, "church");

  // With the table at capacity a new tag is refused, but position 999 is then inside the table and
  // opens for editing. Both refusals are Stop boxes owned by the active dialog, in the order they
  // happened.
  gSurvey.tags.count = kTagCapacity;
  EXPECT_FALSE(BeginTagBox(kNewTag, fields));
  EXPECT_TRUE(BeginTagBox(999, fields)) << "a full table still lets a tag be edited";

  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"No records to tag", "Maximum number of text tags reached"}));
  for (const auto& m : shell.Messages()) {
    EXPECT_EQ(m.icon, Icon::Stop);
    EXPECT_EQ(m.owner, Owner::ActiveDialog);
  }
}

// The index must be a whole number from 1 to the record count, and blanks around it are allowed.
// 65537 and 4294967297 are one past 2^16 and 2^32, so the cases show the number is not narrowed
// before the range check. An empty text is refused with no message box.
TEST_F(TextTagsTest, OkAcceptsOnlyAWholeRecordNumberAndAText) {
  const std::string range = "Invalid index\n(whole number, Range 1 - 20)";
  struct Case {
    const char* legend;
    std::string index;
    std::string text;
    bool accepted;
    int record;           // 0-based, when accepted
    std::string refusal;  // the stop box, "" when none
  } cases[] = {
      {"the newest record", "20", "bridge", true, 19, ""},
      {"the first record", "1", "gate", true, 0, ""},
      {"spaces around the number", " 3 ", "x", true, 2, ""},
      {"record 0", "0", "x", false, 0, range},
      {"one past the count", "21", "x", false, 0, range},
      {"negative", "-4", "x", false, 0, range},
      {"65537 is not record 1", "65537", "x", false, 0, range},
      {"4294967297 is not record 1", "4294967297", "x", false, 0, range},
      {"past 64 bits", "99999999999999999999999", "x", false, 0, range},
      {"not a number", "abc", "x", false, 0, range},
      {"digits then letters", "3abc", "x", false, 0, range},
      {"a note typed into Index", "106Church corner", "", false, 0, range},
      {"a fraction", "2.5", "x", false, 0, range},
      {"empty index", "", "x", false, 0, range},
      {"empty text", "5", "", false, 0, ""},
  };
  // Each case resets the record count, the table, the changed flag and the recorded shell calls,
  // so the rebuild and repaint counts start from zero.
  for (const Case& c : cases) {
    gSurvey.records.count = 20;
    SetTags({});
    ClearState(STATE_CHANGED);
    shell.Forget();
    EXPECT_EQ(AcceptTagBox(kNewTag, {c.index, c.text}), c.accepted) << c.legend;
    // An accepted case stores the 1-based index as 0-based (20 becomes 19), sets `STATE_CHANGED`,
    // rebuilds the list once and repaints once.
    if (c.accepted) {
      EXPECT_EQ(GetTags(), (Tags{{c.record, c.text}})) << c.legend;
      EXPECT_TRUE(TestState(STATE_CHANGED)) << c.legend;
      EXPECT_EQ(shell.TagsRebuilds(), 1) << c.legend;
      EXPECT_EQ(shell.Repaints().size(), 1u) << c.legend;
    } else {
      EXPECT_EQ(gSurvey.tags.count, 0) << c.legend;
      EXPECT_FALSE(TestState(STATE_CHANGED)) << c.legend;
      EXPECT_EQ(MessageTexts(),
                c.refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.refusal})
          << c.legend;
    }
  }
}

// OK on an existing position changes that entry where it stands rather than appending. Record "9"
// with 8 records is refused and the table is left as it was.
TEST_F(TextTagsTest, OkOnAnEditedTagChangesItInPlace) {
  gSurvey.records.count = 8;
  SetTags({{1, "old"}, {5, "other"}});
  EXPECT_TRUE(AcceptTagBox(0, {"8", "new"}));
  EXPECT_EQ(GetTags(), (Tags{{7, "new"}, {5, "other"}}));
  EXPECT_FALSE(AcceptTagBox(1, {"9", "past the end"}));
  EXPECT_EQ(GetTags(), (Tags{{7, "new"}, {5, "other"}}));
  // 49 k's plus a three-byte character make 52 bytes, and the character crosses byte 50, so only
  // the k's are stored.
  const std::string typed = std::string(49, 'k') + "\xE2\x82\xAC";
  EXPECT_TRUE(AcceptTagBox(1, {"6", typed}));
  EXPECT_EQ(GetTags(), (Tags{{7, "new"}, {5, std::string(49, 'k')}}));
}

// Showing a tag puts its record at the top of the listing and marks it in the plot and chart.
// Positions outside the table return false and leave the listing as it was. Hiding resets both
// marks to -1 but keeps the listing's top index.
TEST_F(TextTagsTest, ShowMovesTheListingAndMarksTheRecordHideRemovesTheMarks) {
  gSurvey.records.count = 50;
  gViews.plot.markedRecord = -1;
  gViews.chart.markedRecord = -1;
  SetTags({{12, "a"}, {40, "b"}});
  EXPECT_TRUE(ShowTagRecord(1));
  EXPECT_EQ(gViews.listing.topIndex, 40);
  EXPECT_EQ(gViews.plot.markedRecord, 40);
  EXPECT_EQ(gViews.chart.markedRecord, 40);
  EXPECT_FALSE(ShowTagRecord(2));
  EXPECT_FALSE(ShowTagRecord(-1));
  EXPECT_EQ(gViews.listing.topIndex, 40);
  HideTagRecord();
  EXPECT_EQ(gViews.plot.markedRecord, -1);
  EXPECT_EQ(gViews.chart.markedRecord, -1);
  EXPECT_EQ(gViews.listing.topIndex, 40);
}

// Only entries with 0 <= record < `records.count` survive, in their original order. With a count
// of 0 the table empties.
TEST_F(TextTagsTest, TagsPastTheLastRecordAreDropped) {
  gSurvey.records.count = 3;
  SetTags({{0, "a"}, {3, "past"}, {2, "c"}, {-1, "negative"}, {1, "b"}});
  DropTagsPastRecords();
  EXPECT_EQ(GetTags(), (Tags{{0, "a"}, {2, "c"}, {1, "b"}}));
  gSurvey.records.count = 0;
  DropTagsPastRecords();
  EXPECT_EQ(gSurvey.tags.count, 0);
}

// Returns the first table position holding that record (5 appears at 1 and 2, and 1 is returned),
// or -1 when no entry has it.
TEST_F(TextTagsTest, FindTagOfRecordGivesTheFirstTagOrNone) {
  SetTags({{2, "a"}, {5, "b"}, {5, "c"}});
  EXPECT_EQ(FindTagOfRecord(5), 1);
  EXPECT_EQ(FindTagOfRecord(2), 0);
  EXPECT_EQ(FindTagOfRecord(3), -1);
}

}  // namespace
}  // namespace orvane
