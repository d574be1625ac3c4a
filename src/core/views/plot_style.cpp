#include "views/plot_style.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>

#include "data/settings_file.h"
#include "views/view_state.h"

namespace orvane {

namespace {

constexpr int kLineSize = 128;  // a line holds at most 127 characters

int ColourForLetter(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'H':
      return kColourHigh;
    case 'M':
      return kColourMid;
    case 'L':
      return kColourLow;
    case 'N':
      return kColourNone;
    default:
      return -1;
  }
}

// One decimal number as the C library's scanning reads it (spaces, a sign, digits), held
// to 0..999 so that a long run of digits cannot overflow; false when there is no digit.
bool ScanNumber(const char*& p, int& value) {
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
  int magnitude = 0;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    magnitude = std::min(magnitude * 10 + (*p - '0'), 999);
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

void ApplyColourLine(const char* line, Rgb colour[4]) {
  if (line[0] == '#' || line[0] == '\0') return;
  const char letter = line[0];
  const char* p = line + 1;
  int rgb[3];
  for (int& part : rgb) {
    if (!ScanNumber(p, part) || part < 0 || part > 255) return;
  }
  const int which = ColourForLetter(letter);
  if (which < 0) return;
  colour[which] = {static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]), static_cast<uint8_t>(rgb[2])};
}

PlotColoursFile ReadPlotColours(const std::string& path) {
  PlotColoursFile read;
  for (int c = 0; c < 4; ++c) read.colour[c] = kDefaultPlotColour[c];
  std::FILE* file = OpenForRead(path, "colours file");
  if (!file) {
    static_cast<FileRead&>(read) = FailedOpen(errno);
    return read;
  }
  // A line is taken up to its first 127 characters; the rest of a longer one is dropped,
  // never read as a line of its own.
  char line[kLineSize];
  int length = 0;
  for (int c = std::getc(file);; c = std::getc(file)) {
    if (c == EOF || c == '\n') {
      if (c == '\n' || length > 0) {
        line[length] = '\0';
        ApplyColourLine(line, read.colour);
      }
      if (c == EOF) break;
      length = 0;
      continue;
    }
    if (length < kLineSize - 1) line[length++] = static_cast<char>(c);
  }
  std::fclose(file);
  return read;
}

int LoadPlotColoursFrom(const std::string& path) {
  const PlotColoursFile read = ReadPlotColours(path);
  for (int c = 0; c < 4; ++c) gViews.plotStyle.colour[c] = read.colour[c];
  return read.error;
}

int LoadPlotColours() { return LoadPlotColoursFrom(gPaths.programFolder + "/" + kPlotColoursFileName); }

}  // namespace orvane
