#include "ui/app/display_box.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/display_settings.h"
#include "app/settings_dialog_texts.h"
#include "views/view_state.h"

namespace orvane::ui {
namespace {

// One exclusive set of radio buttons laid out in the box, the button of value ticked. A
// button's id in the group is its place in the table (-1, the value of "Raw", is no id).
template <std::size_t N>
QButtonGroup* RadioSet(QObject* owner, const DisplayButton (&buttons)[N], QBoxLayout* box, int value) {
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

template <std::size_t N>
int TickedValue(const QButtonGroup* group, const DisplayButton (&buttons)[N]) {
  const int place = group->checkedId();
  return place >= 0 && place < static_cast<int>(N) ? buttons[place].value : buttons[0].value;
}

}  // namespace

DisplayBox::DisplayBox(QWidget* parent) : AppDialog(text::kDisplayTemplate, text::kDisplayTitle, parent) {
  const DisplayFormat held = OfferedDisplayFormat(gViews.format);

  auto* position = new QGroupBox(Text(text::kLatLongGroup));
  auto* columns = new QHBoxLayout(position);
  auto* formats = new QVBoxLayout;
  auto* signs = new QVBoxLayout;
  columns->addLayout(formats);
  columns->addSpacing(24);
  columns->addLayout(signs);
  columns->addStretch();
  latLong_ = RadioSet(this, kLatLongButtons, formats, held.latLong);
  sign_ = RadioSet(this, kSignButtons, signs, held.sign);

  auto* reading = new QGroupBox(Text(text::kReadingGroup));
  auto* row = new QHBoxLayout(reading);
  reading_ = RadioSet(this, kReadingButtons, row, held.decimalPlaces);

  auto* body = new QVBoxLayout;
  body->addWidget(position);
  body->addWidget(reading);
  SetBody(body);
}

bool DisplayBox::Confirm() {
  ApplyDisplaySettings({TickedValue(latLong_, kLatLongButtons), TickedValue(sign_, kSignButtons),
                        TickedValue(reading_, kReadingButtons)});
  return true;
}

}  // namespace orvane::ui
