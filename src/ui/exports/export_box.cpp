/*
 * Builds the export dialog from CurrentExportForm: one radio per export format, a colour-channel
 * combo listing each survey channel plus a best-choice entry, and a file path edit with a select
 * button. Form reads the controls back into an ExportForm. Picking a format enables or disables
 * the colour combo and rewrites the path through PathForFormat. Confirm passes the form to
 * ApplyExport.
 */
#include "ui/exports/export_box.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "data/survey.h"
#include "exports/exports_texts.h"
#include "ui/views/survey_text.h"

namespace orvane::ui {
namespace {

constexpr int kFileEditWidth = 320;

}  // namespace

ExportBox::ExportBox(QWidget* parent) : AppDialog(text::kExportTemplate, text::kExportTitle, parent) {
  const ExportForm form = CurrentExportForm();

  auto* formats = new QGroupBox(Text(text::kExportFormatGroup));
  auto* formatRow = new QHBoxLayout(formats);
  format_ = new QButtonGroup(this);
  for (int f = 0; f < kExportFormats; ++f) {
    // Radio f gets button id f, so the group's checked id is the ExportFormat value as an int.
    auto* radio = Named(ctl::kExportFormatRadio[f], new QRadioButton(Text(FormatInfo(ExportFormat(f)).name)));
    radio->setChecked(f == static_cast<int>(form.format));
    format_->addButton(radio, f);
    formatRow->addWidget(radio);
  }
  colourChannel_ = Named(ctl::kExportColourChannel, new QComboBox);
  // Indexes 0 to kChannels-1 are channels and index kChannels is the extra best-choice entry.
  // ChoiceOfColourChannel and ColourChannelOfChoice convert between the form's value and these
  // positions.
  for (int c = 0; c < kChannels; ++c) colourChannel_->addItem(SurveyText(gSurvey.channelName[c]));
  colourChannel_->addItem(Text(text::kExportBestChoice));
  colourChannel_->setCurrentIndex(ChoiceOfColourChannel(form.colourChannel));
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(new QLabel(Text(text::kExportColourLabel)));
  colourRow->addWidget(colourChannel_, 1);

  auto* files = new QGroupBox(Text(text::kExportFileGroup));
  auto* fileRow = new QHBoxLayout(files);
  file_ = Named(ctl::kExportFileEdit, new QLineEdit(QString::fromStdString(form.path)));
  file_->setMinimumWidth(kFileEditWidth);
  auto* select = Named(ctl::kExportSelect, new QPushButton(Text(text::kExportSelectLabel)));
  fileRow->addWidget(file_, 1);
  fileRow->addWidget(select);

  connect(format_, &QButtonGroup::idClicked, this, [this] { FormatChosen(); });
  connect(select, &QPushButton::clicked, this, [this] { Select(); });
  // Set once here, because the idClicked connection fires only on a click and never for the
  // starting format.
  colourChannel_->setEnabled(UsesColourChannel(form.format));

  auto* body = new QVBoxLayout;
  body->addWidget(formats);
  body->addLayout(colourRow);
  body->addWidget(files);
  SetBody(body);
}

ExportForm ExportBox::Form() const {
  ExportForm form;
  // checkedId is -1 when no radio is checked; max turns that into format 0 rather than a negative
  // enum value.
  form.format = static_cast<ExportFormat>(std::max(format_->checkedId(), 0));
  form.colourChannel = ColourChannelOfChoice(colourChannel_->currentIndex());
  form.path = file_->text().toStdString();
  return form;
}

void ExportBox::FormatChosen() {
  const ExportForm form = Form();
  colourChannel_->setEnabled(UsesColourChannel(form.format));
  // An empty path stays empty rather than gaining an extension for the new format.
  if (!form.path.empty()) file_->setText(QString::fromStdString(PathForFormat(form.path, form.format)));
}

void ExportBox::Select() {
  ExportForm form = Form();
  // ChooseExportFile may change form.path; the edit is updated only when it returns true, so a
  // cancelled choice keeps the typed path.
  if (ChooseExportFile(form)) file_->setText(QString::fromStdString(form.path));
}

bool ExportBox::Confirm() { return ApplyExport(Form()); }

}  // namespace orvane::ui
