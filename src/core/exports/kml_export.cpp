// KML 2.2 for Google Earth: one placemark per record, coloured as the Plot colours its dot
// for the chosen channel, with the record's values in its description (for people) and as
// typed schema data (for GIS tools); each text tag a named placemark of its own.

#include <cmath>

#include "base/status_line.h"
#include "exports/export_text.h"
#include "exports/export_writers.h"
#include "exports/exports_texts.h"
#include "views/plot_dots.h"

namespace orvane {
namespace {

constexpr const char* kStyleId[4] = {"high", "mid", "low", "none"};  // in the order of PlotColour
constexpr const char* kStyleLabel[4] = {"High", "Mid", "Low", "None"};
constexpr const char* kDotIcon = "http://maps.google.com/mapfiles/kml/shapes/shaded_dot.png";

// A record's values as texts, made once and written twice: in the description and in the
// schema data. Kept between records so their buffers are reused.
struct RecordTexts {
  std::string number;
  std::string time;
  std::string raw[kChannels];
  std::string value[kChannels];  // empty when the value is no number
  std::string input;             // empty when the record names no input
  std::string tags;              // escaped, "; " between two

  void Take(const Survey& survey, std::span<const CalTable, kCalChannels> cal, const ExportSource& source,
            std::span<const int> recordTags, int i) {
    number.clear();
    AppendInteger(number, i + 1);
    time.clear();
    if (survey.records.time[i] > 0) AppendIsoTime(time, survey.records.time[i]);
    for (int c = 0; c < kChannels; ++c) {
      raw[c].clear();
      AppendInteger(raw[c], survey.records.reading[c][i]);
      value[c].clear();
      const float v = CalibratedValue(survey, cal, c, i);
      if (std::isfinite(v)) AppendFloat(value[c], v);
    }
    input.clear();
    if (HasInput(survey, i)) AppendInteger(input, survey.records.inputNumber[i]);
    tags.clear();
    bool first = true;
    for (int p : recordTags) {
      if (!first) tags += "; ";
      first = false;
      AppendXmlText(tags, source.tagText[p]);
    }
  }
};

void Coordinates(std::string& out, const Survey& survey, int record) {
  out += "<Point><coordinates>";
  AppendDegrees(out, survey.records.longitude[record]);
  out += ',';
  AppendDegrees(out, survey.records.latitude[record]);
  out += "</coordinates></Point>";
}

void TimeStamp(std::string& out, const std::string& time) {
  if (time.empty()) return;
  out += "<TimeStamp><when>";
  out += time;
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

void Styles(std::string& out, const PlotStyle& style) {
  for (int k = 0; k < 4; ++k) {
    out += "<Style id=\"";
    out += kStyleId[k];
    out += "\"><IconStyle><color>";
    KmlColour(out, style.colour[k]);
    out += "</color><scale>0.6</scale><Icon><href>";
    out += kDotIcon;
    out += "</href></Icon></IconStyle><LabelStyle><scale>0</scale></LabelStyle></Style>\n";
  }
}

void Field(std::string& out, const char* type, const char* name) {
  out += "<SimpleField type=\"";
  out += type;
  out += "\" name=\"";
  out += name;
  out += "\"/>";
}

// The columns with their types, so GIS tools read numbers as numbers.
void Schema(std::string& out) {
  out += "<Schema name=\"record\" id=\"record\">";
  Field(out, "int", column::kRecord);
  Field(out, "string", column::kTime);
  for (const char* name : column::kRaw) Field(out, "int", name);
  for (const char* name : column::kValue) Field(out, "float", name);
  for (const char* name : column::kName) Field(out, "string", name);
  for (const char* name : {column::kFix, column::kDiff, column::kFresh}) Field(out, "bool", name);
  Field(out, "int", column::kInput);
  Field(out, "string", column::kTags);
  out += "</Schema>\n";
}

// What each colour means, as the document's description: "High: above 80" and so on.
void Legend(std::string& out, const PlotStyle& style) {
  const float* breaks = style.powerBreak;
  out += "<description><![CDATA[<table>";
  for (int k = 0; k < 4; ++k) {
    out += "<tr><td>";
    out += kStyleLabel[k];
    out += "</td><td>";
    if (k < 3) {
      out += "above ";
      AppendFloat(out, breaks[k]);
      if (k > 0) {
        out += " up to ";
        AppendFloat(out, breaks[k - 1]);
      }
    } else {
      AppendFloat(out, breaks[2]);
      out += " or below";
    }
    out += "</td></tr>";
  }
  out += "</table>]]></description>\n";
}

void Row(std::string& out, std::string_view label, std::string_view value) {
  out += "<tr><td>";
  out += label;
  out += "</td><td>";
  out += value;
  out += "</td></tr>";
}

// The description is HTML for people. Its texts are escaped for HTML, so the CDATA section
// that holds it can never meet "]]>".
void Description(std::string& out, const Survey& survey, const RecordTexts& t,
                 const std::string (&name)[kChannels], int i) {
  out += "<description><![CDATA[<table>";
  Row(out, text::kExportRecordWord, t.number);
  if (!t.time.empty()) Row(out, "Time", t.time);
  for (int c = 0; c < kChannels; ++c) {
    out += "<tr><td>";
    out += name[c];
    out += "</td><td>";
    out += t.value[c];
    out += " (raw ";
    out += t.raw[c];
    out += ")</td></tr>";
  }
  Row(out, "GPS fix", HasFix(survey, i) ? "yes" : "no");
  Row(out, "Differential", HasDiff(survey, i) ? "yes" : "no");
  Row(out, "Fresh data", HasFresh(survey, i) ? "yes" : "no");
  if (!t.input.empty()) Row(out, "Input", t.input);
  if (!t.tags.empty()) Row(out, "Tags", t.tags);
  out += "</table>]]></description>";
}

void Data(std::string& out, const char* name, std::string_view value) {
  out += "<SimpleData name=\"";
  out += name;
  out += "\">";
  out += value;
  out += "</SimpleData>";
}

void SchemaData(std::string& out, const Survey& survey, const RecordTexts& t,
                const std::string (&name)[kChannels], int i) {
  out += "<ExtendedData><SchemaData schemaUrl=\"#record\">";
  Data(out, column::kRecord, t.number);
  if (!t.time.empty()) Data(out, column::kTime, t.time);
  for (int c = 0; c < kChannels; ++c) Data(out, column::kRaw[c], t.raw[c]);
  for (int c = 0; c < kChannels; ++c) {
    if (!t.value[c].empty()) Data(out, column::kValue[c], t.value[c]);
  }
  for (int c = 0; c < kChannels; ++c) Data(out, column::kName[c], name[c]);
  // 1 and 0 rather than true and false: both are KML booleans, but GIS tools read only the digits.
  Data(out, column::kFix, HasFix(survey, i) ? "1" : "0");
  Data(out, column::kDiff, HasDiff(survey, i) ? "1" : "0");
  Data(out, column::kFresh, HasFresh(survey, i) ? "1" : "0");
  if (!t.input.empty()) Data(out, column::kInput, t.input);
  if (!t.tags.empty()) Data(out, column::kTags, t.tags);
  out += "</SchemaData></ExtendedData>";
}

float ColourValue(const Survey& survey, std::span<const CalTable, kCalChannels> cal, int32_t channel,
                  int record) {
  if (channel >= 0 && channel < kChannels) return CalibratedValue(survey, cal, channel, record);
  float value[kChannels];
  for (int c = 0; c < kChannels; ++c) value[c] = CalibratedValue(survey, cal, c, record);
  return BestValue(value);
}

}  // namespace

void BuildKml(const Survey& survey, std::span<const CalTable, kCalChannels> cal, const PlotStyle& style,
              const ExportSource& source, int32_t colourChannel, std::string& out) {
  std::string name[kChannels];  // escaped alike for HTML and XML
  for (int c = 0; c < kChannels; ++c) AppendXmlText(name[c], source.channelName[c]);
  std::string surveyName;
  AppendUtf8(surveyName,
             survey.dataFileName[0] ? DisplayFileName(survey.dataFileName) : text::kExportSurveyName);
  const bool oneChannel = colourChannel >= 0 && colourChannel < kChannels;

  out +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml "
      "xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document><name>";
  AppendXmlText(out, surveyName);
  out += "</name>\n";
  Legend(out, style);
  Styles(out, style);
  Schema(out);
  out += "<Folder><name>";
  AppendXmlText(out, oneChannel ? source.channelName[colourChannel] : std::string(text::kExportBestChoice));
  out += "</name>\n";
  TagWalk tags(survey, source);
  RecordTexts texts;
  for (int i : source.records) {
    texts.Take(survey, cal, source, tags.TagsOf(i), i);
    out += "<Placemark>";
    Description(out, survey, texts, name, i);
    TimeStamp(out, texts.time);
    out += "<styleUrl>#";
    out += kStyleId[ColourForValue(ColourValue(survey, cal, colourChannel, i), style.powerBreak)];
    out += "</styleUrl>";
    SchemaData(out, survey, texts, name, i);
    Coordinates(out, survey, i);
    out += "</Placemark>\n";
  }
  out += "</Folder>\n<Folder><name>Text tags</name>\n";
  std::string time;
  for (int p : source.tagOrder) {
    const int record = survey.tags.recordIndex[p];
    out += "<Placemark><name>";
    AppendXmlText(out, source.tagText[p]);
    out += "</name><description>";
    out += text::kExportRecordWord;
    out += ' ';
    AppendInteger(out, record + 1);
    out += "</description>";
    time.clear();
    if (survey.records.time[record] > 0) AppendIsoTime(time, survey.records.time[record]);
    TimeStamp(out, time);
    Coordinates(out, survey, record);
    out += "</Placemark>\n";
  }
  out += "</Folder>\n</Document>\n</kml>\n";
}

}  // namespace orvane
