// KML 2.2 for Google Earth: one placemark per record, coloured as the Plot colours its dot
// for the chosen channel, with the record's values in its description (for people) and in
// its extended data (for GIS tools); each text tag a named placemark of its own.

#include <cmath>

#include "base/status_line.h"
#include "exports/export_text.h"
#include "exports/export_writers.h"
#include "exports/exports_texts.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// The Plot's colour rule: a value equal to a break takes the lower colour.
PlotColour ColourForValue(float value, const float powerBreak[3]) {
  if (value > powerBreak[0]) return kColourHigh;
  if (value > powerBreak[1]) return kColourMid;
  if (value > powerBreak[2]) return kColourLow;
  return kColourNone;
}
float BestValue(const float value[4]) {
  float best = value[0];
  for (int c = 1; c < 4; ++c)
    if (value[c] > best) best = value[c];
  return best;
}

constexpr const char* kStyleId[4] = {"high", "mid", "low", "none"};  // in the order of PlotColour
constexpr const char* kStyleLabel[4] = {"High", "Mid", "Low", "None"};
constexpr const char* kDotIcon = "http://maps.google.com/mapfiles/kml/shapes/shaded_dot.png";

void Coordinates(std::string& out, int record) {
  out += "<Point><coordinates>";
  AppendDegrees(out, gSurvey.records.longitude[record]);
  out += ',';
  AppendDegrees(out, gSurvey.records.latitude[record]);
  out += "</coordinates></Point>";
}

void TimeStamp(std::string& out, int record) {
  if (gSurvey.records.time[record] == 0) return;
  out += "<TimeStamp><when>";
  AppendIsoTime(out, gSurvey.records.time[record]);
  out += "</when></TimeStamp>";
}

// KML writes colours as alpha, blue, green, red in hexadecimal.
void KmlColour(std::string& out, const Rgb& rgb) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "ff";
  for (uint8_t part : {rgb.blue, rgb.green, rgb.red}) {
    out += kHex[part >> 4];
    out += kHex[part & 0xF];
  }
}

void Styles(std::string& out) {
  for (int k = 0; k < 4; ++k) {
    out += "<Style id=\"";
    out += kStyleId[k];
    out += "\"><IconStyle><color>";
    KmlColour(out, gViews.plotStyle.colour[k]);
    out += "</color><scale>0.6</scale><Icon><href>";
    out += kDotIcon;
    out += "</href></Icon></IconStyle><LabelStyle><scale>0</scale></LabelStyle></Style>\n";
  }
}

// What each colour means, as the document's description: "High: above 80" and so on.
void Legend(std::string& out) {
  const float* breaks = gViews.plotStyle.powerBreak;
  std::string html = "<table>";
  for (int k = 0; k < 4; ++k) {
    html += "<tr><td>";
    html += kStyleLabel[k];
    html += "</td><td>";
    if (k < 3) {
      html += "above ";
      AppendFloat(html, breaks[k]);
      if (k > 0) {
        html += " up to ";
        AppendFloat(html, breaks[k - 1]);
      }
    } else {
      AppendFloat(html, breaks[2]);
      html += " or below";
    }
    html += "</td></tr>";
  }
  html += "</table>";
  out += "<description>";
  AppendXmlText(out, html);
  out += "</description>\n";
}

float ColourValue(int32_t channel, int record) {
  if (channel >= 0 && channel < kChannels) return CalibratedValue(channel, record);
  float value[kChannels];
  for (int c = 0; c < kChannels; ++c) value[c] = CalibratedValue(c, record);
  return BestValue(value);
}

void Row(std::string& html, std::string_view label, std::string_view value) {
  html += "<tr><td>";
  html += label;
  html += "</td><td>";
  html += value;
  html += "</td></tr>";
}

void Data(std::string& out, const char* name, std::string_view value) {
  out += "<Data name=\"";
  out += name;
  out += "\"><value>";
  out += value;
  out += "</value></Data>";
}

const char* YesNo(bool on) { return on ? "yes" : "no"; }
const char* TrueFalse(bool on) { return on ? "true" : "false"; }

