#include "ui/controller/gps_diff_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controller/controller_controls.h"
#include "controller/controller_texts.h"
#include "controller/gps_diff_settings.h"

namespace orvane::ui {

GpsDiffBox::GpsDiffBox(QWidget* owner) : ControllerDialog(owner, text::kGpsDiffBoxTitle) {
  const GpsDiffFields fields = OpenGpsDiffBox();
  auto* enable = Make<QCheckBox>(ctl::kDiffEnable, QString::fromUtf8(ctl::label::kEnableGpsDiff));
  enable->setChecked(fields.enabled);
  auto* baud = Make<QComboBox>(ctl::kDiffBaudRate);
  for (const char* entry : kGpsDiffBaudRates) baud->addItem(QString::fromUtf8(entry));
  baud->setCurrentIndex(fields.baudRate);

  auto* baudRow = new QHBoxLayout;
  baudRow->addWidget(new QLabel(QString::fromUtf8(ctl::label::kBaudRate)));
  baudRow->addWidget(baud);
  baudRow->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(enable);
  layout->addLayout(baudRow);
  layout->addSpacing(8);
  layout->addLayout(OkCancelHelpRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool GpsDiffBox::Accept() {
  GpsDiffFields fields;
  fields.enabled = Find<QCheckBox>(ctl::kDiffEnable)->isChecked();
  fields.baudRate = Find<QComboBox>(ctl::kDiffBaudRate)->currentIndex();
  return AcceptGpsDiffBox(fields);
}

}  // namespace orvane::ui
