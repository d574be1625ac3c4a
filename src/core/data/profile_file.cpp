/*
 * Reads and rewrites INI-style settings files as plain text. Each call reads the whole file,
 * SplitLines records every line's kind, name and value offsets into that text, and FindKey locates
 * a key or the place a new one goes. Reads copy the value out of the text. Writes splice the new
 * value or line into an otherwise unchanged copy and hand it to ReplaceFileWhole, all under one
 * lock so that writers in the process take turns.
 */
#include "data/profile_file.h"

#include <climits>
#include <cstdio>
#include <mutex>
#include <string_view>
#include <vector>

#include "base/atomic_file.h"
#include "base/regular_file.h"

namespace orvane {
namespace {

constexpr std::size_t kNone = std::string::npos;

enum class LineKind { Other, Section, Key };

// One line of the file, as places in its text.
struct ProfileLine {
  LineKind kind = LineKind::Other;
  std::size_t next = 0;        // start of the next line
  std::string_view name;       // section or key name, without surrounding blanks
  // Offsets index the whole file text, not the line, so a write can splice at them directly.
  std::size_t valueBegin = 0;  // key lines: the value, without surrounding blanks
  std::size_t valueEnd = 0;
};

// Where a key is, or where it goes.
struct KeyPlace {
  std::size_t keyLine = kNone;      // first key line of that name in a section of that name
  std::size_t sectionLine = kNone;  // header of the first section of that name
  std::size_t insertAfter = kNone;  // that section's last key line, else its header
};

// Writers in one process take turns, so two settings written at once both survive.
std::mutex gProfileWriteLock;

// Carriage return counts as blank, so lines ending in CR LF trim like those ending in LF.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only ASCII letters fold; every other byte must match exactly.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

void ClassifyLine(const std::string& text, std::size_t begin, std::size_t end, ProfileLine& line) {
  std::string_view body = Trim(std::string_view(text).substr(begin, end - begin));
  // Empty lines, comments and anything unrecognised stay Other: they are kept but never matched.
  if (body.empty() || body.front() == ';') return;
  if (body.front() == '[') {
    std::size_t close = body.find(']');
    // A '[' without ']' is not a header, so the section in force stays the one before it.
    if (close == std::string_view::npos) return;
    line.kind = LineKind::Section;
    // Text after ']' is ignored: "[ Listing ] x" names the section "Listing".
    line.name = Trim(body.substr(1, close - 1));
    return;
  }
  std::size_t equals = body.find('=');
  if (equals == std::string_view::npos) return;
  line.kind = LineKind::Key;
  line.name = Trim(body.substr(0, equals));
  std::string_view value = Trim(body.substr(equals + 1));
  // The value view points into text, so its distance from the start of text is its absolute
  // offset.
  line.valueBegin = static_cast<std::size_t>(value.data() - text.data());
  line.valueEnd = line.valueBegin + value.size();
}

std::vector<ProfileLine> SplitLines(const std::string& text) {
  std::vector<ProfileLine> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    // A last line without a newline ends at the end of the text; a file ending in a newline yields
    // no empty last line, and empty text yields no lines.
    std::size_t newline = text.find('\n', begin);
    std::size_t end = newline == kNone ? text.size() : newline;
    ProfileLine line;
    line.next = newline == kNone ? text.size() : newline + 1;
    ClassifyLine(text, begin, end, line);
    lines.push_back(line);
    begin = line.next;
  }
  return lines;
}

KeyPlace FindKey(const std::vector<ProfileLine>& lines, std::string_view section, std::string_view key) {
  KeyPlace place;
  bool inSection = false;
  bool inFirstSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ProfileLine& line = lines[i];
    // Key lines before any header belong to no section and are never found.
    if (line.kind == LineKind::Section) {
      inSection = SameName(line.name, section);
      // A repeated section of the same name is still searched for the key, but new keys go only
      // into the first one.
      inFirstSection = inSection && place.sectionLine == kNone;
      if (inFirstSection) place.sectionLine = place.insertAfter = i;
      continue;
    }
    if (line.kind != LineKind::Key || !inSection) continue;
    if (SameName(line.name, key)) {
      place.keyLine = i;
      // The first match in file order wins, even when it sits in a later copy of the section.
      return place;
    }
    // Comments and blank lines after the last key do not move insertAfter, so a new key lands
    // right after the section's last key.
    if (inFirstSection) place.insertAfter = i;
  }
  return place;
}

FileRead ReadFileBytes(const std::string& path, std::string& bytes) {
  return ReadFileText(path, "settings file", bytes, std::string::npos, MissingFile::Quiet);
}

