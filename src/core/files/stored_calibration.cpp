/*
 * Compares the calibration file names and the input channel held in gSurvey's recording header
 * with the current settings, in two directions. CheckStoredCalibration updates the header from the
 * settings, asking through AskFrame, and reports whether it changed. LoadStoredCalibration goes
 * the other way, loading a header's stored calibration file into the settings and calibration
 * tables when the user agrees. Each does nothing unless its state flag is set.
 */
#include "files/stored_calibration.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/regular_file.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "controller/accessory_modes.h"
#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "files/cal_file.h"
#include "files/file_messages.h"
#include "files/files_texts.h"

namespace orvane {
namespace {

// snprintf cuts a longer name to kPathSize - 1 characters and ends it with a NUL, so the field
// stays readable as a string.
void StoreName(char* field, const std::string& name) { std::snprintf(field, kPathSize, "%s", name.c_str()); }

}  // namespace

std::string CurrentCalFileName(int channel) {
  return ReadSettingText(keys::kCalibration, keys::kChannelFileName[channel], kDefaultCalibrationName,
                         kPathSize);
}

bool CheckStoredCalibration() {
  if (!TestState(STATE_CHECK_STORED_DATA)) return false;
  bool changed = false;
  for (int channel = 0; channel < kCalChannels; ++channel) {
    const std::string current = CurrentCalFileName(channel);
    char* stored = gSurvey.header.calFile[channel];
    // Compares up to the stored field's NUL.
    if (current == stored) continue;
    if (stored[0] == '\0') {
      StoreName(stored, current);
      changed = true;
      continue;
    }
    const std::string question =
        MessageText(text::kCalNameMismatch[channel], DisplayFileName(current).c_str(),
                    DisplayFileName(stored).c_str()) +
        text::kUpdateDataFile;
    if (AskFrame(question)) {
      StoreName(stored, current);
      changed = true;
    }
  }
  // The channel question is asked separately, and the function returns true if either a name or
  // the channel changed; channels are shown one-based, so channel 0 appears as 1.
  if (gAccessory.vsxInputChannel == gSurvey.header.inputChannel) return changed;
  const std::string question = MessageText(text::kInputChannelMismatch, gAccessory.vsxInputChannel + 1,
                                           gSurvey.header.inputChannel + 1) +
                               text::kUpdateDataFile;
  if (!AskFrame(question)) return changed;
  gSurvey.header.inputChannel = static_cast<int16_t>(gAccessory.vsxInputChannel);
  return true;
}

void LoadStoredCalibration() {
  if (!TestState(STATE_LOAD_STORED_DATA)) return;
  for (int channel = 0; channel < kCalChannels; ++channel) {
    const char* stored = gSurvey.header.calFile[channel];
    if (CurrentCalFileName(channel) == stored) continue;
    const std::string shown = DisplayFileName(stored);
    // Opened only to check that the file exists and can be read; it is closed straight away, and
    // LoadCalFile reads it by name.
    FILE* file = OpenForRead(stored, "stored calibration file");
    if (!file) {
      ShowFileError(MessageText(text::kStoredCalMissing, shown.c_str(), channel + 1));
      continue;
    }
    std::fclose(file);
    if (!AskFrame(MessageText(text::kLoadStoredCal, shown.c_str(), channel + 1))) continue;
    // The setting is written first so that CurrentCalFileName names the loaded file from then on;
    // LoadCalFile and then BuildCalLookup run for that channel, in that order.
    WriteSetting(keys::kCalibration, keys::kChannelFileName[channel], stored);
    LoadCalFile(stored, channel);
    BuildCalLookup(channel);
  }
}

}  // namespace orvane
