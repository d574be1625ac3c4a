/*
 * Builds the display settings dialog as a position group and a row of reading buttons, each ticked
 * from the format offered for the current views. OK turns the ticked buttons back into values and
 * applies them.
 */
#include "ui/app/display_box.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/display_settings.h"
#include "app/settings_dialog_texts.h"
#include "ui/app/radio_set.h"
#include "views/view_state.h"

namespace orvane::ui {

DisplayBox::DisplayBox(QWidget* parent) : AppDialog(text::kDisplayTemplate, text::kDisplayTitle, parent) {
  const DisplayFormat held = OfferedDisplayFormat(gViews.format);

  QGroupBox* position = PositionGroup(this, held.latLong, held.sign, latLong_, sign_);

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
  // Applying cannot refuse here, so OK always closes the dialog.
  return true;
}

}  // namespace orvane::ui
