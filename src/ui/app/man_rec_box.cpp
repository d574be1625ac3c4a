/*
 * Builds the manual reading dialog: latitude and longitude edits in a grid with their labels and
 * units, and four reading edits in a row below them. The edits start from ManualReadingPrefill.
 * Confirm copies their texts unchanged into a ManualReadingForm and returns what
 * AcceptManualReading returns.
 */
#include "ui/app/man_rec_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/manual_reading.h"
#include "app/settings_dialog_texts.h"

namespace orvane::ui {
namespace {

constexpr int kEditLength = 31;
constexpr int kPositionWidth = 120;
constexpr int kReadingWidth = 50;

// Each edit is named by its control id in decimal, holds at most 31 characters and shows its text
// right-aligned.
QLineEdit* Edit(int id, int width) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::number(id));
  edit->setMaxLength(kEditLength);
  edit->setFixedWidth(width);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

}  // namespace

ManRecBox::ManRecBox(QWidget* parent) : AppDialog(text::kManRecTemplate, text::kManRecTitle, parent) {
  latitude_ = Edit(ctl::kLatitudeEdit, kPositionWidth);
  longitude_ = Edit(ctl::kLongitudeEdit, kPositionWidth);
  auto* position = new QGridLayout;
  position->addWidget(new QLabel(Text(text::kLatitudeLabel)), 0, 0);
  position->addWidget(latitude_, 0, 1);
  position->addWidget(new QLabel(Text(text::kPositionUnit)), 0, 2);
  position->addWidget(new QLabel(Text(text::kLongitudeLabel)), 1, 0);
  position->addWidget(longitude_, 1, 1);
  position->addWidget(new QLabel(Text(text::kPositionUnit)), 1, 2);
  // Column 3 takes all the spare width, so the edits and units keep their fixed widths at the
  // left.
  position->setColumnStretch(3, 1);

  auto* readings = new QHBoxLayout;
  // The same index c ties a control id, a caption and a form.reading entry together, here and in
  // Confirm.
  for (int c = 0; c < 4; ++c) {
    reading_[c] = Edit(ctl::kReadingEdit[c], kReadingWidth);
    readings->addWidget(new QLabel(Text(text::kReadingCaption[c])));
    readings->addWidget(reading_[c]);
    readings->addSpacing(8);
  }
  readings->addStretch();

  auto* body = new QVBoxLayout;
  body->addLayout(position);
  body->addSpacing(6);
  body->addLayout(readings);
  SetBody(body);

  const ManualReadingForm form = ManualReadingPrefill();
  latitude_->setText(QString::fromStdString(form.latitude));
  longitude_->setText(QString::fromStdString(form.longitude));
  for (int c = 0; c < 4; ++c) reading_[c]->setText(QString::fromStdString(form.reading[c]));
}

bool ManRecBox::Confirm() {
  ManualReadingForm form;
  form.latitude = latitude_->text().toStdString();
  form.longitude = longitude_->text().toStdString();
  for (int c = 0; c < 4; ++c) form.reading[c] = reading_[c]->text().toStdString();
  return AcceptManualReading(form);
}

}  // namespace orvane::ui
