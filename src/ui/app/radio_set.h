#pragma once
// One exclusive set of radio buttons from a table of (control id, value, label): the
// display settings, the listing text file and the printed listing choose their formats
// with the same buttons.

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <cstddef>

#include "app/settings_dialog_texts.h"
#include "ui/app/app_dialog.h"

namespace orvane::ui {

// The buttons laid out in the box, the button of value ticked. A button's id in the group
// is its place in the table (-1, the value of "Raw", is no id).
template <typename Button, std::size_t N>
QButtonGroup* RadioSet(QObject* owner, const Button (&buttons)[N], QBoxLayout* box, int value) {
  auto* group = new QButtonGroup(owner);
  for (std::size_t i = 0; i < N; ++i) {
    auto* radio = new QRadioButton(Text(buttons[i].label));
    radio->setObjectName(QString::number(buttons[i].id));
    radio->setChecked(buttons[i].value == value);
    group->addButton(radio, static_cast<int>(i));
    box->addWidget(radio);
  }
  box->addStretch();
  return group;
}

template <typename Button, std::size_t N>
int TickedValue(const QButtonGroup* group, const Button (&buttons)[N]) {
  const int place = group->checkedId();
  return place >= 0 && place < static_cast<int>(N) ? buttons[place].value : buttons[0].value;
}

// The "Lat/Long" group the three dialogs share: the position formats beside the signs, the
// held ones ticked. The two button sets go to latLong and sign.
inline QGroupBox* PositionGroup(QObject* owner, int heldLatLong, int heldSign, QButtonGroup*& latLong,
                                QButtonGroup*& sign) {
  auto* position = new QGroupBox(Text(text::kLatLongGroup));
  auto* columns = new QHBoxLayout(position);
  auto* formats = new QVBoxLayout;
  auto* signs = new QVBoxLayout;
  columns->addLayout(formats);
  columns->addSpacing(24);
  columns->addLayout(signs);
  columns->addStretch();
  latLong = RadioSet(owner, kLatLongButtons, formats, heldLatLong);
  sign = RadioSet(owner, kSignButtons, signs, heldSign);
  return position;
}

}  // namespace orvane::ui
