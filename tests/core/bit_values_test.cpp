// The bit values other programs, the data file and the controller share with this one,
// written out as numbers: a constant changed by mistake fails here, not in the field.

#include <gtest/gtest.h>

#include <cstdint>

#include "base/state_word.h"
#include "data/gps_status.h"
#include "data/survey.h"

namespace orvane {
namespace {

// Each entry pairs a constant's name, its compiled value and the number written out by hand; the
// name labels any mismatch.
struct Bit {
  const char* name;
  uint32_t value;
  uint32_t expected;
};

TEST(BitValues, RecordFlagsAreThoseOfTheDataFile) {
  // Only these four record flags are pinned; a bit not listed here is not checked.
  const Bit bits[] = {
      {"REC_GPS_FIX", REC_GPS_FIX, 0x04},
      {"REC_INPUT_NUMBER", REC_INPUT_NUMBER, 0x08},
      {"REC_DATA_FRESH", REC_DATA_FRESH, 0x10},
      {"REC_GPS_DIFF", REC_GPS_DIFF, 0x20},
  };
  for (const Bit& b : bits) EXPECT_EQ(b.value, b.expected) << b.name;
}

// GPS_FIXES is 0x30, two bits wide, so it is a field of the status byte rather than a single flag.
TEST(BitValues, GpsStatusBitsAreThoseTheControllerReports) {
  const Bit bits[] = {
      {"GPS_TOO_FEW_SATELLITES", GPS_TOO_FEW_SATELLITES, 0x01},
      {"GPS_DIFFERENTIAL", GPS_DIFFERENTIAL, 0x04},
      {"GPS_ACQUIRING", GPS_ACQUIRING, 0x08},
      {"GPS_FIXES", GPS_FIXES, 0x30},
  };
  for (const Bit& b : bits) EXPECT_EQ(b.value, b.expected) << b.name;
}

TEST(BitValues, StateBitsAreDistinctAndInTheirPlaces) {
  // Distinctness follows from pinning each constant to its own single-bit value; 0x0010 is not
  // among them.
  const Bit bits[] = {
      {"STATE_CHANGED", STATE_CHANGED, 0x0001},
      {"STATE_SHOW_PATH", STATE_SHOW_PATH, 0x0002},
      {"STATE_RECORDING", STATE_RECORDING, 0x0004},
      {"STATE_AUTOSAVE", STATE_AUTOSAVE, 0x0008},
      {"STATE_LOAD_STORED_DATA", STATE_LOAD_STORED_DATA, 0x0020},
      {"STATE_CHECK_STORED_DATA", STATE_CHECK_STORED_DATA, 0x0040},
      {"STATE_PLOT_CURRENT_POSITION", STATE_PLOT_CURRENT_POSITION, 0x0080},
      {"STATE_VSX_MODE", STATE_VSX_MODE, 0x0100},
      {"STATE_VSX_INCREMENT", STATE_VSX_INCREMENT, 0x0200},
      {"STATE_AR3000A_MODE", STATE_AR3000A_MODE, 0x0400},
      {"STATE_GPS_DIFF_MODE", STATE_GPS_DIFF_MODE, 0x0800},
      {"STATE_AVERAGING", STATE_AVERAGING, 0x1000},
      {"STATE_DISTANCE_INTERVAL", STATE_DISTANCE_INTERVAL, 0x2000},
      {"STATE_PLOT_SUSPENDED", STATE_PLOT_SUSPENDED, 0x4000},
  };
  for (const Bit& b : bits) EXPECT_EQ(b.value, b.expected) << b.name;
}

}  // namespace
}  // namespace orvane
