// Channel names beyond ASCII in every file that carries them (the four exports and
// orvane-dat's info): valid UTF-8 throughout, each name in the letters the windows show and
// escaped as its format needs, whether the survey holds it in UTF-8 or in the Windows-1252
// code page of a file written elsewhere.

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <functional>
#include <string>

#include "data/survey.h"
#include "exports/export_format.h"
#include "files/data_file.h"
#include "run_command.h"
#include "sample_survey.h"
#include "test_environment.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// Channels 1 to 3 need no escaping in any format; channel 4 needs it in each.
constexpr const char* kStored[kChannels] = {
    "dBµV Süd",                  // this source file is UTF-8
    "Süd – Straßenmast 9350 📡",  // 31 bytes, the whole field, ending in a four-byte letter
    "Caf\xE9 \x80 Nord",         // Windows-1252
    "<Mühle> & \"Süd\", \xC3",   // markup, quotes, a comma and a letter cut in half
};
constexpr const char* kPlain[3] = {"dBµV Süd", "Süd – Straßenmast 9350 📡", "Café € Nord"};

// By glibc's decoder, not ours.
bool IsUtf8(std::string text) {
  const iconv_t convert = iconv_open("UTF-8", "UTF-8");
  std::string out(text.size(), '\0');
  char* in = text.data();
  char* to = out.data();
  std::size_t inLeft = text.size(), outLeft = out.size();
  const bool whole = iconv(convert, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(convert);
  return whole && inLeft == 0;
}

class ChannelNamesTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    test::FillSurvey(20);
    for (int c = 0; c < kChannels; ++c)
      std::snprintf(gSurvey.channelName[c], kChannelNameSize, "%s", kStored[c]);
  }

  std::string Exported(ExportFormat format) {
    std::string out;
    BuildExport(gSurvey, gCal, gViews.plotStyle, {format, 3}, out);
    return out;
  }
  std::string DatInfo() {
    const std::string path = TempPath("names.DAT");
    EXPECT_TRUE(WriteDataFile(path.c_str()));
    return test::RunCommand({ORVANE_DAT_TOOL, "info", path}).out;
  }
};

TEST_F(ChannelNamesTest, EveryFileNamesTheChannelsInValidUtf8) {
  struct Place {
    const char* legend;
    std::function<std::string()> text;
    std::string fourth;  // channel 4's name as the format writes it
  };
  const Place places[] = {
      {"GeoJSON", [&] { return Exported(ExportFormat::GeoJson); }, "\"<Mühle> & \\\"Süd\\\", Ã\""},
      {"KML", [&] { return Exported(ExportFormat::Kml); }, "&lt;Mühle&gt; &amp; &quot;Süd&quot;, Ã"},
      {"GPX", [&] { return Exported(ExportFormat::Gpx); }, "&lt;Mühle&gt; &amp; &quot;Süd&quot;, Ã"},
      {"CSV", [&] { return Exported(ExportFormat::Csv); }, "\"<Mühle> & \"\"Süd\"\", Ã\""},
      {"orvane-dat info", [&] { return DatInfo(); }, "  channel 4: <Mühle> & \"Süd\", Ã\n"},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.legend);
    const std::string text = place.text();
    EXPECT_TRUE(IsUtf8(text));
    for (const char* name : kPlain) EXPECT_NE(text.find(name), std::string::npos) << name;
    EXPECT_NE(text.find(place.fourth), std::string::npos) << place.fourth;
  }
}

}  // namespace
}  // namespace orvane
