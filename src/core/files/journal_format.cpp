/*
 * Encodes and decodes the capture journal's entries against the global survey gSurvey. The
 * PutJournal functions write a payload at out + 4 and pass it to Frame, which adds the kind, a
 * zero byte, the length and a CRC-32. Crc32 computes that CRC from a table built at compile time.
 * The SumOf functions either rebuild an entry with those writers or hash the tag table, so a
 * change can be detected. On reading, JournalPayloadFits checks a framed length, IsJournalHead
 * checks the first entry, and UseJournalEntry checks each later payload and, with Take, copies it
 * into gSurvey; record entries must arrive in store order.
 */
#include "files/journal_format.h"

#include <array>
#include <cstring>

#include "data/survey.h"
#include "files/byte_order.h"
#include "files/data_file.h"

namespace orvane {
namespace {

constexpr uint16_t kJournalVersion = 1;

// Each of the 256 entries is the CRC remainder of its byte value after eight one-bit shift steps,
// so Crc32 can consume a whole byte per lookup.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// Payload offsets: the time at 0, the two intervals at 4 and 8, the distance mode at 12, the input
// channel at 13 and the calibration file names from 15; the caller has already checked that those
// names end in a NUL.
void TakeHeader(const uint8_t* payload) {
  RecordingHeader& header = gSurvey.header;
  header.startTime = GetLe32(payload);
  header.intervalSeconds = GetLe32Signed(payload + 4);
  header.intervalMeters = GetLe32Signed(payload + 8);
  header.distanceMode = payload[12];
  header.inputChannel = GetLe16Signed(payload + 13);
  std::memcpy(header.calFile, payload + 15, sizeof header.calFile);
}

// Whether each tag names a record is known only once every record is in.
void TakeTags(const uint8_t* payload, uint16_t count) {
  // Each tag takes kTagSize bytes after the 2-byte count: its record index, then kTagTextSize
  // bytes of text.
  for (int p = 0; p < count; ++p) {
    const uint8_t* tag = payload + 2 + p * kTagSize;
    gSurvey.tags.recordIndex[p] = GetLe32Signed(tag);
    std::memcpy(gSurvey.tags.text[p], tag + 4, kTagTextSize);
  }
  // The count is set only after the rows are copied; the caller has already capped it at
  // kTagCapacity.
  gSurvey.tags.count = static_cast<int16_t>(count);
}

// Frames the payload already written at out + 4 and returns the entry's size.
std::size_t Frame(uint8_t* out, uint8_t kind, std::size_t length) {
  // The CRC covers the kind, the zero byte, the length and the payload: for a record entry of
  // length 22 it is taken over 26 bytes, stored at out + 26, and 30 is returned.
  out[0] = kind;
  out[1] = 0;
  PutLe16(out + 2, static_cast<uint16_t>(length));
  PutLe32(out + 4 + length, Crc32(out, 4 + length));
  return kJournalFraming + length;
}

int16_t TagCount() {
  // Clamps the count into 0..kTagCapacity, so a negative count writes an empty table and an
  // oversized one writes only the first kTagCapacity tags.
  return gSurvey.tags.count < 0 ? 0 : gSurvey.tags.count > kTagCapacity ? kTagCapacity : gSurvey.tags.count;
}

}  // namespace

uint32_t Crc32(const uint8_t* bytes, std::size_t count, uint32_t crc) {
  // The sum is inverted on entry and exit, so passing an earlier result as crc continues it:
  // Crc32(b, n, Crc32(a, m)) equals the CRC of a followed by b.
  uint32_t c = ~crc;
  for (std::size_t i = 0; i < count; ++i) c = kCrcTable[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return ~c;
}

std::size_t PutJournalHead(uint8_t* out) {
  // Payload: the magic with its NUL (23 bytes), then the version, 25 bytes in all.
  std::memcpy(out + 4, kJournalMagic, sizeof kJournalMagic);
  PutLe16(out + 4 + sizeof kJournalMagic, kJournalVersion);
  return Frame(out, kJournalHead, kHeadSize);
}

std::size_t PutJournalHeader(uint8_t* out) {
  PutDataHeaderFields(out + 4);
  return Frame(out, kJournalHeader, kHeaderSize);
}

std::size_t PutJournalNames(uint8_t* out) {
  for (int c = 0; c < kChannels; ++c) {
    PutTextField(out + 4 + c * kChannelNameSize, gSurvey.channelName[c], kChannelNameSize);
  }
  return Frame(out, kJournalNames, kNamesSize);
}

std::size_t PutJournalFileName(uint8_t* out) {
  PutTextField(out + 4, gSurvey.dataFileName, kFileNameSize);
  return Frame(out, kJournalFileName, kFileNameSize);
}

std::size_t PutJournalTags(uint8_t* out) {
  const int16_t count = TagCount();
  // Only the clamped count is written, so the payload is 2 + count * kTagSize long; three tags
  // give 167 bytes and a 175-byte entry.
  PutLe16(out + 4, static_cast<uint16_t>(count));
  for (int p = 0; p < count; ++p) {
    uint8_t* tag = out + 6 + p * kTagSize;
    PutLe32(tag, static_cast<uint32_t>(gSurvey.tags.recordIndex[p]));
    PutTextField(tag + 4, gSurvey.tags.text[p], kTagTextSize);
  }
  return Frame(out, kJournalTags, 2 + count * kTagSize);
}

std::size_t PutJournalRecord(uint8_t* out, int32_t index) {
  // The store index goes first so that a reader can check the record lands at the next free place
  // in the store.
  PutLe32(out + 4, static_cast<uint32_t>(index));
  PutDataRecord(out + 8, index);
  return Frame(out, kJournalRecord, kRecordSize);
}

// The entry's own CRC: a CRC taken over an entry with its CRC would be the same for all.
uint32_t SumOfHeader() {
  uint8_t entry[kJournalFraming + kHeaderSize];
  // Builds the entry in a local buffer and reads back its last four bytes, the CRC that Frame
  // wrote.
  return GetLe32(entry + PutJournalHeader(entry) - 4);
}

uint32_t SumOfNames() {
  uint8_t entry[kJournalFraming + kNamesSize];
  return GetLe32(entry + PutJournalNames(entry) - 4);
}

uint32_t SumOfFileName() {
  uint8_t entry[kJournalFraming + kFileNameSize];
  return GetLe32(entry + PutJournalFileName(entry) - 4);
}

// Over the table as it stands in memory: a change after a text's NUL counts too, which
// costs only a needless entry.
uint32_t SumOfTags() {
  const int16_t count = TagCount();
  // The count is hashed in memory byte order, not as the journal stores it, so this sum is not the
  // CRC of a tags entry; including the count means dropping trailing tags changes the sum.
  uint32_t sum = Crc32(reinterpret_cast<const uint8_t*>(&count), sizeof count);
  sum = Crc32(reinterpret_cast<const uint8_t*>(gSurvey.tags.recordIndex), count * sizeof(int32_t), sum);
  return Crc32(reinterpret_cast<const uint8_t*>(gSurvey.tags.text), count * sizeof gSurvey.tags.text[0], sum);
}

bool JournalPayloadFits(uint8_t kind, std::size_t length) {
  switch (kind) {
    case kJournalHead:
      return length == kHeadSize;
    case kJournalHeader:
      return length == kHeaderSize;
    case kJournalNames:
      return length == kNamesSize;
    case kJournalFileName:
      return length == kFileNameSize;
    case kJournalTags:
      // Tags: a 2-byte count plus whole rows, at most a full table; the count itself is matched
      // against the length in UseJournalEntry.
      return length >= 2 && (length - 2) % kTagSize == 0 && length <= kJournalMaxPayload;
    case kJournalRecord:
      return length == kRecordSize;
    default:
      return false;
  }
}

bool IsJournalHead(const uint8_t* payload, std::size_t length) {
  // A journal of any other version is refused, not read.
  return length == kHeadSize && std::memcmp(payload, kJournalMagic, sizeof kJournalMagic) == 0 &&
         GetLe<uint16_t>(payload + sizeof kJournalMagic) == kJournalVersion;
}

bool UseJournalEntry(uint8_t kind, const uint8_t* payload, std::size_t length, int32_t records,
                     JournalUse use) {
  // With Check every test still runs but nothing is written to gSurvey.
  const bool take = use == JournalUse::Take;
  switch (kind) {
    case kJournalHeader: {
      for (int c = 0; c < kChannels; ++c) {
        if (!HasNul(payload + 15 + c * kPathSize, kPathSize)) return false;
      }
      if (take) TakeHeader(payload);
      return true;
    }
    case kJournalNames:
      for (int c = 0; c < kChannels; ++c) {
        if (!HasNul(payload + c * kChannelNameSize, kChannelNameSize)) return false;
      }
      if (take) std::memcpy(gSurvey.channelName, payload, kNamesSize);
      return true;
    case kJournalFileName:
      if (!HasNul(payload, kFileNameSize)) return false;
      if (take) std::memcpy(gSurvey.dataFileName, payload, kFileNameSize);
      return true;
    case kJournalTags: {
      const uint16_t count = GetLe<uint16_t>(payload);
      // The count read from the payload must match the length exactly: 3 tags need 167 bytes.
      if (count > kTagCapacity || length != 2 + count * kTagSize) return false;
      for (int p = 0; p < count; ++p) {
        if (!HasNul(payload + 2 + p * kTagSize + 4, kTagTextSize)) return false;
      }
      if (take) TakeTags(payload, count);
      return true;
    }
    case kJournalRecord: {
      const int32_t index = GetLe32Signed(payload);
      // Records must come in store order: after five record entries, only index 5 is accepted.
      if (index != records || index >= kStoreCapacity) return false;
      if (take) {
        TakeDataRecord(payload + 4, index);
        // The store's count grows with each record taken, so afterwards it equals records + 1.
        gSurvey.records.count = index + 1;
      }
      return true;
    }
    // A head entry, or any unknown kind, lands here and is refused.
    default:
      return false;
  }
}

// Skips the 4-byte store index, then reads 4 bytes at 14 into the 18-byte data record, its last
// four.
uint32_t JournalRecordTime(const uint8_t* payload) { return GetLe32(payload + 4 + 14); }

}  // namespace orvane
