/*
 * Implements the strict well-formedness checks declared in text_checks.h: a UTF-8 decoder, a
 * recursive JSON reader, a single-pass XML tag matcher, a CSV row splitter and a substring
 * counter. Every check walks an index forward through the text and returns false at the first byte
 * its format rejects. The JSON reader keeps that index as member state, while the XML and CSV
 * helpers pass it by reference. All of them compare multi-byte words through At.
 */
#include "text_checks.h"

#include <cstdint>

namespace orvane::fuzz {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text holds word at at, compared a byte at a time: libFuzzer's hook on memcmp
// would otherwise weigh every comparison of the checks.
bool At(std::string_view text, std::size_t at, std::string_view word) {
  // Testing at > size first keeps size - at from wrapping, so at + word.size() never runs past the
  // end. For example, size 5, at 3 and a three-byte word gives 2 < 3, which is false.
  if (at > text.size() || text.size() - at < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    if (text[at + k] != word[k]) return false;
  }
  return true;
}
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A JSON reader over text from at; each routine moves at past what it accepts.
class Json {
 public:
  explicit Json(std::string_view text) : text_(text) {}

  // Only a text consumed to its end passes, so "1 2" fails: Value stops before the 2 and at_ is
  // not at the end.
  bool Document() {
    Blanks();
    if (!Value(0)) return false;
    Blanks();
    return at_ == text_.size();
  }

 private:
  static constexpr int kDeepest = 64;

  // Past the end this yields '\0', which starts no JSON value, so Value falls to Number and fails.
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  bool Take(char c) {
    // The end test stops Take('\0') from succeeding past the end, where Peek also returns '\0'.
    if (Peek() != c || at_ == text_.size()) return false;
    ++at_;
    return true;
  }
  bool Word(std::string_view word) {
    if (!At(text_, at_, word)) return false;
    at_ += word.size();
    return true;
  }
  void Blanks() {
    while (at_ < text_.size() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
  }

  bool Value(int depth) {
    // depth counts the enclosing containers. Sixty-five nested empty arrays pass, since the
    // innermost is Value(64) and never calls Value again; a sixty-sixth is refused. This keeps the
    // recursion bounded.
    if (depth > kDeepest) return false;
    switch (Peek()) {
      case '{':
        return Object(depth);
      case '[':
        return Array(depth);
      case '"':
        return String();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        return Number();
    }
  }

  bool Object(int depth) {
    // This cannot fail, because Value calls Object only when Peek is '{'. After a comma another
    // member is required, so a trailing comma fails in String.
    Take('{');
    Blanks();
    if (Take('}')) return true;
    do {
      Blanks();
      if (!String()) return false;
      Blanks();
      if (!Take(':')) return false;
      Blanks();
      if (!Value(depth + 1)) return false;
      Blanks();
    } while (Take(','));
    return Take('}');
  }

  bool Array(int depth) {
    Take('[');
    Blanks();
    if (Take(']')) return true;
    do {
      Blanks();
      if (!Value(depth + 1)) return false;
      Blanks();
    } while (Take(','));
    return Take(']');
  }

  bool String() {
    if (!Take('"')) return false;
    while (at_ < text_.size()) {
      // A raw byte below 0x20 is refused because JSON requires control characters to be escaped.
      // Bytes of 0x80 and above pass unchecked here; IsUtf8 judges them.
      const auto c = static_cast<unsigned char>(text_[at_++]);
      if (c == '"') return true;
      if (c < 0x20) return false;
      if (c != '\\') continue;
      const char e = Peek();
      ++at_;
      if (e == 'u') {
        for (int k = 0; k < 4; ++k) {
          if (!IsHex(Peek())) return false;
          ++at_;
        }
      } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos || e == '\0') {
        return false;
      }
    }
    // The text ended inside the string before any closing quote.
    return false;
  }

  bool Digits() {
    const std::size_t start = at_;
    while (IsDigit(Peek())) ++at_;
    return at_ > start;
  }

