/*
 * Shows the AR3000A settings the core hands out when the box opens, and gives the edited settings
 * back to the core on OK. The constructor builds the enable box, then a grid with one row per
 * channel (frequency, mode and attenuator), then a baud-rate row. Confirm reads the same controls
 * into a fresh Ar3000aFields and passes that to AcceptAr3000aBox, whose answer decides the
 * outcome.
 */
#include "ui/controller/ar3000a_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controller/ar3000a_settings.h"
#include "controller/controller_controls.h"
#include "controller/controller_texts.h"

namespace orvane::ui {

Ar3000aBox::Ar3000aBox(QWidget* parent)
    : AppDialog(text::kAr3000aBoxTemplate, text::kAr3000aBoxTitle, parent) {
  // OpenAr3000aBox is called once per dialog, and every control starts from its values.
  const Ar3000aFields fields = OpenAr3000aBox();
  enable_ = Named(ctl::kArEnable, new QCheckBox(Text(ctl::label::kEnableAr3000a)));
  enable_->setChecked(fields.enabled);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(Text(ctl::label::kFrequency)), 0, 1);
  grid->addWidget(new QLabel(Text(ctl::label::kMode)), 0, 2);
  for (int c = 0; c < 4; ++c) {
    // Row 0 holds the column headings, so channel c goes in grid row c + 1. Its label also shows c
    // + 1: channels are numbered 1 to 4 while the indices run 0 to 3.
    grid->addWidget(new QLabel(QString::asprintf(ctl::label::kChannel, c + 1)), c + 1, 0);
    frequency_[c] = Named(ctl::kArFrequency[c], new QLineEdit(QString::fromStdString(fields.frequency[c])));
    // The frequency text is limited to the core's field size, cast because setMaxLength takes an
    // int.
    frequency_[c]->setMaxLength(static_cast<int>(kFrequencyFieldSize));
    grid->addWidget(frequency_[c], c + 1, 1);
    mode_[c] = Named(ctl::kArMode[c], new QComboBox);
    for (const char* entry : kAr3000aModes) mode_[c]->addItem(Text(entry));
    // Combo entries are added in table order. So the index from the core selects the matching
    // entry, and the index Confirm reads back refers to the same table position.
    mode_[c]->setCurrentIndex(fields.mode[c]);
    grid->addWidget(mode_[c], c + 1, 2);
    attenuator_[c] = Named(ctl::kArAttenuator[c], new QCheckBox(Text(ctl::label::kAttenuator)));
    attenuator_[c]->setChecked(fields.attenuator[c]);
    grid->addWidget(attenuator_[c], c + 1, 3);
  }

  baudRate_ = Named(ctl::kArBaudRate, new QComboBox);
  for (const char* entry : kAr3000aBaudRates) baudRate_->addItem(Text(entry));
  baudRate_->setCurrentIndex(fields.baudRate);
  auto* baudRow = new QHBoxLayout;
  baudRow->addWidget(new QLabel(Text(ctl::label::kBaudRate)));
  baudRow->addWidget(baudRate_);
  baudRow->addStretch();

  auto* body = new QVBoxLayout;
  body->addWidget(enable_);
  body->addLayout(grid);
  body->addLayout(baudRow);
  SetBody(body);
}

bool Ar3000aBox::Confirm() {
  Ar3000aFields fields;
  fields.enabled = enable_->isChecked();
  for (int c = 0; c < 4; ++c) {
    fields.frequency[c] = frequency_[c]->text().toStdString();
    fields.mode[c] = mode_[c]->currentIndex();
    fields.attenuator[c] = attenuator_[c]->isChecked();
  }
  fields.baudRate = baudRate_->currentIndex();
  // The core's answer is returned unchanged as Confirm's result.
  return AcceptAr3000aBox(fields);
}

}  // namespace orvane::ui
