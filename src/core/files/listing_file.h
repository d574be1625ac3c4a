#pragma once
// The listing text file: the record store exported as plain text, one line per record, in
// the position, reading and separator formats of section "Listing File" (set in the
// dialog MakeFileBox, whose rules are here too).

#include <cstdint>
#include <span>
#include <string>

#include "base/shell.h"
#include "data/calibration.h"
#include "data/display_format.h"
#include "data/survey.h"

namespace orvane {

struct ListingFileFormat : DisplayFormat {
  int32_t separator;  // "Separator": 1 space, 2 TAB, 3 comma
};

// MakeFileBox: the file name edit, its Select button and the separator buttons. The
// other buttons are those of the display settings dialog.
constexpr int kFileNameEdit = 1112;
constexpr int kSelectFileButton = 1114;
struct SeparatorButton {
  int id;
  int value;
  const char* label;
};
constexpr SeparatorButton kSeparatorButtons[3] = {{1099, 1, "Space"}, {1102, 2, "TAB"}, {1103, 3, "Comma"}};

// The four settings, 1 when unset.
ListingFileFormat ReadListingFileFormat();

// The formats brought to the buttons the dialog offers: Lat/Long 2, 3, 4 or else 1; Sign 2
// or else 1; Decimal places -1, 1, 3 or else 0; Separator 2, 3 or else 1.
ListingFileFormat OfferedListingFileFormat(const ListingFileFormat& held);

// The whole file, with CR LF line ends: the heading, then a line per record of its date
// and time (only for a record with a time), latitude, longitude, the four readings, the
// input number when the record has one and its first text tag when it has one, joined by
// the separator.
std::string ListingFileText(const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                            const ListingFileFormat& format, uint32_t now);

// Writes the store to path in the "Listing File" formats, after asking before it replaces a
// file. Every refusal and failure is told in a box owned by owner (a failed write with the
// system's reason on a line after the fixed text); nothing is then left under the name but
// what was there before. True when written.
bool WriteListingFile(const Survey& survey, std::span<const CalTable, kCalChannels> cal, Owner owner,
                      const std::string& path);

// The same in the formats given; with Replace an existing file is replaced without a
// question (orvane-dat's export).
enum class ExistingFile { Ask, Replace };
bool WriteListingFileAs(const Survey& survey, std::span<const CalTable, kCalChannels> cal, Owner owner,
                        const std::string& path, const ListingFileFormat& format, ExistingFile existing);

// The name the dialog proposes: "Listing.txt" in the folder of the last listing file written
// when it still exists, else in the desktop folder when that exists, else in the home folder.
std::string ProposedListingPath(const std::string& desktopFolder);

// MakeFileBox's OK: refuses an empty name, else stores the chosen formats and writes the
// file, and remembers its folder. True when the dialog may close.
bool MakeFileBoxOk(const std::string& path, const ListingFileFormat& chosen);

}  // namespace orvane
