/*
 * Builds the picture dialog from CurrentPictureForm: PNG or SVG radios, a choice between the plot
 * area's own size and a typed width and height, and a file path with a select button. The area's
 * size is read from gViews once, when the dialog is made, and kept in areaWidth_ and areaHeight_.
 * The window-size label, the starting form and the confirm check therefore all use the same
 * numbers. Confirm checks the form, renders the plot at the checked size with font_, and writes
 * the picture to the path; a failed check returns false before anything is rendered.
 */
#include "ui/exports/save_picture_box.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "exports/exports_texts.h"
#include "ui/views/plot_picture_painter.h"
#include "views/view_state.h"

namespace orvane::ui {
namespace {

constexpr int kSizeWidth = 60;
constexpr int kFileEditWidth = 320;

}  // namespace

SavePictureBox::SavePictureBox(QWidget* parent, const QFont& font)
    : AppDialog(text::kPictureTemplate, text::kPictureTitle, parent),
      font_(font),
      areaWidth_(gViews.plot.layout.area.Width()),
      areaHeight_(gViews.plot.layout.area.Height()) {
  // Uses areaWidth_ and areaHeight_, which the initialiser list has already set.
  const PictureForm form = CurrentPictureForm(areaWidth_, areaHeight_);

  auto* formats = new QGroupBox(Text(text::kExportFormatGroup));
  auto* formatRow = new QHBoxLayout(formats);
  format_ = new QButtonGroup(this);
  // Only two formats, ids 0 and 1, matching Form, which reads id 1 as SVG and anything else as
  // PNG.
  for (int f = 0; f < 2; ++f) {
    auto* radio = Named(ctl::kPictureFormatRadio[f], new QRadioButton(Text(text::kPictureFormatLabel[f])));
    radio->setChecked(f == static_cast<int>(form.format));
    format_->addButton(radio, f);
    formatRow->addWidget(radio);
  }

  auto* sizes = new QGroupBox(Text(text::kPictureSizeGroup));
  auto* sizeGrid = new QGridLayout(sizes);
  windowSize_ = Named(ctl::kPictureWindowSizeRadio,
                      new QRadioButton(QString::asprintf(text::kPictureWindowSize, areaWidth_, areaHeight_)));
  auto* chosenSize = Named(ctl::kPictureChosenSizeRadio, new QRadioButton(Text(text::kPictureChosenSize)));
  // Both radios are children of the same group box, so Qt's auto-exclusivity makes checking one
  // uncheck the other.
  windowSize_->setChecked(form.windowSize);
  chosenSize->setChecked(!form.windowSize);
  width_ = Named(ctl::kPictureWidthEdit, new QLineEdit(QString::fromStdString(form.width)));
  height_ = Named(ctl::kPictureHeightEdit, new QLineEdit(QString::fromStdString(form.height)));
  for (QLineEdit* edit : {width_, height_}) {
    edit->setFixedWidth(kSizeWidth);
    edit->setAlignment(Qt::AlignRight);
    // The size edits start enabled only when a chosen size is in use; from then on the toggled
    // connection below keeps them in step.
    edit->setEnabled(!form.windowSize);
  }
  auto* chosenRow = new QHBoxLayout;
  chosenRow->addWidget(width_);
  chosenRow->addWidget(new QLabel(QStringLiteral("x")));
  chosenRow->addWidget(height_);
  chosenRow->addWidget(new QLabel(Text(text::kPicturePixels)));
  chosenRow->addStretch();
  sizeGrid->addWidget(windowSize_, 0, 0, 1, 2);
  sizeGrid->addWidget(chosenSize, 1, 0);
  sizeGrid->addLayout(chosenRow, 1, 1);
  // Only the chosen-size radio needs watching: it toggles whenever the window-size radio changes
  // as well.
  connect(chosenSize, &QRadioButton::toggled, this, [this](bool chosen) {
    width_->setEnabled(chosen);
    height_->setEnabled(chosen);
  });

  auto* files = new QGroupBox(Text(text::kExportFileGroup));
  auto* fileRow = new QHBoxLayout(files);
  file_ = Named(ctl::kPictureFileEdit, new QLineEdit(QString::fromStdString(form.path)));
  file_->setMinimumWidth(kFileEditWidth);
  auto* select = Named(ctl::kPictureSelect, new QPushButton(Text(text::kExportSelectLabel)));
  fileRow->addWidget(file_, 1);
  fileRow->addWidget(select);
  connect(select, &QPushButton::clicked, this, [this] {
    PictureForm chosen = Form();
    // The edit changes only when ChoosePictureFile returns true, so cancelling keeps the typed
    // path.
    if (ChoosePictureFile(chosen)) file_->setText(QString::fromStdString(chosen.path));
  });
  connect(format_, &QButtonGroup::idClicked, this, [this] {
    const PictureForm now = Form();
    // An empty path stays empty; otherwise it is reshaped for the newly clicked format.
    if (!now.path.empty()) file_->setText(QString::fromStdString(PicturePathForFormat(now.path, now.format)));
  });

  auto* body = new QVBoxLayout;
  body->addWidget(formats);
  body->addWidget(sizes);
  body->addWidget(files);
  SetBody(body);
}

PictureForm SavePictureBox::Form() const {
  PictureForm form;
  // A checked id of -1, meaning nothing is checked, comes out as PNG.
  form.format = format_->checkedId() == 1 ? PictureFormat::Svg : PictureFormat::Png;
  // Width and height are read even when the window size is ticked; CheckPictureForm decides what
  // they mean.
  form.windowSize = windowSize_->isChecked();
  form.width = width_->text().toStdString();
  form.height = height_->text().toStdString();
  form.path = file_->text().toStdString();
  return form;
}

bool SavePictureBox::Confirm() {
  const PictureForm form = Form();
  // Start at zero and are set by CheckPictureForm; they are used only after it succeeds.
  int32_t width = 0, height = 0;
  if (!CheckPictureForm(form, areaWidth_, areaHeight_, width, height)) return false;
  const std::string picture = RenderPlotPicture(form.format, width, height, font_);
  // Owner::ActiveDialog is passed as the owner, and the write's success is the dialog's result.
  return WritePictureFile(form.path, picture, Owner::ActiveDialog);
}

}  // namespace orvane::ui
