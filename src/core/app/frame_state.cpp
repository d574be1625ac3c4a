#include "app/frame_state.h"

#include <cstdio>

namespace orvane {

char gDataFileName[kPathSize];
char gChannelName[4][kChannelNameSize];
int32_t gPlotChannel = 0;
int32_t gChartChannel = 0;

// snprintf cuts a longer path to kPathSize - 1 characters and always ends the name with a
// terminator.
void SetDataFileName(const char* path) { std::snprintf(gDataFileName, sizeof gDataFileName, "%s", path); }

bool HasDataFileName() { return gDataFileName[0] != '\0'; }

void ResetChannelNames() {
  for (int c = 0; c < 4; ++c) std::snprintf(gChannelName[c], kChannelNameSize, "Ch %d", c + 1);
}

}  // namespace orvane
