#include "files/data_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/atomic_file.h"
#include "base/busy.h"
#include "base/shell.h"
#include "base/status_line.h"
#include "controller/accessory_modes.h"
#include "data/record_store.h"
#include "data/survey.h"
#include "data/text_tags.h"
#include "files/byte_order.h"
#include "files/file_messages.h"
#include "files/files_texts.h"

namespace orvane {
namespace {

constexpr int kVersions = 5;  // 1.0 .. 1.4
constexpr int kCurrentVersion = 4;
constexpr int kCalNameSize = kPathSize;
constexpr const char* kDataFileNoun = "data file";

// The whole file lives here while it is built or parsed: one write, one read.
uint8_t gImage[kDataFileMaxSize];

class ImageWriter {
 public:
  explicit ImageWriter(uint8_t* image) : at_(image) {}
  void U32(uint32_t v) {
    PutLe32(at_, v);
    at_ += 4;
  }
  void Text(const char* text, std::size_t field) {
    PutTextField(at_, text, field);
    at_ += field;
  }
  uint8_t* At() const { return at_; }
  void Skip(std::size_t n) { at_ += n; }

 private:
  uint8_t* at_;
};

// Hands out the file's bytes in order and refuses to go past its end.
class ImageReader {
 public:
  ImageReader(const uint8_t* image, std::size_t size) : at_(image), end_(image + size) {}
  const uint8_t* Take(std::size_t n) {
    if (static_cast<std::size_t>(end_ - at_) < n) return nullptr;
    const uint8_t* field = at_;
    at_ += n;
    return field;
  }
  std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }

