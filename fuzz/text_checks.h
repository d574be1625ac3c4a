#pragma once
// Readers as strict as the formats the exports write, for the fuzz targets to check their
// output with: each says whether a text is well formed, nothing more. They know nothing of
// ORVANE; they follow RFC 3629 (UTF-8), RFC 8259 (JSON), XML 1.0 and RFC 4180 (CSV).

#include <string>
#include <string_view>
#include <vector>

namespace orvane::fuzz {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text);

// One JSON value, with blanks around it.
bool IsJson(std::string_view text);

// An XML document (a declaration, then one element) or, with document false, a fragment
// of elements and text. Every '&' starts an entity, every '<' markup; tags nest and match;
// no control character XML forbids. The contents of each CDATA section are handed to
// cdata (when given), which must accept them too.
bool IsXml(std::string_view text, bool document, bool (*cdata)(std::string_view) = nullptr);

// Rows of fields, each row ended by CR LF; quoted fields may hold commas, quotes doubled
// and line breaks. False when the text is not such rows.
bool ReadCsv(std::string_view text, std::vector<std::vector<std::string>>& rows);

// How often needle appears in text.
std::size_t Occurrences(std::string_view text, std::string_view needle);

}  // namespace orvane::fuzz
