/*
 * Fills, checks and finishes the Save Picture dialog's form. CurrentPictureForm proposes the first
 * values, and PicturePathForFormat and ChoosePictureFile keep the path fitting the format.
 * CheckPictureForm turns the form into a size to draw once any existing file may be replaced, and
 * WritePictureFile stores the bytes the window drew.
 */
#include "exports/plot_picture.h"

#include "base/atomic_file.h"
#include "base/file_names.h"
#include "base/message_text.h"
#include "base/status_line.h"
#include "base/typed_text.h"
#include "data/survey.h"
#include "exports/exports_texts.h"
#include "files/file_dialog.h"
#include "files/files_texts.h"

namespace orvane {
namespace {

constexpr const char* kDefaultName = "Plot";
// The extensions PicturePathForFormat swaps for the picture's own; the list ends with nullptr.
constexpr const char* kReplaceable[] = {".png", ".svg", ".DAT", nullptr};

// Png gives 0 and Svg gives 1, the index into the per-format extension, filter and pattern texts.
int Index(PictureFormat format) { return format == PictureFormat::Svg ? 1 : 0; }

// Accepts only a typed whole number from kMinPictureSide to kMaxPictureSide, so "0" or "9000"
// gives false and leaves side as it was.
bool ReadSide(const std::string& typed, int32_t& side) {
  int64_t value = 0;
  if (ReadTypedInteger(typed, value) != TypedNumber::Number) return false;
  if (value < kMinPictureSide || value > kMaxPictureSide) return false;
  side = static_cast<int32_t>(value);
  return true;
}

}  // namespace

PictureForm CurrentPictureForm(int32_t areaWidth, int32_t areaHeight) {
  PictureForm form;
  form.width = std::to_string(areaWidth);
  form.height = std::to_string(areaHeight);
  form.path = HasDataFileName() ? PicturePathForFormat(gSurvey.dataFileName, form.format)
                                : HomeFolder() + kDefaultName + text::kPictureExtension[0];
  return form;
}

std::string PicturePathForFormat(const std::string& path, PictureFormat format) {
  return WithExtension(path, text::kPictureExtension[Index(format)], kReplaceable);
}

bool ChoosePictureFile(PictureForm& form) {
  const FileChoice choice{true, text::kPictureDialogTitle, text::kPictureFilter[Index(form.format)],
                          text::kPicturePattern[Index(form.format)]};
  return ChooseFileFor(Owner::ActiveDialog, choice, form.path);
}

bool CheckPictureForm(const PictureForm& form, int32_t areaWidth, int32_t areaHeight, int32_t& width,
                      int32_t& height) {
  // At the window's size, a plot area of zero width or height counts as no size; otherwise both
  // edits must read, and the height is not read when the width fails.
  const bool sized = form.windowSize ? areaWidth > 0 && areaHeight > 0
                                     : ReadSide(form.width, width) && ReadSide(form.height, height);
  if (form.windowSize) {
    width = areaWidth;
    height = areaHeight;
  }
  if (!sized) {
    GetShell().ShowMessage(Owner::ActiveDialog, text::kPictureInvalidSize, Icon::Exclamation, Buttons::Ok);
    return false;
  }
  return ConfirmOutputFile(form.path, Owner::ActiveDialog);
}

bool WritePictureFile(const std::string& path, const std::string& bytes, Owner owner) {
  // An empty drawing is reported like a failed write, and no file is touched.
  if (bytes.empty() || !ReplaceFileWhole(path, bytes.data(), bytes.size())) {
    GetShell().ShowMessage(owner, MessageText(text::kPictureWriteError, path.c_str()), Icon::Exclamation,
                           Buttons::Ok);
    return false;
  }
  StatusMessage(text::kPictureSaved, DisplayFileName(path).c_str());
  return true;
}

}  // namespace orvane
