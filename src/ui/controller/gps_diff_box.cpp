/*
 * Builds the differential-GPS dialog from the fields OpenGpsDiffBox returns, and on confirm hands
 * the ticked state and the chosen baud index back to AcceptGpsDiffBox. The combo's index is a
 * position in kGpsDiffBaudRates, so both the stored baudRate and the confirmed value are positions
 * in that table.
 */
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

GpsDiffBox::GpsDiffBox(QWidget* parent)
    : AppDialog(text::kGpsDiffBoxTemplate, text::kGpsDiffBoxTitle, parent) {
  const GpsDiffFields fields = OpenGpsDiffBox();
  enable_ = Named(ctl::kDiffEnable, new QCheckBox(Text(ctl::label::kEnableGpsDiff)));
  enable_->setChecked(fields.enabled);
  baudRate_ = Named(ctl::kDiffBaudRate, new QComboBox);
  // Items are added in table order, so the stored index selects the same rate it names.
  for (const char* entry : kGpsDiffBaudRates) baudRate_->addItem(Text(entry));
  baudRate_->setCurrentIndex(fields.baudRate);

  auto* baudRow = new QHBoxLayout;
  baudRow->addWidget(new QLabel(Text(ctl::label::kBaudRate)));
  baudRow->addWidget(baudRate_);
  baudRow->addStretch();
  auto* body = new QVBoxLayout;
  body->addWidget(enable_);
  body->addLayout(baudRow);
  SetBody(body);
}

// The fields are built with the enabled state first and the baud index second, and
// AcceptGpsDiffBox's result is returned unchanged.
bool GpsDiffBox::Confirm() { return AcceptGpsDiffBox({enable_->isChecked(), baudRate_->currentIndex()}); }

}  // namespace orvane::ui
