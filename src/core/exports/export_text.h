#pragma once
// The pieces every export is written from: texts made safe for UTF-8, JSON, XML and CSV,
// positions in degrees, times in ISO 8601 and numbers with a decimal point whatever the
// desktop's language.

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// The text as UTF-8. Tag texts and channel names are bytes as they were typed: valid UTF-8
// is kept as it is; any other byte is taken as the Windows-1252 character it stands for
// (files written on the original platform hold that code page). Noncharacters U+FFFE and
// U+FFFF, and the bytes Windows-1252 leaves undefined, become U+FFFD.
void AppendUtf8(std::string& out, std::string_view bytes);

// UTF-8 text (from AppendUtf8) in the form each format needs.
void AppendJsonString(std::string& out, std::string_view utf8);  // quoted and escaped
void AppendXmlText(std::string& out, std::string_view utf8);     // escaped; XML's forbidden controls dropped
void AppendCsvField(std::string& out, std::string_view utf8);    // quoted when it must be (RFC 4180)

// Milliseconds of arc as degrees with seven decimals, rounded half away from zero, computed
// exactly in integers: "-33.8688000".
void AppendDegrees(std::string& out, int32_t milliseconds);

// Seconds since 1970 as "2012-09-27T14:30:00Z".
void AppendIsoTime(std::string& out, uint32_t seconds);

// The shortest decimal text that reads back as the same single-precision value. Callers
// check std::isfinite first: no format here has a word for NaN or infinity that every
// reader takes.
void AppendFloat(std::string& out, float value);

void AppendInteger(std::string& out, int64_t value);

}  // namespace orvane
