#pragma once
// The Plot saved as a picture (SavePictureBox): PNG or SVG, at the window's size or a chosen
// one, with the legend and the background map when they are shown. The window draws the
// picture; the rules of the dialog and the writing of the file are here.

#include <cstdint>
#include <string>

#include "base/shell.h"

namespace orvane {

enum class PictureFormat { Png, Svg };

constexpr int32_t kMinPictureSide = 16;
constexpr int32_t kMaxPictureSide = 8000;

struct PictureForm {
  PictureFormat format = PictureFormat::Png;
  bool windowSize = true;
  std::string width;  // as typed, for a chosen size
  std::string height;
  std::string path;
};

// What the dialog shows first: PNG at the window's size (the plot area's), that size in
// the edits, and the attached data file's name with ".png", else "Plot.png" in the home folder.
PictureForm CurrentPictureForm(int32_t areaWidth, int32_t areaHeight);

// The path with the format's extension in place of a picture's or a data file's.
std::string PicturePathForFormat(const std::string& path, PictureFormat format);

// Select: the save dialog for the format, proposing the form's path; true with the chosen
// path in the form.
bool ChoosePictureFile(PictureForm& form);

// OK: a chosen size must be whole numbers from 16 to 8000, the name not blank, and an
// existing file is replaced only when the user agrees (boxes owned by the dialog). True with
// the size to draw.
bool CheckPictureForm(const PictureForm& form, int32_t areaWidth, int32_t areaHeight, int32_t& width,
                      int32_t& height);

// Writes the drawn picture, replacing the file whole: true with "Plot saved as '...'" on the
// status line; false after a box that says the picture was not saved.
bool WritePictureFile(const std::string& path, const std::string& bytes, Owner owner);

}  // namespace orvane
