#include "ui/views/view_font.h"

#include "data/settings_file.h"
#include "data/settings_keys.h"

namespace orvane::ui {
namespace {

constexpr const char* kDefaultFontName = "Arial";
constexpr int kDefaultFontSize = 12;
constexpr int kFontNameSize = 64;  // at most 63 characters

}  // namespace

QFont ReadViewFont(const char* section) {
  const std::string name = ReadSettingText(section, keys::kFontName, kDefaultFontName, kFontNameSize);
  const int size = ReadSettingInt(section, keys::kFontSize, kDefaultFontSize);
  QFont font(QString::fromStdString(name));
  // A size of 0 or less is not a font size; the family's default size stands in.
  if (size > 0) font.setPointSize(size);
  return font;
}

}  // namespace orvane::ui