 private:
  const uint8_t* at_;
  const uint8_t* end_;
};

void CopyText(char* to, const uint8_t* field, std::size_t size) {
  const std::size_t length = strnlen(reinterpret_cast<const char*>(field), size - 1);
  std::memcpy(to, field, length);
  std::memset(to + length, 0, size - length);
}

void PutRecords(uint8_t* __restrict out, int32_t count) {
  for (int32_t i = 0; i < count; ++i, out += kDataRecordSize) PutDataRecord(out, i);
}

std::size_t BuildImage() {
  ImageWriter out(gImage);
  out.Text(text::kDataFileHeader[kCurrentVersion], kDataHeaderSize);
  out.Skip(PutDataHeaderFields(out.At()));
  for (const auto& name : gSurvey.channelName) out.Text(name, kChannelNameSize);

  const int32_t records = std::clamp(gSurvey.records.count, 0, kStoreCapacity);
  out.U32(static_cast<uint32_t>(records));
  PutRecords(out.At(), records);
  out.Skip(static_cast<std::size_t>(records) * kDataRecordSize);

  const int32_t tags = std::clamp(static_cast<int32_t>(gSurvey.tags.count), 0, kTagCapacity);
  out.U32(static_cast<uint32_t>(tags));
  for (int32_t p = 0; p < tags; ++p) {
    out.U32(static_cast<uint32_t>(gSurvey.tags.recordIndex[p]));
    out.Text(gSurvey.tags.text[p], kTagTextSize);
  }
  out.Text(text::kDataFileTrailer, kDataTrailerSize);
  return static_cast<std::size_t>(out.At() - gImage);
}

// Where each part of a recognised file lies, and the values taken for absent fields.
struct DataFileImage {
  int version = -1;  // 0..4 for 1.0..1.4
  uint32_t startTime = 0;
  int32_t intervalSeconds = 5;
  int32_t intervalMeters = 500;
  uint8_t distanceMode = 0;
  bool hasInputChannel = false;
  int16_t inputChannel = 0;
  const uint8_t* calNames = nullptr;
  const uint8_t* channelNames = nullptr;  // 1.4 only
  int32_t recordCount = 0;
  int recordSize = 0;
  const uint8_t* records = nullptr;
  bool cutShort = false;  // 1.0 and 1.1: the file ended before the records it announced
  bool hasTags = false;   // 1.2 and later
  int32_t tagCount = 0;
  const uint8_t* tags = nullptr;
};

// Damaged: a 1.2 to 1.4 file that ends inside its records or tags, or whose trailer is
// wrong; the image then describes the whole records and tags before the damage.
enum class ParseResult { Ok, IncorrectFormat, Corrupted, Damaged };

// The version of the kDataHeaderSize bytes of a header line, or -1.
int HeaderVersion(const uint8_t* header) {
  for (int v = 0; v < kVersions; ++v) {
    if (std::memcmp(header, text::kDataFileHeader[v], kDataHeaderSize) == 0) return v;
  }
  return -1;
}

ParseResult ParseImage(const uint8_t* image, std::size_t size, DataFileImage& file) {
  if (size < static_cast<std::size_t>(kDataHeaderSize)) return ParseResult::IncorrectFormat;
  file.version = HeaderVersion(image);
  if (file.version < 0) return ParseResult::IncorrectFormat;

  ImageReader in(image + kDataHeaderSize, size - kDataHeaderSize);
  const uint8_t* field = in.Take(4);
  if (!field) return ParseResult::Corrupted;
  file.startTime = GetLe32(field);
  if (file.version >= 1) {
    if (!(field = in.Take(4))) return ParseResult::Corrupted;
    file.intervalSeconds = GetLe32Signed(field);
  }
  if (file.version >= 2) {
    if (!(field = in.Take(5))) return ParseResult::Corrupted;
    file.intervalMeters = GetLe32Signed(field);
    file.distanceMode = field[4];
  }
  if (file.version >= 1) {
    if (!(field = in.Take(2))) return ParseResult::Corrupted;
    file.hasInputChannel = true;
    file.inputChannel = GetLe16Signed(field);
  }
  if (!(file.calNames = in.Take(4 * kCalNameSize))) return ParseResult::Corrupted;
  for (int c = 0; c < 4; ++c) {
    if (!HasNul(file.calNames + c * kCalNameSize, kCalNameSize)) return ParseResult::Corrupted;
  }
  if (file.version >= 4) {
    if (!(file.channelNames = in.Take(4 * kChannelNameSize))) return ParseResult::Corrupted;
    for (int c = 0; c < 4; ++c) {
      if (!HasNul(file.channelNames + c * kChannelNameSize, kChannelNameSize)) return ParseResult::Corrupted;
    }
  }

  if (!(field = in.Take(4))) return ParseResult::Corrupted;
  file.recordCount = GetLe32Signed(field);
  file.recordSize = file.version >= 3 ? kDataRecordSize : kDataShortRecordSize;
  if (file.version < 2) {
    // 1.0 and 1.1 end after the last record, with no trailer to tell a damaged end from a
    // whole one: the whole records there are kept, at most a full store of them.
    if (file.recordCount < 0) return ParseResult::Corrupted;
    file.recordCount = std::min(file.recordCount, kStoreCapacity);
    const auto whole = static_cast<int32_t>(in.Left() / static_cast<std::size_t>(file.recordSize));
    file.cutShort = whole < file.recordCount;
    file.recordCount = std::min(file.recordCount, whole);
    file.records = in.Take(static_cast<std::size_t>(file.recordCount) * file.recordSize);
    return ParseResult::Ok;
  }
  if (file.recordCount < 0 || file.recordCount > kStoreCapacity) return ParseResult::Corrupted;
  // From here on the damage of a file cut short or with a wrong trailer lies after whole
  // records: what is whole is described, and the result says it is damaged.
  const auto wholeRecords = static_cast<int32_t>(in.Left() / static_cast<std::size_t>(file.recordSize));
  const bool recordsCut = wholeRecords < file.recordCount;
  file.recordCount = std::min(file.recordCount, wholeRecords);
  file.records = in.Take(static_cast<std::size_t>(file.recordCount) * file.recordSize);
  file.hasTags = true;  // a file cut inside its records has none left
  if (recordsCut) return ParseResult::Damaged;

  if (!(field = in.Take(4))) return ParseResult::Damaged;
  file.tagCount = GetLe32Signed(field);
  if (file.tagCount < 0 || file.tagCount > kTagCapacity) return ParseResult::Corrupted;
  const auto wholeTags = static_cast<int32_t>(in.Left() / kDataTagSize);
  const bool tagsCut = wholeTags < file.tagCount;
  file.tagCount = std::min(file.tagCount, wholeTags);
  file.tags = in.Take(static_cast<std::size_t>(file.tagCount) * kDataTagSize);
  for (int32_t p = 0; p < file.tagCount; ++p) {
    const uint8_t* tag = file.tags + p * kDataTagSize;
    const int32_t index = GetLe32Signed(tag);
    if (index < 0 || index >= file.recordCount || !HasNul(tag + 4, kTagTextSize)) {
      return ParseResult::Corrupted;
    }
  }
  if (tagsCut) return ParseResult::Damaged;
  if (!(field = in.Take(kDataTrailerSize))) return ParseResult::Damaged;
  if (std::memcmp(field, text::kDataFileTrailer, kDataTrailerSize) != 0) return ParseResult::Damaged;
  return ParseResult::Ok;
}

template <int kSize>
void TakeRecord(const uint8_t* record, int32_t i) {
  gSurvey.records.flags[i] = record[0];
  gSurvey.records.inputNumber[i] = record[1];
  for (int c = 0; c < kChannels; ++c) gSurvey.records.reading[c][i] = record[2 + c];
  gSurvey.records.latitude[i] = GetLe32Signed(record + 6);
  gSurvey.records.longitude[i] = GetLe32Signed(record + 10);
  gSurvey.records.time[i] = kSize == kDataRecordSize ? GetLe32(record + 14) : 0;
}

// One byte field of eight records in a row, as the eight bytes the store's array holds.
template <int kSize>
uint64_t ByteColumn(const uint8_t* field) {
  uint64_t v = 0;
  for (int k = 0; k < 8; ++k) v |= uint64_t{field[k * kSize]} << (8 * k);
  return v;
}

// Eight records at a time, so that each byte array of the store takes one wide store per
// eight records instead of eight narrow ones; a full store then opens in a few times the
// time of a plain read of its bytes.
template <int kSize>
void TakeRecords(const uint8_t* __restrict records, int32_t count) {
  int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const uint8_t* block = records + i * kSize;
    PutLe64(&gSurvey.records.flags[i], ByteColumn<kSize>(block));
    PutLe64(&gSurvey.records.inputNumber[i], ByteColumn<kSize>(block + 1));
    for (int c = 0; c < kChannels; ++c)
      PutLe64(&gSurvey.records.reading[c][i], ByteColumn<kSize>(block + 2 + c));
    for (int k = 0; k < 8; ++k) {
      const uint8_t* record = block + k * kSize;
      gSurvey.records.latitude[i + k] = GetLe32Signed(record + 6);
      gSurvey.records.longitude[i + k] = GetLe32Signed(record + 10);
      gSurvey.records.time[i + k] = kSize == kDataRecordSize ? GetLe32(record + 14) : 0;
    }
  }
  for (; i < count; ++i) TakeRecord<kSize>(records + i * kSize, i);
}

