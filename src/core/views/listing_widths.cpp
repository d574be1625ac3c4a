#include "views/listing_widths.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "controller/accessory_modes.h"
#include "data/current_reading.h"
#include "views/listing_rows.h"
#include "views/listing_texts.h"
#include "views/value_format.h"
#include "views/view_state.h"

namespace orvane {
namespace {

constexpr int kCellAir = 3;  // pixels either side of a text: the cell's one-pixel inset and two more
// 595 degrees 59 minutes 59.999 seconds, north and south: each field of each position format
// at its most digits (a magnitude of 32 bits reaches 596 degrees).
constexpr int32_t kWidestPosition = 2'145'599'999;
constexpr int kWidestInputNumber = 255;  // an input number is a byte

// Whether a record carries an input number. The window asks at every paint, so the flags
// are read eight at a time.
bool AnyRecordNamesAnInput() {
  const RecordStore& store = gSurvey.records;
  uint64_t seen = 0;
  int i = 0;
  for (; i + 8 <= store.count; i += 8) {
    uint64_t eight;
    std::memcpy(&eight, store.flags + i, sizeof eight);
    seen |= eight;
  }
  for (; i < store.count; ++i) seen |= store.flags[i];
  return (seen & (0x0101010101010101u * REC_INPUT_NUMBER)) != 0;
}

// The VSX3300 input channel while the controller names an input or a record carries one;
// -1 while no reading shows an input number.
int InputChannelShown() {
  const bool shown = SnapshotCurrent().inputNumber != 0 || AnyRecordNamesAnInput();
  return shown ? gAccessory.vsxInputChannel : -1;
}

char WidestDigit(const ListingTextMeasure& measure) {
  char widest = '0';
  double most = -1;
  for (char digit = '0'; digit <= '9'; ++digit) {
    const char text[2] = {digit, '\0'};
    const double width = measure.TextWidth(text);
    if (width > most) {
      most = width;
      widest = digit;
    }
  }
  return widest;
}

// The widest of a column's texts. Each is measured with all its digits made the font's
// widest digit, which no text of the same form with other digits is wider than.
class Widest {
 public:
  Widest(const ListingTextMeasure& measure, char digit) : measure_(measure), digit_(digit) {}

  void Add(const char* text) {
    char shaped[kValueTextSize];
    std::snprintf(shaped, sizeof shaped, "%s", text);
    for (char* p = shaped; *p; ++p) {
      if (*p >= '0' && *p <= '9') *p = digit_;
    }
    width_ = std::max(width_, measure_.TextWidth(shaped));
  }
  int Pixels() const { return static_cast<int>(std::ceil(width_)); }

 private:
  const ListingTextMeasure& measure_;
  char digit_;
  double width_ = 0;
};

}  // namespace

ListingColumnWidths ListingLeastWidths(const ListingTextMeasure& measure) {
  const char digit = WidestDigit(measure);
  int text[kListingColumns];

  // The footer's next record number is the index text's number alone.
  Widest index(measure, digit);
  char indexText[kListingIndexTextSize];
  for (uint32_t time : {0u, 1u}) {
    ListingIndexText(kStoreCapacity - 1, time, indexText);
    index.Add(indexText);
  }
  text[0] = index.Pixels();

  for (int axis : {kAxisLatitude, kAxisLongitude}) {
    Widest position(measure, digit);
    char value[kValueTextSize];
    for (int32_t v : {kWidestPosition, -kWidestPosition})
      position.Add(FormatLatLong(v, axis, value, sizeof value));
    text[axis] = position.Pixels();  // columns 1 and 2 hold latitude and longitude
  }

  const int inputChannel = InputChannelShown();
  for (int c = 0; c < kChannels; ++c) {
    Widest reading(measure, digit);
    char value[kValueTextSize];
    for (int raw = 0; raw < kCalLookupSize; ++raw) {
      FormatReading(c, static_cast<uint8_t>(raw), value, sizeof value);
      if (c == inputChannel) AppendInputSuffix(kWidestInputNumber, value, sizeof value);
      reading.Add(value);
    }
    text[3 + c] = reading.Pixels();
  }

  ListingColumnWidths widths{};
  const int markSide =
      kListingTagMarkInset + static_cast<int>(std::ceil(measure.TextWidth(text::kTagMark))) + 1;
  for (int k = 0; k < kListingColumns; ++k) {
    const int side = k == 0 ? std::max(kCellAir, markSide) : kCellAir;
    const int title = static_cast<int>(std::ceil(measure.TitleWidth(k)));
    widths.least[k] = std::max(text[k] + 2 * side, title + 2 * kCellAir);
  }
  return widths;
}

void TakeListingWidthInputs(ListingWidthInputs& out) {
  out.format = gViews.format;
  out.inputChannel = InputChannelShown();
  for (int c = 0; c < kChannels; ++c) {
    std::memcpy(out.lookup[c], gCal[c].lookup, sizeof out.lookup[c]);
    std::memcpy(out.title[c], gSurvey.channelName[c], sizeof out.title[c]);
  }
}

// Byte for byte, so that a calibration value that is not a number still compares equal.
bool SameListingWidthInputs(const ListingWidthInputs& a, const ListingWidthInputs& b) {
  return a.format.latLong == b.format.latLong && a.format.sign == b.format.sign &&
         a.format.decimalPlaces == b.format.decimalPlaces && a.inputChannel == b.inputChannel &&
         std::memcmp(a.lookup, b.lookup, sizeof a.lookup) == 0 &&
         std::memcmp(a.title, b.title, sizeof a.title) == 0;
}

}  // namespace orvane
