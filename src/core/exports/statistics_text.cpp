/*
 * Formats SurveyStatistics two ways. StatisticsText builds the tab-aligned block of each channel
 * shown in the Statistics box, and StatisticsJson builds one JSON object line. Both walk the
 * kChannels channels in order, print figures only for a channel with finite values, and give each
 * of the four colour bands its share of the finite count. The helpers append to the caller's
 * string; JsonFloat and JsonInteger begin with a comma, so each must follow an earlier member.
 * ShowStatisticsBox applies the text form to the global survey, calibration and the Plot's current
 * power breaks.
 */
#include "exports/statistics_text.h"

#include <cmath>
#include <cstring>

#include "base/shell.h"
#include "base/status_line.h"
#include "data/calibration.h"
#include "data/value_text.h"
#include "exports/export_text.h"
#include "views/listing_commands.h"
#include "views/listing_texts.h"
#include "views/plot_legend.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// The order high, mid, low, none matches the band[] index of ChannelStatistics; these names are
// the "colour" values written to the JSON.
constexpr const char* kBandNames[4] = {"high", "mid", "low", "none"};  // the JSON's
// The trailing tabs line the band percentages up with the figure lines above them.
constexpr const char* kBandTitles[4] = {"High\t\t\t", "Mid\t\t\t", "Low\t\t\t", "None\t\t\t"};

void AppendName(std::string& out, const Survey& survey, int channel) {
  const char* name = survey.channelName[channel];
  // A channel name is a fixed-size field that need not end in a NUL; strnlen stops the read at
  // kChannelNameSize.
  AppendUtf8(out, std::string_view(name, strnlen(name, kChannelNameSize)));
}

void AppendFixed(std::string& out, float value, int decimals) {
  char digits[kValueTextSize];
  BoundedText(digits, sizeof digits).Fixed(value, decimals);
  out += digits;
}

void FigureLine(std::string& out, const char* label, const ChannelStatistics& s, float value) {
  out += label;
  // Without any finite value the stored figure is only its default 0, so "-" is printed in its
  // place.
  if (s.Finite() > 0) {
    AppendFixed(out, value, 2);
  } else {
    out += '-';
  }
  out += '\n';
}

void JsonFloat(std::string& out, const char* key, float value, bool exists) {
  // Starts with a comma, so the caller must already have written an earlier member of the object.
  out += ",\"";
  out += key;
  out += "\":";
  // NaN and infinity are not valid JSON numbers, so they become null, as do the figures of a
  // channel with no finite value.
  if (exists && std::isfinite(value)) {
    AppendFloat(out, value);
  } else {
    out += "null";
  }
}

void JsonInteger(std::string& out, const char* key, int64_t value) {
  out += ",\"";
  out += key;
  out += "\":";
  AppendInteger(out, value);
}

}  // namespace

std::string StatisticsText(const Survey& survey, const SurveyStatistics& statistics,
                           const float powerBreak[3]) {
  std::string out;
  for (int c = 0; c < kChannels; ++c) {
    const ChannelStatistics& s = statistics.channel[c];
    out += "Ch";
    AppendInteger(out, c + 1);
    out += '\t';
    AppendName(out, survey, c);
    out += "\nCount\t\t\t";
    AppendInteger(out, s.Finite());
    out += ", not finite ";
    AppendInteger(out, s.notFinite);
    out += '\n';
    FigureLine(out, "Minimum\t\t\t", s, s.minimum);
    FigureLine(out, "Maximum\t\t\t", s, s.maximum);
    FigureLine(out, "Mean\t\t\t", s, s.mean);
    FigureLine(out, "Median\t\t\t", s, s.median);
    FigureLine(out, "10th percentile\t\t", s, s.percentile10);
    FigureLine(out, "90th percentile\t\t", s, s.percentile90);
    PlotLegendTexts bands;
    PlotLegendTextsFor(c, powerBreak, bands);
    for (int b = 0; b < 4; ++b) {
      out += kBandTitles[b];
      if (s.Finite() > 0) {
        // Percent of the finite values, worked in double: 25 of 200 finite values gives 12.5 %.
        AppendFixed(out, static_cast<float>(100.0 * s.band[b] / s.Finite()), 1);
        out += " %";
      } else {
        out += '-';
      }
      out += " (";
      // The band's legend text for these breaks, from PlotLegendTextsFor, names the value range
      // the percentage covers.
      out += bands.line[b];
      out += ')';
      out += '\n';
    }
    out += '\n';
  }
  return out;
}

std::string StatisticsJson(const Survey& survey, const std::string& file, const SurveyStatistics& statistics,
                           const float powerBreak[3]) {
  std::string out = "{\"file\":";
  std::string utf8;
  AppendUtf8(utf8, file);
  AppendJsonString(out, utf8);
  // Every channel looks at the same clamped store count, so channel 0's records value stands for
  // the whole survey.
  JsonInteger(out, "records", statistics.channel[0].records);
  out += ",\"powerBreaks\":[";
  for (int b = 0; b < 3; ++b) {
    if (b > 0) out += ',';
    // A break that is not finite is written as null to keep the JSON valid.
    if (std::isfinite(powerBreak[b])) {
      AppendFloat(out, powerBreak[b]);
    } else {
      out += "null";
    }
  }
  out += "],\"channels\":[";
  for (int c = 0; c < kChannels; ++c) {
    const ChannelStatistics& s = statistics.channel[c];
    const bool any = s.Finite() > 0;
    out += c > 0 ? ",{" : "{";
    out += "\"channel\":";
    AppendInteger(out, c + 1);
    out += ",\"name\":";
    std::string name;
    AppendName(name, survey, c);
    AppendJsonString(out, name);
    JsonInteger(out, "count", s.Finite());
    JsonInteger(out, "notFinite", s.notFinite);
    JsonFloat(out, "minimum", s.minimum, any);
    JsonFloat(out, "maximum", s.maximum, any);
    JsonFloat(out, "mean", s.mean, any);
    JsonFloat(out, "median", s.median, any);
    JsonFloat(out, "percentile10", s.percentile10, any);
    JsonFloat(out, "percentile90", s.percentile90, any);
    out += ",\"bands\":[";
    for (int b = 0; b < 4; ++b) {
      out += b > 0 ? ",{\"colour\":\"" : "{\"colour\":\"";
      out += kBandNames[b];
      out += '"';
      JsonInteger(out, "records", s.band[b]);
      // The share is a fraction, not a percent: 25 of 200 gives 0.125. For a channel with no
      // finite value, any is false and the share is written as null.
      JsonFloat(out, "share", any ? static_cast<float>(static_cast<double>(s.band[b]) / s.Finite()) : 0.0f,
                any);
      out += '}';
    }
    out += "]}";
  }
  // The newline ends the single line that makes up the JSON output.
  out += "]}\n";
  return out;
}

void ShowStatisticsBox() {
  StatusMessage("%s", text::kShowListingStats);
  // The same breaks drive both the band counts and the legend texts, so each share matches the
  // label beside it.
  const float* breaks = gViews.plotStyle.powerBreak;
  GetShell().ShowMessage(Owner::Frame,
                         ListingStatisticsText(gSurvey) +
                             StatisticsText(gSurvey, ComputeSurveyStatistics(gSurvey, gCal, breaks), breaks),
                         Icon::Information, Buttons::Ok);
}

}  // namespace orvane