void TakeImage(const DataFileImage& file) {
  gSurvey.header.startTime = file.startTime;
  gSurvey.header.intervalSeconds = file.intervalSeconds;
  gSurvey.header.intervalMeters = file.intervalMeters;
  gSurvey.header.distanceMode = file.distanceMode;
  gSurvey.header.inputChannel =
      file.hasInputChannel ? file.inputChannel : static_cast<int16_t>(gAccessory.vsxInputChannel);
  for (int c = 0; c < 4; ++c)
    CopyText(gSurvey.header.calFile[c], file.calNames + c * kCalNameSize, kCalNameSize);
  if (file.channelNames) {
    for (int c = 0; c < 4; ++c) {
      CopyText(gSurvey.channelName[c], file.channelNames + c * kChannelNameSize, kChannelNameSize);
    }
  }

  if (file.recordSize == kDataRecordSize) {
    TakeRecords<kDataRecordSize>(file.records, file.recordCount);
  } else {
    TakeRecords<kDataShortRecordSize>(file.records, file.recordCount);
  }
  gSurvey.records.count = file.recordCount;

  // Tags kept from before the read may name records the file does not have.
  if (!file.hasTags) {
    DropTagsPastRecords();
    return;
  }
  for (int32_t p = 0; p < file.tagCount; ++p) {
    const uint8_t* tag = file.tags + p * kDataTagSize;
    gSurvey.tags.recordIndex[p] = GetLe32Signed(tag);
    std::memcpy(gSurvey.tags.text[p], tag + 4, kTagTextSize);  // its NUL was found in ParseImage
  }
  gSurvey.tags.count = static_cast<int16_t>(file.tagCount);
}

}  // namespace

