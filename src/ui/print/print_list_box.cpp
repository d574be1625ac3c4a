/*
 * Builds the printed listing's options dialog from the stored listing options and writes the
 * user's choices back on OK. The constructor reads the stored options once and passes them through
 * OfferedPrintListingOptions. It then lays out the printer line, the position and reading radio
 * sets, and the heading check boxes. Confirm collects the ticked values and writes them, and
 * PrintListingCommand reads them after the dialog closes.
 */
#include "ui/print/print_list_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/settings_dialog_texts.h"
#include "print/print_listing.h"
#include "print/print_texts.h"
#include "ui/app/radio_set.h"
#include "ui/print/printer_group.h"

namespace orvane::ui {

PrintListBox::PrintListBox(QWidget* parent, PrintDestination& destination)
    : AppDialog(text::kPrintListTemplate, text::kPrintListTitle, parent) {
  const PrintListingOptions held = OfferedPrintListingOptions(ReadPrintListingOptions());

  QGroupBox* position = PositionGroup(this, held.latLong, held.sign, latLong_, sign_);

  auto* reading = new QGroupBox(Text(text::kReadingGroup));
  reading_ = RadioSet(this, kReadingButtons, new QVBoxLayout(reading), held.decimalPlaces);

  auto* header = new QGroupBox(Text(text::kHeaderGroup));
  auto* checks = new QVBoxLayout(header);
  // Each check box is named by its control id, starts in its stored state and is stacked in the
  // heading group; the returned pointer is kept for Confirm.
  const auto check = [&](int id, const char* label, bool on) {
    auto* box = Named(id, new QCheckBox(Text(label)));
    box->setChecked(on);
    checks->addWidget(box);
    return box;
  };
  date_ = check(ctl::kDateCheck, text::kDateLabel, held.date);
  files_ = check(ctl::kFilesCheck, text::kFilesLabel, held.files);
  stats_ = check(ctl::kStatsCheck, text::kStatsLabel, held.stats);
  headings_ = check(ctl::kHeadingsCheck, text::kHeadingsLabel, held.headings);
  checks->addStretch();

  auto* choices = new QHBoxLayout;
  choices->addWidget(position);
  choices->addWidget(reading);
  choices->addWidget(header);
  auto* body = new QVBoxLayout;
  body->addWidget(PrinterGroup(this, destination));
  body->addLayout(choices);
  SetBody(body);
}

bool PrintListBox::Confirm() {
  WritePrintListingOptions({TickedValue(latLong_, kLatLongButtons), TickedValue(sign_, kSignButtons),
                            TickedValue(reading_, kReadingButtons), date_->isChecked(), files_->isChecked(),
                            stats_->isChecked(), headings_->isChecked()});
  // Always accepts: Confirm refuses no combination of these choices.
  return true;
}

}  // namespace orvane::ui