  bool Number() {
    Take('-');
    // A leading 0 takes no further digits: "01" accepts the 0 and leaves the 1 for Document to
    // reject. A lone "-" or "1." fails. "-0.5e+3" passes.
    if (!Take('0') && !(Peek() >= '1' && Peek() <= '9' && Digits())) return false;
    if (Take('.') && !Digits()) return false;
    if (Take('e') || Take('E')) {
      // The exponent's sign is optional and may be either '+' or '-'.
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
    }
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_' || c == ':' || c == '-' ||
         c == '.';
}

// The characters XML 1.0 allows: no controls but tab, LF and CR.
bool XmlChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x20 || c == '\t' || c == '\n' || c == '\r';
}

// The entity at text[at] ('&'); its length, or 0 when it is none.
std::size_t EntityLength(std::string_view text, std::size_t at) {
  // Beyond the five named entities, only numeric references are accepted. "&#x41;" gives 6, while
  // "&#;" and "&#X41;" give 0. The number's value is not checked.
  for (std::string_view name : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"}) {
    if (At(text, at, name)) return name.size();
  }
  std::size_t end = at + 1;
  if (end >= text.size() || text[end] != '#') return 0;
  ++end;
  const bool hex = end < text.size() && text[end] == 'x';
  if (hex) ++end;
  const std::size_t first = end;
  while (end < text.size() && (hex ? IsHex(text[end]) : IsDigit(text[end]))) ++end;
  if (end == first || end >= text.size() || text[end] != ';') return 0;
  return end + 1 - at;
}

// Character data up to the next '<' or the end; at moves there.
bool Text(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] != '<') {
    if (!XmlChar(text[at])) return false;
    // XML forbids "]]>" in character data outside a CDATA section.
    if (At(text, at, "]]>")) return false;
    if (text[at] == '&') {
      const std::size_t length = EntityLength(text, at);
      if (length == 0) return false;
      at += length;
    } else {
      ++at;
    }
  }
  return true;
}

bool Name(std::string_view text, std::size_t& at, std::string_view& name) {
  const std::size_t start = at;
  while (at < text.size() && IsNameChar(text[at])) ++at;
  name = text.substr(start, at - start);
  // name is set even when this fails. A name may not start with a digit, '-' or '.'.
  return !name.empty() && !IsDigit(name[0]) && name[0] != '-' && name[0] != '.';
}

void Spaces(std::string_view text, std::size_t& at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\t' || text[at] == '\r'))
    ++at;
}

// name="value" pairs up to '>' or "/>"; at moves to that.
bool Attributes(std::string_view text, std::size_t& at) {
  while (true) {
    Spaces(text, at);
    // A text that ends inside a tag is refused. The '>' or '/' is left unconsumed for the caller
    // to check.
    if (at >= text.size()) return false;
    if (text[at] == '>' || text[at] == '/') return true;
    std::string_view name;
    if (!Name(text, at, name)) return false;
    // '=' must follow the name directly and be followed by a double quote, so spaces around '='
    // and single-quoted values are refused.
    if (at + 1 >= text.size() || text[at] != '=' || text[at + 1] != '"') return false;
    at += 2;
    while (at < text.size() && text[at] != '"') {
      // XML forbids '<' inside attribute values.
      if (text[at] == '<' || !XmlChar(text[at])) return false;
      if (text[at] == '&') {
        const std::size_t length = EntityLength(text, at);
        if (length == 0) return false;
        at += length;
      } else {
        ++at;
      }
    }
    if (at >= text.size()) return false;
    ++at;
  }
}

}  // namespace

