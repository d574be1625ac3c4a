#pragma once
// Keeping a data file and the calibration files in step: the calibration file names and
// the VSX3300 input channel recorded in the recording header against the current ones.

#include <string>

namespace orvane {

// The channel's calibration file as the settings name it, compared with the names a data
// file holds. Where the key is absent it is the bare default name, as data files have
// always recorded it.
std::string CurrentCalFileName(int channel);

// Before every save, with "Check stored data" on: an empty stored name takes the current
// one silently; a different one, and a different input channel, are updated when the
// user agrees. True when the recording header changed.
bool CheckStoredCalibration();

// After every successful read, with "Load stored data" on: for each channel whose stored
// calibration file differs from the current one, offers to load it (and make it current).
void LoadStoredCalibration();

}  // namespace orvane
