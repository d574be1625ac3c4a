#pragma once
// The capture journal's bytes. A journal is a row of entries, each
//
//   kind (1 byte), 0 (1 byte), payload length (2 bytes), payload, CRC-32 of all before it (4 bytes)
//
// little-endian, so a power cut mid-write leaves at most one torn entry at the end. The first
// entry names the file as ORVANE's; the others carry the survey as it was recorded:
//
//   'J' journal head   "ORVANE capture journal" and a NUL, format version (2 bytes)
//   'H' recording header, as fields 2 to 7 of a version 1.4 data file (1055 bytes)
//   'N' channel names, 4 x 32 bytes
//   'F' data file name, 260 bytes
//   'T' text tags: their count (2 bytes), then per tag its record index (4) and text (51)
//   'R' one record: its index in the store (4 bytes), then the 18 bytes of a data file record
//
// A journal is written whole (head, then the survey as it stands) and then grows by entries:
// a record per record appended, and the header, names, file name or tags again when they
// change. A later entry of the same kind replaces the earlier one.

#include <cstddef>
#include <cstdint>

#include "data/settings_file.h"
#include "data/survey.h"
#include "files/data_file.h"

namespace orvane {

constexpr uint8_t kJournalHead = 'J';
constexpr uint8_t kJournalHeader = 'H';
constexpr uint8_t kJournalNames = 'N';
constexpr uint8_t kJournalFileName = 'F';
constexpr uint8_t kJournalTags = 'T';
constexpr uint8_t kJournalRecord = 'R';

constexpr char kJournalMagic[] = "ORVANE capture journal";  // with its NUL, 23 bytes

// The payload of each kind of entry.
constexpr std::size_t kHeadSize = sizeof kJournalMagic + 2;
constexpr std::size_t kHeaderSize = kDataHeaderFieldsSize;
constexpr std::size_t kNamesSize = kChannels * kChannelNameSize;
constexpr std::size_t kFileNameSize = kPathSize;
constexpr std::size_t kTagSize = 4 + kTagTextSize;
constexpr std::size_t kRecordSize = 4 + kDataRecordSize;

constexpr std::size_t kJournalFraming = 8;  // kind, 0, length and the CRC
constexpr std::size_t kJournalRecordEntrySize = kJournalFraming + kRecordSize;
constexpr std::size_t kJournalMaxPayload = 2 + kTagCapacity * kTagSize;  // a full tag table
// The survey written whole: head, header, names, file name, tags and a full store.
constexpr std::size_t kJournalWholeMaxSize =
    (kJournalFraming + kHeadSize) + (kJournalFraming + kHeaderSize) + (kJournalFraming + kNamesSize) +
    (kJournalFraming + kFileNameSize) + (kJournalFraming + kJournalMaxPayload) +
    kStoreCapacity * kJournalRecordEntrySize;
// Journals already written hold entries of these sizes.
static_assert(kHeadSize == 25 && kHeaderSize == 1055 && kNamesSize == 128 && kFileNameSize == 260 &&
              kTagSize == 55 && kRecordSize == 22);

// CRC-32 as zip files use it; crc continues a sum over earlier bytes.
uint32_t Crc32(const uint8_t* bytes, std::size_t count, uint32_t crc = 0);

// Each writes one entry from the survey (gSurvey) at out and returns its size.
std::size_t PutJournalHead(uint8_t* out);
std::size_t PutJournalHeader(uint8_t* out);
std::size_t PutJournalNames(uint8_t* out);
std::size_t PutJournalFileName(uint8_t* out);
std::size_t PutJournalTags(uint8_t* out);
std::size_t PutJournalRecord(uint8_t* out, int32_t index);

// Checksums of what the header, name and tag entries carry, to tell when they changed.
uint32_t SumOfHeader();
uint32_t SumOfNames();
uint32_t SumOfFileName();
uint32_t SumOfTags();

// Where an entry's payload fits its kind: the exact size, or for tags a whole table.
bool JournalPayloadFits(uint8_t kind, std::size_t length);

// Checks the head's payload: false for a file that is not an ORVANE journal.
bool IsJournalHead(const uint8_t* payload, std::size_t length);

enum class JournalUse { Check, Take };

// Checks the payload of an entry that follows the head and, with Take, takes it into the
// survey; `records` is the number of record entries before it. False when it is not sound:
// a second head, a record out of its place in the store, a text without its NUL, a tag
// count past 1000.
bool UseJournalEntry(uint8_t kind, const uint8_t* payload, std::size_t length, int32_t records,
                     JournalUse use);

// The time of a record entry's payload.
uint32_t JournalRecordTime(const uint8_t* payload);

}  // namespace orvane