// The lead byte's high bits give the sequence length, and each continuation byte adds six bits.
// For E2 82 AC, c goes 0x2, then 0x82, then 0x20AC, which is at least 0x800 and passes. C0 80
// decodes to 0, below 0x80, so it is refused as overlong.
bool IsUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int length;
    uint32_t c, minimum;
    if (lead < 0x80) {
      ++at;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, minimum = 0x80, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, minimum = 0x800, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, minimum = 0x10000, c = lead & 0x07;
    } else {
      return false;
    }
    // The sequence is cut short by the end of the text.
    if (at + length > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[at + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = c << 6 | (next & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    at += length;
  }
  return true;
}

bool IsJson(std::string_view text) { return Json(text).Document(); }

bool IsXml(std::string_view text, bool document, bool (*cdata)(std::string_view)) {
  std::size_t at = 0;
  if (document) {
    // The declaration must start at byte 0. Everything up to the first "?>" is skipped unchecked.
    if (!At(text, 0, "<?xml ")) return false;
    while (at < text.size() && !At(text, at, "?>")) ++at;
    if (at == text.size()) return false;
    at += 2;
  }
  // Views into text of the element names still open; a closing tag must match the innermost one.
  std::vector<std::string_view> open;
  int roots = 0;
  while (true) {
    const std::size_t textStart = at;
    if (!Text(text, at)) return false;
    // A document holds nothing but blanks outside its element.
    if (document && open.empty()) {
      for (std::size_t k = textStart; k < at; ++k) {
        if (text[k] != ' ' && text[k] != '\n' && text[k] != '\r' && text[k] != '\t') return false;
      }
    }
    if (at >= text.size()) break;
    ++at;  // '<'
    // CDATA is allowed only inside an element, and its contents go to cdata when given.
    if (At(text, at, "![CDATA[")) {
      if (open.empty()) return false;
      at += 8;
      std::size_t end = at;
      while (end < text.size() && !At(text, end, "]]>")) ++end;
      if (end == text.size()) return false;
      const std::string_view contents = text.substr(at, end - at);
      for (char c : contents) {
        if (!XmlChar(c)) return false;
      }
      if (cdata && !cdata(contents)) return false;
      at = end + 3;
      continue;
    }
    const bool closing = at < text.size() && text[at] == '/';
    if (closing) ++at;
    std::string_view name;
    if (!Name(text, at, name)) return false;
    if (closing) {
      // At makes name a prefix of the open name, and the size test makes the match exact. No blank
      // may come before '>' in a closing tag.
      if (open.empty() || !At(open.back(), 0, name) || open.back().size() != name.size() ||
          at >= text.size() || text[at] != '>') {
        return false;
      }
      open.pop_back();
      ++at;
      continue;
    }
    // roots counts top-level elements, and it is incremented only when open is empty. Only a
    // document is limited to one.
    if (open.empty() && ++roots > 1 && document) return false;
    if (!Attributes(text, at)) return false;
    // Attributes returned true, so at is in range and text[at] is '>' or '/'.
    if (text[at] == '/') {
      if (at + 1 >= text.size() || text[at + 1] != '>') return false;
      at += 2;
    } else {
      open.push_back(name);
      ++at;
    }
  }
  // A declaration with no element fails here, because roots is 0.
  return open.empty() && (!document || roots == 1);
}

// rows is cleared first and holds partial rows on failure. Every row, the last one too, must end
// in CR LF: "a,b\r\n" gives {"a","b"}, "a,b" fails, and empty text gives no rows.
bool ReadCsv(std::string_view text, std::vector<std::vector<std::string>>& rows) {
  rows.clear();
  std::size_t at = 0;
  while (at < text.size()) {
    std::vector<std::string>& row = rows.emplace_back();
    while (true) {
      std::string& field = row.emplace_back();
      if (at < text.size() && text[at] == '"') {
        ++at;
        while (true) {
          // The quoted field has no closing quote.
          if (at >= text.size()) return false;
          if (text[at] == '"') {
            if (at + 1 < text.size() && text[at + 1] == '"') {
              field += '"';
              at += 2;
              continue;
            }
            ++at;
            break;
          }
          field += text[at++];
        }
      } else {
        while (at < text.size() && text[at] != ',' && text[at] != '\r') {
          // An unquoted field may not hold a quote or a bare LF. A CR ends it, and then CR LF is
          // required.
          if (text[at] == '"' || text[at] == '\n') return false;
          field += text[at++];
        }
      }
      if (at < text.size() && text[at] == ',') {
        ++at;
        continue;
      }
      // Anything after a closing quote other than ',' or CR LF ends up here and fails, as in
      // "\"a\"b".
      if (!At(text, at, "\r\n")) return false;
      at += 2;
      break;
    }
  }
  return true;
}

std::size_t Occurrences(std::string_view text, std::string_view needle) {
  std::size_t count = 0;
  // Overlapping matches count, so "aa" occurs twice in "aaa". An empty needle counts once per
  // byte.
  for (std::size_t at = 0; at < text.size(); ++at) count += At(text, at, needle);
  return count;
}

}  // namespace orvane::fuzz
