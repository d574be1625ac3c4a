/*
 * Checks that each controller command body is built as the exact text sent on the line. Some
 * bodies are fixed constants; others come from builder functions given numbers or text. A channel
 * list too long for a frame must be refused whole by FormatFrame rather than sent cut short.
 */
#include "controller/command_set.h"
#include "controller/frame_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace orvane::cmd {
namespace {

TEST(CommandSetTest, BodiesAreByteForByte) {
  // Each body is compared as a whole string, so a stray space or a lost sign fails.
  // SetLongitude(INT32_MIN) checks that the most negative value is printed in full.
  const struct {
    std::string built;
    const char* expected;
  } cases[] = {
      {kOutputOn, "OP 1"},
      {kOutputOff, "OP 0"},
      {kKeepAlive, "KA"},
      {kNotAccepted, "NA"},
      {kFactoryReset, "FR"},
      {kCalibrate, "CA 1"},
      {kGpsInitialise, "OI 1"},
      {kGpsReset, "OI 2"},
      {kGpsSelfTest, "OS"},
      {kScanOn, "AS 1"},
      {kScanOff, "AS 0"},
      {kGpsDiffOff, "GD 0 0"},
      {SetTime(9, 5, 0), "OT 9 5 0"},
      {SetTime(23, 59, 59), "OT 23 59 59"},
      {SetDate(1, 12, 2024), "OD 1 12 2024"},
      {SetLatitude(1800000), "LT 1800000"},
      {SetLatitude(-324000000), "LT -324000000"},
      {SetLongitude(-360000), "LG -360000"},
      {SetLongitude(INT32_MIN), "LG -2147483648"},
      {VsxMode(1), "MS 1"},
      {VsxMode(0), "MS 0"},
      {VsxChannelCount(99), "MN 99"},
      {VsxSelectChannel(10), "MC 10"},
      {VsxStepping(1), "MI 1"},
      {GpsDiffOn("4800"), "GD 1 4800"},
      {GpsDiffOn("1200"), "GD 1 1200"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

// Each channel gives "R" when its first field is true and "T" otherwise, then its frequency, then
// the first letter of its mode, or nothing when the mode is empty. The text passed last ends the
// list exactly as given.
TEST(CommandSetTest, Ar3000aChannelList) {
  const Ar3000aChannel defaults[4] = {
      {false, "88.0", "WFM"}, {false, "89.0", "WFM"}, {false, "90.0", "WFM"}, {false, "91.0", "WFM"}};
  EXPECT_EQ(Ar3000aChannels(defaults, "4800"), "AC T88.0W,T89.0W,T90.0W,T91.0W,4800");

  const Ar3000aChannel mixed[4] = {
      {false, "88.0", "NFM"}, {true, "145.5", "LSB"}, {true, "7.1", "CW"}, {false, "1200.25", "USB"}};
  EXPECT_EQ(Ar3000aChannels(mixed, "9600"), "AC T88.0N,R145.5L,R7.1C,T1200.25U,9600");

  const Ar3000aChannel blank[4] = {{false, "", ""}, {false, "", "AM"}, {false, "", ""}, {false, "", ""}};
  EXPECT_EQ(Ar3000aChannels(blank, ""), "AC T,TA,T,T,");
}

TEST(CommandSetTest, Ar3000aChannelListTooLongForAFrameIsNeverSentCut) {
  const std::string longFrequency(200, '9');
  const Ar3000aChannel channels[4] = {
      {false, "88.0", "WFM"}, {false, longFrequency, "WFM"}, {false, "90.0", "WFM"}, {false, "91.0", "WFM"}};
  const std::string body = Ar3000aChannels(channels, "4800");
  EXPECT_EQ(body, "AC T88.0W,T" + longFrequency + "W,T90.0W,T91.0W,4800");
  char frame[kFrameBufferSize];
  // FormatFrame returns 0 and formats nothing for a body longer than its buffer, so this body is
  // never sent cut short.
  EXPECT_EQ(FormatFrame(body.c_str(), frame), 0u) << "refused whole";
}

}  // namespace
}  // namespace orvane::cmd