bool FindValue(const char* section, const char* key, const std::string& file, std::string& value) {
  // Null or blank names find nothing, so readers fall back to their defaults.
  if (section == nullptr || key == nullptr) return false;
  std::string_view sectionName = Trim(section);
  std::string_view keyName = Trim(key);
  if (sectionName.empty() || keyName.empty()) return false;
  std::string text;
  // A file that cannot be read, missing or not, also gives the default.
  if (!ReadFileBytes(file, text).ok()) return false;
  std::vector<ProfileLine> lines = SplitLines(text);
  KeyPlace place = FindKey(lines, sectionName, keyName);
  if (place.keyLine == kNone) return false;
  const ProfileLine& line = lines[place.keyLine];
  value = text.substr(line.valueBegin, line.valueEnd - line.valueBegin);
  // Callers treat values as C strings: a NUL byte ends the text.
  value.resize(value.find('\0') == kNone ? value.size() : value.find('\0'));
  return true;
}

int LeadingInteger(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    i = 1;
  }
  // The negative limit is 2,147,483,648, so INT_MIN itself is reachable.
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    // Capping at each step keeps the sum from overflowing: "-99999999999" gives INT_MIN, "12abc"
    // gives 12, and "abc" and "+" give 0.
    if (magnitude > limit) magnitude = limit;
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

// New lines follow the file's own line ends.
std::string LineEnd(const std::string& text) {
  std::size_t newline = text.find('\n');
  // Only the first line end decides; a file without any newline, or an empty one, gets LF.
  return newline != kNone && newline > 0 && text[newline - 1] == '\r' ? "\r\n" : "\n";
}

std::string WithKey(const std::string& text, std::string_view section, std::string_view key,
                    std::string_view value) {
  const std::string eol = LineEnd(text);
  const std::string keyLine = std::string(key) + "=" + std::string(value) + eol;
  std::vector<ProfileLine> lines = SplitLines(text);
  KeyPlace place = FindKey(lines, section, key);
  if (place.keyLine != kNone) {
    const ProfileLine& line = lines[place.keyLine];
    // Only the value bytes change, so the key's spelling and the blanks around '=' stay as they
    // were.
    return text.substr(0, line.valueBegin) + std::string(value) + text.substr(line.valueEnd);
  }
  std::string updated;
  if (place.sectionLine == kNone) {
    updated = text;
    // A last line without a newline gets one before the new section, or the header would join that
    // line.
    if (!updated.empty() && updated.back() != '\n') updated += eol;
    return updated + "[" + std::string(section) + "]" + eol + keyLine;
  }
  // Example: adding y=2 to "[A]\r\nx=1", the insert point is the end of the text, so a CR LF is
  // added before "y=2\r\n".
  std::size_t at = lines[place.insertAfter].next;
  updated = text.substr(0, at);
  // updated is never empty here, as it holds at least the section's header line.
  if (updated.back() != '\n') updated += eol;
  return updated + keyLine + text.substr(at);
}

bool ReadsBackAsSection(std::string_view name) {
  // Names arrive trimmed, so only characters inside them can stop a read-back.
  return !name.empty() && name.find(']') == std::string_view::npos && !HasLineBreak(name);
}

bool ReadsBackAsKey(std::string_view name) {
  return !name.empty() && name.front() != '[' && name.front() != ';' &&
         name.find('=') == std::string_view::npos && !HasLineBreak(name);
}

}  // namespace

int ReadProfileInt(const char* section, const char* key, int fallback, const std::string& file) {
  std::string value;
  // A present but empty value gives the fallback; a value without digits gives 0.
  if (!FindValue(section, key, file, value) || value.empty()) return fallback;
  return LeadingInteger(value);
}

std::string ReadProfileString(const char* section, const char* key, const char* fallback, std::size_t size,
                              const std::string& file) {
  std::string value;
  if (!FindValue(section, key, file, value)) value = fallback == nullptr ? "" : fallback;
  // Size counts a terminating NUL, as for a C buffer, so size 1 also returns an empty string.
  if (size == 0) return "";
  if (value.size() > size - 1) value.resize(size - 1);
  return value;
}

bool WriteProfileString(const char* section, const char* key, const char* value, const std::string& file) {
  if (section == nullptr || key == nullptr || value == nullptr || file.empty()) return false;
  std::string_view sectionName = Trim(section);
  std::string_view keyName = Trim(key);
  if (!ReadsBackAsSection(sectionName) || !ReadsBackAsKey(keyName) || HasLineBreak(value)) return false;
  // The lock covers the read, the splice and the replacement, so a concurrent write in the process
  // cannot be lost between them.
  std::lock_guard<std::mutex> lock(gProfileWriteLock);
  std::string text;
  const ReadOutcome read = ReadFileBytes(file, text).outcome;
  // A missing file starts from empty text and is created; any other failed read leaves the file
  // alone.
  if (read != ReadOutcome::Read && read != ReadOutcome::Missing) return false;
  const std::string updated = WithKey(text, sectionName, keyName, value);
  return ReplaceFileWhole(file, updated.data(), updated.size());
}

}  // namespace orvane
