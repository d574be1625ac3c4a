#pragma once
// The QGIS style of a GeoPackage's records: each point coloured as the Plot colours its dot,
// by one channel's calibrated value (or the best of the four) against the power breaks.
// QGIS applies it by itself: from the GeoPackage's layer_styles table, or from the .qml
// file of the GeoPackage's name beside it.

#include <cstdint>
#include <string>

#include "views/plot_style.h"

namespace orvane {

// The QML document: a rule-based renderer with a rule for each of the Plot's colours, the
// legend's texts as their labels. channel is 0..3 or kPlotChannelBest; title names it in
// the layer's legend (UTF-8).
std::string ArchiveStyleQml(const PlotStyle& style, int32_t channel, const std::string& title);

// The tags' style: each a dark star with its text beside it. Stored in the GeoPackage as the
// tags' default, so that QGIS does not give them the records' style from the file beside.
std::string TagStyleQml();

// The style's file beside the GeoPackage, where QGIS looks for it: the file's name with
// ".qml" for its extension, whatever that is.
std::string ArchiveStylePath(const std::string& archivePath);

}  // namespace orvane
