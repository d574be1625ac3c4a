#include "exports/survey_id.h"

#include <gtest/gtest.h>

#include <cstring>

#include "sample_survey.h"

namespace orvane {
namespace {

// Archives already written compare against ids made by earlier builds: the value of a known
// store is pinned, and every field that makes a record counts.
TEST(SurveyIdTest, PinnedAndChangedByEveryRecordField) {
  gSurvey.records.count = 0;
  EXPECT_EQ(SurveyId(gSurvey.records), "4d25767f9dce13f5");  // FNV-1a of four zero bytes

  test::FillSurvey(300);
  const std::string id = SurveyId(gSurvey.records);
  EXPECT_EQ(id.size(), static_cast<std::size_t>(kSurveyIdLength));

  std::strcpy(gSurvey.tags.text[0], "Typed later");
  gSurvey.records.inputNumber[5] = 0;
  gSurvey.records.flags[5] &= ~REC_INPUT_NUMBER;
  const std::string withoutInput = SurveyId(gSurvey.records);
  EXPECT_NE(withoutInput, id);
  gSurvey.records.inputNumber[5] = 3;  // not meaningful without its flag
  EXPECT_EQ(SurveyId(gSurvey.records), withoutInput);

  const auto changed = [&](auto& field) {
    const auto kept = field;
    ++field;
    const std::string other = SurveyId(gSurvey.records);
    field = kept;
    return other != withoutInput;
  };
  EXPECT_TRUE(changed(gSurvey.records.time[299]));
  EXPECT_TRUE(changed(gSurvey.records.latitude[0]));
  EXPECT_TRUE(changed(gSurvey.records.longitude[150]));
  EXPECT_TRUE(changed(gSurvey.records.reading[3][7]));
  EXPECT_TRUE(changed(gSurvey.records.flags[8]));
  EXPECT_TRUE(changed(gSurvey.records.count));
}

}  // namespace
}  // namespace orvane
