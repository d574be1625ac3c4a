#pragma once
// Survey state the frame owns: the data file name, the channel names and the channels
// the Plot and the Chart show.

#include <cstdint>

#include "data/settings_file.h"

namespace orvane {

constexpr int kChannelNameSize = 32;  // at most 31 characters

extern char gDataFileName[kPathSize];  // empty when no data file is attached
extern char gChannelName[4][kChannelNameSize];
extern int32_t gPlotChannel;   // 0-based: 0..3 a channel, 4 all, 5 best
extern int32_t gChartChannel;  // 0-based

void SetDataFileName(const char* path);  // cut to 259 characters
bool HasDataFileName();
void ResetChannelNames();  // "Ch 1" .. "Ch 4"

}  // namespace orvane