// The description's table (with the time stamp) into out and the extended data into data,
// for one record. Texts are escaped once for HTML here; the description as a whole is
// escaped again as XML text.
void RecordValues(const ExportSource& source, const std::string (&name)[kChannels], std::span<const int> tags,
                  int i, std::string& out, std::string& data) {
  std::string number, time, joinedTags;
  AppendInteger(number, i + 1);
  if (gSurvey.records.time[i] > 0) AppendIsoTime(time, gSurvey.records.time[i]);
  for (int p : tags) {
    if (!joinedTags.empty()) joinedTags += "; ";
    AppendXmlText(joinedTags, source.tagText[p]);
  }
  std::string raw[kChannels], value[kChannels];
  for (int c = 0; c < kChannels; ++c) {
    AppendInteger(raw[c], gSurvey.records.reading[c][i]);
    const float v = CalibratedValue(c, i);
    if (std::isfinite(v)) AppendFloat(value[c], v);
  }
  std::string input;
  if (HasInput(i)) AppendInteger(input, gSurvey.records.inputNumber[i]);

  std::string html = "<table>";
  Row(html, text::kExportRecordWord, number);
  if (!time.empty()) Row(html, "Time", time);
  for (int c = 0; c < kChannels; ++c) Row(html, name[c], value[c] + " (raw " + raw[c] + ")");
  Row(html, "GPS fix", YesNo(HasFix(i)));
  Row(html, "Differential", YesNo(HasDiff(i)));
  Row(html, "Fresh data", YesNo(HasFresh(i)));
  if (!input.empty()) Row(html, "Input", input);
  if (!joinedTags.empty()) Row(html, "Tags", joinedTags);
  html += "</table>";
  out += "<description>";
  AppendXmlText(out, html);
  out += "</description>";
  TimeStamp(out, i);

  data = "<ExtendedData>";
  Data(data, column::kRecord, number);
  if (!time.empty()) Data(data, column::kTime, time);
  for (int c = 0; c < kChannels; ++c) Data(data, column::kRaw[c], raw[c]);
  for (int c = 0; c < kChannels; ++c) {
    if (!value[c].empty()) Data(data, column::kValue[c], value[c]);
  }
  for (int c = 0; c < kChannels; ++c) Data(data, column::kName[c], name[c]);
  Data(data, column::kFix, TrueFalse(HasFix(i)));
  Data(data, column::kDiff, TrueFalse(HasDiff(i)));
  Data(data, column::kFresh, TrueFalse(HasFresh(i)));
  if (!input.empty()) Data(data, column::kInput, input);
  if (!joinedTags.empty()) Data(data, column::kTags, joinedTags);
  data += "</ExtendedData>";
}

}  // namespace

void BuildKml(const ExportSource& source, int32_t colourChannel, std::string& out) {
  std::string name[kChannels];  // escaped alike for HTML and XML
  for (int c = 0; c < kChannels; ++c) AppendXmlText(name[c], source.channelName[c]);
  std::string surveyName;
  AppendUtf8(surveyName,
             gSurvey.dataFileName[0] ? DisplayFileName(gSurvey.dataFileName) : text::kExportSurveyName);
  const bool oneChannel = colourChannel >= 0 && colourChannel < kChannels;

  out +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml "
      "xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document><name>";
  AppendXmlText(out, surveyName);
  out += "</name>\n";
  Legend(out);
  Styles(out);
  out += "<Folder><name>";
  AppendXmlText(out, oneChannel ? source.channelName[colourChannel] : std::string(text::kExportBestChoice));
  out += "</name>\n";
  TagWalk tags(source);
  std::string data;
  for (int i = 0; i < gSurvey.records.count; ++i) {
    out += "<Placemark>";
    RecordValues(source, name, tags.TagsOf(i), i, out, data);
    out += "<styleUrl>#";
    out += kStyleId[ColourForValue(ColourValue(colourChannel, i), gViews.plotStyle.powerBreak)];
    out += "</styleUrl>";
    out += data;
    Coordinates(out, i);
    out += "</Placemark>\n";
  }
  out += "</Folder>\n<Folder><name>Text tags</name>\n";
  for (int p : source.tagOrder) {
    const int record = gSurvey.tags.recordIndex[p];
    if (record < 0 || record >= gSurvey.records.count) continue;
    out += "<Placemark><name>";
    AppendXmlText(out, source.tagText[p]);
    out += "</name><description>";
    out += text::kExportRecordWord;
    out += ' ';
    AppendInteger(out, record + 1);
    out += "</description>";
    TimeStamp(out, record);
    Coordinates(out, record);
    out += "</Placemark>\n";
  }
  out += "</Folder>\n</Document>\n</kml>\n";
}

}  // namespace orvane
