/*
 * Holds the single survey instance and the routines that name its data file, empty or reset it,
 * and give the channels their default names.
 */
#include "data/survey.h"

#include <cstdio>

namespace orvane {

Survey gSurvey;

void SetDataFileName(const char* path) {
  // snprintf with %s cuts the path to fit the field and always terminates it.
  std::snprintf(gSurvey.dataFileName, sizeof gSurvey.dataFileName, "%s", path);
}

bool HasDataFileName() { return gSurvey.dataFileName[0] != '\0'; }

void EmptySurvey() {
  gSurvey.records.count = 0;
  gSurvey.tags.count = 0;
  gSurvey.header.startTime = 0;
}

void ResetSurvey() {
  EmptySurvey();
  gSurvey.header = RecordingHeader{};
  for (char* name : gSurvey.channelName) name[0] = '\0';
  SetDataFileName("");
}

void ResetChannelNames() {
  for (int c = 0; c < kChannels; ++c) std::snprintf(gSurvey.channelName[c], kChannelNameSize, "Ch %d", c + 1);
}

}  // namespace orvane
