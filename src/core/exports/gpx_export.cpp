// GPX 1.1: the records as the points of one track, with their times; each text tag as a
// waypoint at its record's position; the readings, the channel names and the record's
// switches in ORVANE's own namespace under each point's extensions.

#include <cmath>

#include "base/status_line.h"
#include "exports/export_text.h"
#include "exports/export_writers.h"
#include "exports/exports_texts.h"
#include "exports/survey_summary.h"

namespace orvane {
namespace {

// Opens the element with its lat and lon attributes but leaves it open, so the caller adds the
// time and other children and writes the closing tag.
void Position(std::string& out, const Survey& survey, const char* element, int record) {
  out += '<';
  out += element;
  out += " lat=\"";
  AppendDegrees(out, survey.records.latitude[record]);
  out += "\" lon=\"";
  AppendDegrees(out, survey.records.longitude[record]);
  out += "\">";
}

// A time of 0 counts as none and writes nothing, since the time element is optional in GPX.
void Time(std::string& out, uint32_t seconds) {
  if (seconds == 0) return;
  out += "<time>";
  AppendIsoTime(out, seconds);
  out += "</time>";
}

// The "orvane" prefix is bound to text::kGpxNamespace on the root element in BuildGpx, so these
// elements only make sense inside that document.
void Open(std::string& out, const char* name) {
  out += "<orvane:";
  out += name;
  out += '>';
}

void Close(std::string& out, const char* name) {
  out += "</orvane:";
  out += name;
  out += '>';
}

// Callers pass readings and counts as int64_t{...}. A plain int or uint8_t converts equally well
// to int64_t and to bool, so without the braces the call would not pick either overload.
void Extension(std::string& out, const char* name, int64_t value) {
  Open(out, name);
  AppendInteger(out, value);
  Close(out, name);
}

void Extension(std::string& out, const char* name, bool value) {
  Open(out, name);
  out += value ? "true" : "false";
  Close(out, name);
}

// The name arrives already escaped. The bounds come only from the survey's possible positions and
// are left out when the summary has no box.
void Metadata(std::string& out, const Survey& survey, const std::string& name) {
  out += "<metadata><name>";
  out += name;
  out += "</name>";
  Time(out, survey.header.startTime);
  const SurveySummary summary = SummariseSurvey(survey, BoxOf::PossiblePositions);
  if (summary.hasBox) {
    out += "<bounds minlat=\"";
    AppendDegrees(out, summary.south);
    out += "\" minlon=\"";
    AppendDegrees(out, summary.west);
    out += "\" maxlat=\"";
    AppendDegrees(out, summary.north);
    out += "\" maxlon=\"";
    AppendDegrees(out, summary.east);
    out += "\"/>";
  }
  out += "</metadata>\n";
}

// GPX 1.1 requires every wpt element to come before the trk element, which is why BuildGpx writes
// the waypoints first.
void Waypoints(const Survey& survey, const ExportSource& source, std::string& out) {
  for (int p : source.tagOrder) {
    // A waypoint takes its record's position and time, and it names the record one-based, matching
    // the track point's Record extension.
    const int record = survey.tags.recordIndex[p];
    Position(out, survey, "wpt", record);
    Time(out, survey.records.time[record]);
    out += "<name>";
    AppendXmlText(out, source.tagText[p]);
    out += "</name><desc>";
    out += text::kExportRecordWord;
    out += ' ';
    AppendInteger(out, record + 1);
    out += "</desc></wpt>\n";
  }
}

}  // namespace

void BuildGpx(const Survey& survey, std::span<const CalTable, kCalChannels> cal, const ExportSource& source,
              std::string& out) {
  std::string names[kChannels];
  for (int c = 0; c < kChannels; ++c) AppendXmlText(names[c], source.channelName[c]);
  std::string surveyName;
  // An empty data file name (first character zero) falls back to kExportSurveyName. The name is
  // converted to UTF-8 and then XML-escaped once, for both the metadata and the track.
  AppendUtf8(surveyName,
             survey.dataFileName[0] ? DisplayFileName(survey.dataFileName) : text::kExportSurveyName);
  std::string title;
  AppendXmlText(title, surveyName);

  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out +=
      "<gpx version=\"1.1\" creator=\"ORVANE\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:orvane=\"";
  out += text::kGpxNamespace;
  out +=
      "\" xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
      "http://www.topografix.com/GPX/1/1/gpx.xsd\">\n";
  Metadata(out, survey, title);
  Waypoints(survey, source, out);
  out += "<trk><name>";
  out += title;
  out += "</name><trkseg>\n";
  for (int i : source.records) {
    Position(out, survey, "trkpt", i);
    Time(out, survey.records.time[i]);
    // Only the two cases GPX can say are marked. With an ordinary fix the fix element is left out.
    if (!HasFix(survey, i)) {
      out += "<fix>none</fix>";
    } else if (HasDiff(survey, i)) {
      out += "<fix>dgps</fix>";
    }
    out += "<extensions>";
    Extension(out, column::kRecord, int64_t{i + 1});
    for (int c = 0; c < kChannels; ++c)
      Extension(out, column::kRaw[c], int64_t{survey.records.reading[c][i]});
    for (int c = 0; c < kChannels; ++c) {
      const float value = CalibratedValue(survey, cal, c, i);
      // A reading with no finite calibrated value gets no value element at all; GeoJSON writes
      // null in the same case.
      if (!std::isfinite(value)) continue;
      Open(out, column::kValue[c]);
      AppendFloat(out, value);
      Close(out, column::kValue[c]);
    }
    for (int c = 0; c < kChannels; ++c) {
      Open(out, column::kName[c]);
      out += names[c];
      Close(out, column::kName[c]);
    }
    Extension(out, column::kFix, HasFix(survey, i));
    Extension(out, column::kDiff, HasDiff(survey, i));
    Extension(out, column::kFresh, HasFresh(survey, i));
    // The input number element appears only for records that carry one.
    if (HasInput(survey, i)) Extension(out, column::kInput, int64_t{survey.records.inputNumber[i]});
    out += "</extensions></trkpt>\n";
  }
  out += "</trkseg></trk>\n</gpx>\n";
}

}  // namespace orvane
