// The QGIS style of a GeoPackage's records: a rule for each of the Plot's colours, with the
// breaks, the colours and the legend's words.

#include <gtest/gtest.h>

#include <sstream>

#include "data/power_colour.h"
#include "exports/archive_style.h"

namespace orvane {
namespace {

// Collects the lines of text that begin with start, in order. rfind(start, 0) can only match at
// position 0, so it is a prefix test. getline drops each '\n', so the lines compare equal to the
// expected rule and symbol strings.
std::vector<std::string> LinesStarting(const std::string& text, const std::string& start) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(start, 0) == 0) lines.push_back(line);
  }
  return lines;
}

TEST(ArchiveStyleTest, ARuleForEachColourOfThePlot) {
  // Three falling breaks give four bands, so four colours are needed. The assertions below tie
  // symbol 1 to colour {4,5,6} and expect every symbol drawn at size 4.
  const PlotStyle style{{-52.5f, -70, -85.25f}, 4, 0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}};
  struct Row {
    int32_t channel;
    const char* title;
    std::vector<std::string> rules;
  };
  const std::string v3 = "&quot;ch3_value&quot;";
  const std::string best =
      "max(&quot;ch1_value&quot;, &quot;ch2_value&quot;, &quot;ch3_value&quot;, &quot;ch4_value&quot;)";
  // Worked example with breaks -52.5, -70 and -85.25. The rules are: above -52.5, then the ranges
  // (-70, -52.5] and (-85.25, -70], then ELSE for the rest. Channel 2 filters on ch3_value, and
  // kPlotChannelBest filters on the max of all four fields. The title's < and > and the field
  // quotes arrive XML-escaped.
  const Row rows[] = {
      {2,
       "Mast <B>",
       {"<rule key=\"{orvane-0}\" symbol=\"0\" label=\"Mast &lt;B&gt;: above -52.5\" filter=\"" + v3 +
            " &gt; -52.5\"/>",
        "<rule key=\"{orvane-1}\" symbol=\"1\" label=\"Mast &lt;B&gt;: -70 to -52.5\" filter=\"" + v3 +
            " &gt; -70 AND " + v3 + " &lt;= -52.5\"/>",
        "<rule key=\"{orvane-2}\" symbol=\"2\" label=\"Mast &lt;B&gt;: -85.25 to -70\" filter=\"" + v3 +
            " &gt; -85.25 AND " + v3 + " &lt;= -70\"/>",
        "<rule key=\"{orvane-3}\" symbol=\"3\" label=\"Mast &lt;B&gt;: -85.25 or below\" filter=\"ELSE\"/>"}},
      {kPlotChannelBest,
       "Best of the four",
       {"<rule key=\"{orvane-0}\" symbol=\"0\" label=\"Best of the four: above -52.5\" filter=\"" + best +
            " &gt; -52.5\"/>",
        "<rule key=\"{orvane-1}\" symbol=\"1\" label=\"Best of the four: -70 to -52.5\" filter=\"" + best +
            " &gt; -70 AND " + best + " &lt;= -52.5\"/>",
        "<rule key=\"{orvane-2}\" symbol=\"2\" label=\"Best of the four: -85.25 to -70\" filter=\"" + best +
            " &gt; -85.25 AND " + best + " &lt;= -70\"/>",
        "<rule key=\"{orvane-3}\" symbol=\"3\" label=\"Best of the four: -85.25 or below\" "
        "filter=\"ELSE\"/>"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.title);
    const std::string qml = ArchiveStyleQml(style, row.channel, row.title);
    EXPECT_EQ(LinesStarting(qml, "<rule "), row.rules);
    const std::vector<std::string> symbols = LinesStarting(qml, "<symbol ");
    // There is one symbol per band, in rule order. Symbol k carries colour k with alpha 255.
    ASSERT_EQ(symbols.size(), 4u);
    EXPECT_NE(symbols[1].find("<prop k=\"color\" v=\"4,5,6,255\"/>"), std::string::npos) << symbols[1];
    EXPECT_NE(symbols[3].find("<prop k=\"size\" v=\"4\"/><prop k=\"size_unit\" v=\"Pixel\"/>"),
              std::string::npos);
  }
  // The extension is swapped for .qml whatever its case. A dot that appears only in a folder name
  // is not an extension, so .qml is appended instead.
  EXPECT_EQ(ArchiveStylePath("/surveys/drives.GPKG"), "/surveys/drives.qml");
  EXPECT_EQ(ArchiveStylePath("/surveys.2012/drives"), "/surveys.2012/drives.qml");
}

}  // namespace
}  // namespace orvane
