/*
 * Formats the small pieces every export text is made of. Byte strings are repaired into UTF-8 by
 * keeping each well-formed sequence and mapping any other byte through Windows-1252. Text is
 * escaped for JSON, XML and CSV, positions become fixed-point degrees computed in integers, and
 * times become ISO 8601 through a day-count calendar conversion. Numbers go through std::to_chars,
 * free of the desktop's language. Every function appends to the caller's string and keeps no
 * state.
 */
#include "exports/export_text.h"

#include <charconv>
#include <cstdlib>

namespace orvane {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// Windows-1252 bytes 0x80 to 0x9F; 0 where the code page defines none.
constexpr uint16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The code point's size picks one to four bytes, with its bits spread six to a continuation byte,
// e.g. U+00E9 becomes C3 A9. Callers pass only values up to U+10FFFF.
void PutCodePoint(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The length of the well-formed UTF-8 sequence at the start of text, with its code point;
// 0 when it is not one (overlong forms, surrogates and values past U+10FFFF included).
int DecodeUtf8(std::string_view text, uint32_t& c) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  int length;
  uint32_t minimum;
  if (lead < 0x80) {
    c = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80, c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, c = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is rejected before its missing bytes are read.
  if (text.size() < static_cast<std::size_t>(length)) return 0;
  for (int i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    c = c << 6 | (byte(i) & 0x3F);
  }
  // The minimum rejects overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte form needs.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

uint32_t Windows1252(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) {
    const uint16_t c = kWindows1252High[byte - 0x80];
    return c ? c : kReplacement;
  }
  return byte;
}

void AppendTwoDigits(std::string& out, unsigned value) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

}  // namespace

void AppendUtf8(std::string& out, std::string_view bytes) {
  while (!bytes.empty()) {
    uint32_t c = 0;
    int length = DecodeUtf8(bytes, c);
    if (length == 0) {
      // A byte that starts no valid sequence stands alone; bytes from A0 up are the same code
      // point, e.g. a lone E9 becomes U+00E9, written C3 A9.
      c = Windows1252(static_cast<unsigned char>(bytes.front()));
      length = 1;
    }
    if (c == 0xFFFE || c == 0xFFFF) c = kReplacement;
    // Valid multi-byte sequences are copied byte for byte; single bytes, mapped bytes and
    // replacements are encoded afresh.
    if (length > 1 && c != kReplacement) {
      out.append(bytes.data(), static_cast<std::size_t>(length));
    } else {
      PutCodePoint(out, c);
    }
    bytes.remove_prefix(static_cast<std::size_t>(length));
  }
}

void AppendJsonString(std::string& out, std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
  out += '"';
}

void AppendXmlText(std::string& out, std::string_view utf8) {
  for (char ch : utf8) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        // XML 1.0 has no way at all to write the other control characters.
        if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\n' && ch != '\r') break;
        out += ch;
    }
  }
}

void AppendCsvField(std::string& out, std::string_view utf8) {
  // Only a comma, quote, CR or LF forces quoting, e.g. 5" gauge is written "5"" gauge".
  if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += utf8;
    return;
  }
  out += '"';
  for (char ch : utf8) {
    if (ch == '"') out += '"';
    out += ch;
  }
  out += '"';
}

void AppendDegrees(std::string& out, int32_t milliseconds) {
  // One ten-millionth of a degree is 0.36 milliseconds of arc: ticks = ms * 25 / 9, and
  // a ninth is never a half, so rounding never meets a tie.
  const int64_t magnitude = std::llabs(int64_t{milliseconds});
  // ms * 50 / 18 equals ms * 25 / 9, and adding 9 before the division rounds the magnitude half
  // up, e.g. 1 ms is 2.78 ticks, and (50 + 9) / 18 gives 3, written 0.0000003.
  const int64_t ticks = (magnitude * 50 + 9) / 18;
  // The sign is written apart from the rounded magnitude, so -1 ms gives -0.0000003, while 0 gives
  // 0.0000000 with no sign.
  if (milliseconds < 0) out += '-';
  AppendInteger(out, ticks / 10'000'000);
  out += '.';
  // The fraction fills the seven digits from the right, keeping its leading zeros.
  char digits[8] = "0000000";
  int64_t fraction = ticks % 10'000'000;
  for (int i = 6; i >= 0; --i, fraction /= 10) digits[i] = static_cast<char>('0' + fraction % 10);
  out.append(digits, 7);
}

void AppendIsoTime(std::string& out, uint32_t seconds) {
  // Days to the civil date in the proleptic Gregorian calendar, counted from 0000-03-01.
  const int64_t days = seconds / 86400;
  const unsigned second = seconds % 86400;
  // 719468 moves day zero from 1970-01-01 to 0000-03-01, so each counted year ends with its leap
  // day.
  const int64_t z = days + 719468;
  // An era is 400 years of 146097 days; seconds is unsigned, so z is never negative and the
  // division needs no floor correction.
  const int64_t era = z / 146097;
  const int64_t dayOfEra = z - era * 146097;
  // Removes the leap days of the 4-, 100- and 400-year rules before dividing by 365; e.g. seconds
  // 0 gives era 4, day 135080 of it and year 369 of the era.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Month lengths from March repeat 153 days to five months; e.g. seconds 0 gives day of year 306,
  // (1530 + 2) / 153 = 10, which is January, and day 1.
  const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const unsigned day = static_cast<unsigned>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const unsigned month = static_cast<unsigned>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  // January and February belong to the next civil year, since the counted year starts in March:
  // 369 + 1600 + 1 gives 1970.
  const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

  AppendInteger(out, year);
  out += '-';
  AppendTwoDigits(out, month);
  out += '-';
  AppendTwoDigits(out, day);
  out += 'T';
  AppendTwoDigits(out, second / 3600);
  out += ':';
  AppendTwoDigits(out, second / 60 % 60);
  out += ':';
  AppendTwoDigits(out, second % 60);
  out += 'Z';
}

void AppendFloat(std::string& out, float value) {
  char text[32];
  // Without a format, to_chars writes the shortest text that reads back as the same float and
  // ignores the locale; 32 characters hold any float it writes.
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
}

void AppendInteger(std::string& out, int64_t value) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
}

}  // namespace orvane