std::size_t PutDataHeaderFields(uint8_t* out) {
  const RecordingHeader& header = gSurvey.header;
  PutLe32(out, header.startTime);
  PutLe32(out + 4, static_cast<uint32_t>(header.intervalSeconds));
  PutLe32(out + 8, static_cast<uint32_t>(header.intervalMeters));
  out[12] = header.distanceMode;
  PutLe16(out + 13, static_cast<uint16_t>(header.inputChannel));
  for (int c = 0; c < kChannels; ++c)
    PutTextField(out + 15 + c * kCalNameSize, header.calFile[c], kCalNameSize);
  return kDataHeaderFieldsSize;
}

// Three wide stores (bytes 0-7, 8-15, 16-17) rather than nine narrow ones: a full store
// then saves in a few times the time of a plain write of its bytes.
void PutDataRecord(uint8_t* __restrict out, int32_t i) {
  const uint32_t latitude = static_cast<uint32_t>(gSurvey.records.latitude[i]);
  const uint32_t longitude = static_cast<uint32_t>(gSurvey.records.longitude[i]);
  const uint32_t time = gSurvey.records.time[i];
  PutLe64(out, uint64_t{gSurvey.records.flags[i]} | uint64_t{gSurvey.records.inputNumber[i]} << 8 |
                   uint64_t{gSurvey.records.reading[0][i]} << 16 |
                   uint64_t{gSurvey.records.reading[1][i]} << 24 |
                   uint64_t{gSurvey.records.reading[2][i]} << 32 |
                   uint64_t{gSurvey.records.reading[3][i]} << 40 | uint64_t{latitude} << 48);
  PutLe64(out + 8, latitude >> 16 | uint64_t{longitude} << 16 | uint64_t{time} << 48);
  PutLe16(out + 16, static_cast<uint16_t>(time >> 16));
}

void TakeDataRecord(const uint8_t* record, int32_t i) { TakeRecord<kDataRecordSize>(record, i); }

int DataFileVersion(const char* path) {
  uint8_t header[kDataHeaderSize];
  std::size_t size = 0;
  const FileRead read = ReadFileStart(path, kDataFileNoun, header, sizeof header, size, FileKind::Any);
  return read.ok() && size == sizeof header ? HeaderVersion(header) : -1;
}

bool WriteDataFile(const char* path) {
  AtomicFile out;
  if (!BeginReplaceFile(out, path)) {
    ShowFileError(text::kDataNotSavedOpen);
    return false;
  }
  BusyGuard busy;
  StatusMessage(text::kDataOpening, DisplayFileName(path).c_str());
  const std::size_t size = BuildImage();
  if (!FinishReplaceFile(out, gImage, size)) {
    ShowFileError(text::kDataNotSavedWrite);
    return false;
  }
  StatusMessage(text::kDataWritten, DisplayFileName(path).c_str());
  return true;
}

DataFileResult ReadDataFile(const char* path, DamagedFile damaged) {
  DataFileResult read;
  std::size_t size = 0;
  // Nothing after the largest possible file is ever part of it, so that much is read.
  read.file = ReadFileStart(path, kDataFileNoun, gImage, sizeof gImage, size, FileKind::Any);
  if (!read.file.ok()) return read;

  DataFileImage file;
  ParseResult result = ParseImage(gImage, size, file);
  read.version = file.version;
  // Nothing is left to read of a file damaged before its first whole record.
  if (result == ParseResult::Damaged && file.recordCount == 0) result = ParseResult::Corrupted;
  read.wholeRecords = result == ParseResult::Corrupted ? 0 : file.recordCount;
  if (result == ParseResult::IncorrectFormat) return read;
  const bool refused = result == ParseResult::Damaged && damaged != DamagedFile::ReadWholeRecords;
  if (result == ParseResult::Corrupted || refused) {
    for (auto& name : gSurvey.header.calFile) name[0] = '\0';
    EmptySurvey();
    const bool report = result == ParseResult::Damaged && damaged == DamagedFile::Report;
    read.outcome = report ? DataFileRead::Damaged : DataFileRead::Corrupted;
    return read;
  }

  TakeImage(file);
  if (file.hasInputChannel) read.inputChannel = file.inputChannel;
  read.outcome = result == ParseResult::Damaged ? DataFileRead::Salvaged
                 : file.cutShort                ? DataFileRead::CutShort
                                                : DataFileRead::Read;
  return read;
}

}  // namespace orvane
