#include "ui/controller/ar3000a_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controller/controller_controls.h"
#include "controller/controller_texts.h"

namespace orvane::ui {

Ar3000aBox::Ar3000aBox(QWidget* owner) : ControllerDialog(owner, text::kAr3000aBoxTitle) {
  const Ar3000aFields fields = OpenAr3000aBox();
  auto* enable = Make<QCheckBox>(ctl::kArEnable, QString::fromUtf8(ctl::label::kEnableAr3000a));
  enable->setChecked(fields.enabled);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QString::fromUtf8(ctl::label::kFrequency)), 0, 1);
  grid->addWidget(new QLabel(QString::fromUtf8(ctl::label::kMode)), 0, 2);
  for (int c = 0; c < 4; ++c) {
    grid->addWidget(new QLabel(QString::asprintf(ctl::label::kChannel, c + 1)), c + 1, 0);
    auto* frequency = Make<QLineEdit>(ctl::kArFrequency[c], ToQ(fields.frequency[c]));
    frequency->setMaxLength(static_cast<int>(kFrequencyFieldSize));
    grid->addWidget(frequency, c + 1, 1);
    auto* mode = Make<QComboBox>(ctl::kArMode[c]);
    for (const char* entry : kAr3000aModes) mode->addItem(QString::fromUtf8(entry));
    mode->setCurrentIndex(fields.mode[c]);
    grid->addWidget(mode, c + 1, 2);
    auto* attenuator = Make<QCheckBox>(ctl::kArAttenuator[c], QString::fromUtf8(ctl::label::kAttenuator));
    attenuator->setChecked(fields.attenuator[c]);
    grid->addWidget(attenuator, c + 1, 3);
  }

  auto* baud = Make<QComboBox>(ctl::kArBaudRate);
  for (const char* entry : kAr3000aBaudRates) baud->addItem(QString::fromUtf8(entry));
  baud->setCurrentIndex(fields.baudRate);
  auto* baudRow = new QHBoxLayout;
  baudRow->addWidget(new QLabel(QString::fromUtf8(ctl::label::kBaudRate)));
  baudRow->addWidget(baud);
  baudRow->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(enable);
  layout->addLayout(grid);
  layout->addLayout(baudRow);
  layout->addSpacing(8);
  layout->addLayout(OkCancelHelpRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

Ar3000aFields Ar3000aBox::Fields() const {
  Ar3000aFields fields;
  fields.enabled = Find<QCheckBox>(ctl::kArEnable)->isChecked();
  for (int c = 0; c < 4; ++c) {
    fields.frequency[c] = ToStd(Find<QLineEdit>(ctl::kArFrequency[c])->text());
    fields.mode[c] = Find<QComboBox>(ctl::kArMode[c])->currentIndex();
    fields.attenuator[c] = Find<QCheckBox>(ctl::kArAttenuator[c])->isChecked();
  }
  fields.baudRate = Find<QComboBox>(ctl::kArBaudRate)->currentIndex();
  return fields;
}

bool Ar3000aBox::Accept() { return AcceptAr3000aBox(Fields()); }

}  // namespace orvane::ui
