/*
 * Formats the info report for the survey held in gSurvey, which the caller must already have read
 * from path; nothing here reads the file. The path heads the text, and each figure follows as an
 * indented "label: value" line, with channels and tags one level deeper. Wherever a value is
 * missing, the word "none" stands in its place.
 */
#include "dat/dat_info.h"

#include <cstring>

#include "data/survey.h"
#include "exports/export_text.h"
#include "exports/survey_summary.h"

namespace orvane::dat {
namespace {

// Writes only the indent and the label; the caller adds the value and the line break.
void Line(std::string& out, const char* label) {
  out += "  ";
  out += label;
  out += ": ";
}

// A start time of zero means none was recorded.
void Time(std::string& out, uint32_t seconds) {
  if (seconds == 0) {
    out += "none";
  } else {
    AppendIsoTime(out, seconds);
  }
}

// strnlen stops at size, so a name that fills its whole array without a terminating zero is still
// cut at the array's end.
void Field(std::string& out, const char* field, std::size_t size) {
  AppendUtf8(out, std::string_view(field, strnlen(field, size)));
}

}  // namespace

std::string SurveyInfoText(const std::string& path, int version) {
  // A box out to an impossible position says nothing of where the survey was driven.
  const SurveySummary summary = SummariseSurvey(gSurvey, BoxOf::PossiblePositions);
  const RecordingHeader& header = gSurvey.header;
  std::string out;
  AppendUtf8(out, path);
  out += '\n';
  Line(out, "version");
  // The version is 0 to 4, so for example 3 prints "1.3".
  out += "1.";
  AppendInteger(out, version);
  out += '\n';
  Line(out, "records");
  AppendInteger(out, summary.records);
  out += '\n';

  Line(out, "time span");
  if (summary.hasTimes) {
    AppendIsoTime(out, summary.firstTime);
    out += " to ";
    AppendIsoTime(out, summary.lastTime);
  } else {
    out += "none";
  }
  out += '\n';
  Line(out, "bounding box");
  if (summary.hasBox) {
    out += "latitude ";
    AppendDegrees(out, summary.south);
    out += " to ";
    AppendDegrees(out, summary.north);
    out += ", longitude ";
    AppendDegrees(out, summary.west);
    out += " to ";
    AppendDegrees(out, summary.east);
  } else {
    out += "none";
  }
  out += '\n';

  Line(out, "recording start");
  Time(out, header.startTime);
  out += '\n';
  Line(out, "interval");
  if (header.distanceMode == 1) {
    AppendInteger(out, header.intervalMeters);
    out += " m (by distance)\n";
  } else {
    AppendInteger(out, header.intervalSeconds);
    out += " s (by time)\n";
  }
  Line(out, "VSX3300 input channel");
  // The channel is stored counting from 0 and shown counting from 1.
  AppendInteger(out, header.inputChannel + 1);
  out += '\n';

  for (int c = 0; c < kChannels; ++c) {
    out += "  channel ";
    AppendInteger(out, c + 1);
    out += ": ";
    Field(out, gSurvey.channelName[c], kChannelNameSize);
    out += "\n    calibration: ";
    if (header.calFile[c][0]) {
      Field(out, header.calFile[c], kPathSize);
    } else {
      out += "none";
    }
    out += '\n';
  }

  Line(out, "tags");
  AppendInteger(out, gSurvey.tags.count);
  out += '\n';
  for (int p = 0; p < gSurvey.tags.count; ++p) {
    out += "    record ";
    // Tags store a record index from 0; the report numbers records from 1, as kFaultLine does.
    AppendInteger(out, gSurvey.tags.recordIndex[p] + 1);
    out += ": ";
    Field(out, gSurvey.tags.text[p], kTagTextSize);
    out += '\n';
  }
  return out;
}

}  // namespace orvane::dat
