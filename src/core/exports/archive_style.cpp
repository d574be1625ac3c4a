/*
 * Builds the QGIS style documents for an exported GeoPackage as text. ArchiveStyleQml turns the
 * Plot's power breaks, colours and dot size into a rule-based renderer whose four rules each pair
 * a filter with the marker symbol of the same index. TagStyleQml returns a fixed star-and-label
 * style for the tags, and ArchiveStylePath names the .qml file beside the archive. The helpers
 * build each rule's pieces: the value expression over the GeoPackage's value columns, the numeric
 * filter and the symbol markup. Nothing is kept between calls; each result is a fresh string.
 */
#include "exports/archive_style.h"

#include <cstdio>

#include "exports/export_source.h"
#include "exports/export_text.h"
#include "views/plot_legend.h"

namespace orvane {
namespace {

// The value a point is coloured by, as a QGIS expression; the Plot's "Best" is the largest
// of the four, and a value that is no number (NULL in the GeoPackage) is left out of it.
std::string ValueExpression(int32_t channel) {
  // A channel in range colours by its own column, quoted as a QGIS field name. Any other channel
  // falls through to the largest of all four, e.g. max("ch1_value", "ch2_value", "ch3_value",
  // "ch4_value").
  if (channel >= 0 && channel < kChannels) return std::string("\"") + column::kValue[channel] + "\"";
  std::string expression = "max(";
  for (int c = 0; c < kChannels; ++c) {
    if (c > 0) expression += ", ";
    expression += std::string("\"") + column::kValue[c] + "\"";
  }
  return expression + ")";
}

// Goes through AppendFloat, so a break is written with a decimal point whatever the desktop's
// language, as the shortest text that reads back as the same float.
std::string Number(float value) {
  std::string text;
  AppendFloat(text, value);
  return text;
}

// The classes of ColourForValue: above break 1, above break 2 up to break 1, above break 3
// up to break 2, and the rest (NULL too), a value on a break taking the lower colour.
std::string Filter(PlotColour colour, const std::string& value, const float powerBreak[3]) {
  // The last class has no comparison: QGIS's ELSE rule takes every point that no other rule
  // matched.
  if (colour == kColourNone) return "ELSE";
  // The colour's index is its lower break's index and the one before it is its upper, e.g. index 1
  // with breaks 50, 20, 5 gives value > 20 AND value <= 50, so exactly 20 falls to the next class.
  std::string filter = value + " > " + Number(powerBreak[colour]);
  if (colour != kColourHigh) filter += " AND " + value + " <= " + Number(powerBreak[colour - 1]);
  return filter;
}

// A filled circle with no outline, sized in screen pixels by the Plot's dot size and named by k,
// so that the rule carrying symbol="k" picks it.
std::string Symbol(int k, const Rgb& colour, int32_t dotSize) {
  char text[640];
  std::snprintf(text, sizeof text,
                "<symbol type=\"marker\" name=\"%d\" alpha=\"1\" clip_to_extent=\"1\" force_rhr=\"0\">"
                "<layer class=\"SimpleMarker\" pass=\"0\" locked=\"0\" enabled=\"1\">"
                "<prop k=\"name\" v=\"circle\"/><prop k=\"color\" v=\"%d,%d,%d,255\"/>"
                "<prop k=\"outline_style\" v=\"no\"/><prop k=\"size\" v=\"%d\"/>"
                "<prop k=\"size_unit\" v=\"Pixel\"/></layer></symbol>\n",
                k, colour.red, colour.green, colour.blue, dotSize);
  return text;
}

}  // namespace

std::string ArchiveStyleQml(const PlotStyle& style, int32_t channel, const std::string& title) {
  PlotLegendTexts legend;
  // The legend lines are built once for the channel and become the rules' labels, prefixed by the
  // title.
  PlotLegendTextsFor(channel, style.powerBreak, legend);
  // Computed once and shared by all four filters.
  const std::string value = ValueExpression(channel);
  std::string out =
      "<!DOCTYPE qgis PUBLIC 'http://mrcc.com/qgis.dtd' 'SYSTEM'>\n"
      "<qgis version=\"3.22.0\" styleCategories=\"Symbology\">\n"
      "<renderer-v2 type=\"RuleRenderer\" symbollevels=\"0\" enableorderby=\"0\" forceraster=\"0\">\n"
      "<rules key=\"{orvane-plot}\">\n";
  // Rules are written in colour index order 0..3, the same order as the symbols below, so rule k
  // and symbol k always match.
  for (int k = 0; k < 4; ++k) {
    out += "<rule key=\"{orvane-" + std::to_string(k) + "}\" symbol=\"" + std::to_string(k) + "\" label=\"";
    AppendXmlText(out, title + ": " + legend.line[k]);
    out += "\" filter=\"";
    // Filters hold quotes and > signs, so they are escaped like any other attribute text.
    AppendXmlText(out, Filter(static_cast<PlotColour>(k), value, style.powerBreak));
    out += "\"/>\n";
  }
  out += "</rules>\n<symbols>\n";
  for (int k = 0; k < 4; ++k) out += Symbol(k, style.colour[k], style.dotSize);
  out += "</symbols>\n</renderer-v2>\n</qgis>\n";
  return out;
}

// A fixed document that reads none of the Plot's settings; its label takes the tags' text field.
std::string TagStyleQml() {
  return "<!DOCTYPE qgis PUBLIC 'http://mrcc.com/qgis.dtd' 'SYSTEM'>\n"
         "<qgis version=\"3.22.0\" styleCategories=\"Symbology|Labeling\" labelsEnabled=\"1\">\n"
         "<renderer-v2 type=\"singleSymbol\" symbollevels=\"0\" enableorderby=\"0\" forceraster=\"0\">\n"
         "<symbols>\n<symbol type=\"marker\" name=\"0\" alpha=\"1\" clip_to_extent=\"1\" force_rhr=\"0\">"
         "<layer class=\"SimpleMarker\" pass=\"0\" locked=\"0\" enabled=\"1\">"
         "<prop k=\"name\" v=\"star\"/><prop k=\"color\" v=\"64,64,64,255\"/>"
         "<prop k=\"outline_color\" v=\"255,255,255,255\"/><prop k=\"size\" v=\"4\"/>"
         "<prop k=\"size_unit\" v=\"MM\"/></layer></symbol>\n</symbols>\n</renderer-v2>\n"
         "<labeling type=\"simple\"><settings><text-style fieldName=\"text\" fontSize=\"9\" "
         "textColor=\"0,0,0,255\"/><placement placement=\"0\" dist=\"1\"/></settings></labeling>\n"
         "</qgis>\n";
}

std::string ArchiveStylePath(const std::string& archivePath) {
  // find_last_of gives npos without a slash, and npos + 1 wraps to 0 for the unsigned size, so the
  // name then starts at the path's start.
  const std::size_t name = archivePath.find_last_of('/') + 1;  // 0 without a folder
  const std::size_t dot = archivePath.rfind('.');
  // Only a dot inside the name counts: "/data.v2/survey" becomes "/data.v2/survey.qml",
  // "/x/survey.gpkg" becomes "/x/survey.qml", and a name starting with its dot, as in "/x/.gpkg",
  // keeps it and becomes "/x/.gpkg.qml".
  const bool hasExtension = dot != std::string::npos && dot > name;
  return archivePath.substr(0, hasExtension ? dot : archivePath.size()) + ".qml";
}

}  // namespace orvane
