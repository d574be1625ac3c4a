/*
 * Builds the record settings dialog and moves the settings between it and the core as a
 * RecordSettingsForm. The constructor lays out the interval, autosave, averaging and channel label
 * groups, then fills them from CurrentRecordSettings. Confirm reads every control back into a
 * fresh form and returns what ApplyRecordSettings returns, so the numbers, carried as typed text,
 * are judged there. Each channel label's stored bytes wait in storedLabel_ between the two.
 */
#include "ui/app/rec_settings_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/record_settings.h"
#include "app/settings_dialog_texts.h"
#include "ui/views/survey_text.h"

namespace orvane::ui {
namespace {

// Width in pixels of every number box.
constexpr int kNumberWidth = 70;

QLineEdit* NumberEdit(int id) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::number(id));
  edit->setFixedWidth(kNumberWidth);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

}  // namespace

RecSettingsBox::RecSettingsBox(QWidget* parent)
    : AppDialog(text::kRecSettingsTemplate, text::kRecSettingsTitle, parent) {
  time_ = Named(ctl::kTimeRadio, new QRadioButton(Text(text::kTimeLabel)));
  distance_ = Named(ctl::kDistanceRadio, new QRadioButton(Text(text::kDistanceLabel)));
  // The group makes time and distance exclusive; neither is ticked until the held settings are
  // read further down.
  auto* mode = new QButtonGroup(this);
  mode->addButton(time_);
  mode->addButton(distance_);
  seconds_ = NumberEdit(ctl::kSecondsEdit);
  metres_ = NumberEdit(ctl::kMetresEdit);
  auto* interval = new QGroupBox(Text(text::kIntervalGroup));
  auto* intervalGrid = new QGridLayout(interval);
  intervalGrid->addWidget(time_, 0, 0);
  intervalGrid->addWidget(seconds_, 0, 1);
  intervalGrid->addWidget(new QLabel(Text(text::kSecondsLabel)), 0, 2);
  intervalGrid->addWidget(distance_, 1, 0);
  intervalGrid->addWidget(metres_, 1, 1);
  intervalGrid->addWidget(new QLabel(Text(text::kMetresLabel)), 1, 2);
  // The empty fourth column takes all spare width, keeping each radio, edit and unit packed at the
  // left.
  intervalGrid->setColumnStretch(3, 1);

  autosave_ = Named(ctl::kAutosaveCheck, new QCheckBox(Text(text::kAutosaveEnableLabel)));
  minutes_ = NumberEdit(ctl::kMinutesEdit);
  auto* autosave = new QGroupBox(Text(text::kAutosaveGroup));
  auto* autosaveRow = new QHBoxLayout(autosave);
  autosaveRow->addWidget(autosave_);
  autosaveRow->addSpacing(12);
  autosaveRow->addWidget(minutes_);
  autosaveRow->addWidget(new QLabel(Text(text::kMinutesLabel)));
  autosaveRow->addStretch();

  averaging_ = Named(ctl::kAveragingCheck, new QCheckBox(Text(text::kAveragingLabel)));

  auto* labels = new QGroupBox(Text(text::kChannelLabelsGroup));
  auto* labelGrid = new QGridLayout(labels);
  // The labels fill a two-by-two grid: for c = 3, row 3 / 2 = 1, caption in column (3 % 2) * 2 = 2
  // and edit in column 3.
  for (int c = 0; c < 4; ++c) {
    label_[c] = Named(ctl::kChannelLabelEdit[c], new QLineEdit);
    // Both bounds are one below kChannelNameSize. setMaxLength counts characters, and the
    // validator is handed the same bound for the label's UTF-8 length.
    label_[c]->setMaxLength(kChannelNameSize - 1);
    label_[c]->setValidator(new Utf8LengthValidator(kChannelNameSize - 1, label_[c]));
    labelGrid->addWidget(new QLabel(Text(text::kChannelLabelCaption[c])), c / 2, (c % 2) * 2);
    labelGrid->addWidget(label_[c], c / 2, (c % 2) * 2 + 1);
  }

  auto* body = new QVBoxLayout;
  body->addWidget(interval);
  body->addWidget(autosave);
  body->addWidget(averaging_);
  body->addWidget(labels);
  SetBody(body);

  const RecordSettingsForm form = CurrentRecordSettings();
  (form.distance ? distance_ : time_)->setChecked(true);
  seconds_->setText(QString::fromStdString(form.seconds));
  metres_->setText(QString::fromStdString(form.metres));
  autosave_->setChecked(form.autosave);
  minutes_->setText(QString::fromStdString(form.minutes));
  averaging_->setChecked(form.averaging);
  for (int c = 0; c < 4; ++c) {
    // Kept for Confirm, which hands these bytes to SurveyBytes beside the edited text.
    storedLabel_[c] = form.label[c];
    label_[c]->setText(SurveyText(form.label[c].c_str()));
  }
}

bool RecSettingsBox::Confirm() {
  RecordSettingsForm form;
  form.distance = distance_->isChecked();
  form.seconds = seconds_->text().toStdString();
  form.metres = metres_->text().toStdString();
  form.autosave = autosave_->isChecked();
  form.minutes = minutes_->text().toStdString();
  form.averaging = averaging_->isChecked();
  // Given the stored bytes, SurveyBytes can hand back the label as the survey held it when its
  // text was left as shown.
  for (int c = 0; c < 4; ++c) form.label[c] = SurveyBytes(label_[c]->text(), storedLabel_[c]);
  // The dialog's result is whatever ApplyRecordSettings reports for the form.
  return ApplyRecordSettings(form);
}

}  // namespace orvane::ui
