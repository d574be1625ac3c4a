/*
 * Builds the dialog that makes a listing file. It has a path edit, proposed on the desktop and
 * changeable through the SelectText file dialog, and three groups of choices: position, reading
 * and separator. The choices start from the stored listing format as OfferedListingFileFormat
 * gives it. Confirm reads the ticked button in each set back into a ListingFileFormat and passes
 * it, with the path, to MakeFileBoxOk.
 */
#include "ui/files/make_file_box.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "app/settings_dialog_texts.h"
#include "data/settings_file.h"
#include "files/file_dialog.h"
#include "files/files_texts.h"
#include "files/listing_file.h"
#include "ui/app/radio_set.h"

namespace orvane::ui {

MakeFileBox::MakeFileBox(QWidget* parent) : AppDialog(text::kMakeFileTemplate, text::kMakeFileTitle, parent) {
  // The stored format passes through OfferedListingFileFormat before any button is ticked from it.
  const ListingFileFormat held = OfferedListingFileFormat(ReadListingFileFormat());

  auto* file = new QGroupBox(Text(text::kFileNameGroup));
  auto* fileRow = new QHBoxLayout(file);
  name_ = Named(kFileNameEdit, new QLineEdit);
  name_->setMinimumWidth(360);
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  // Paths move between QString and std::string through QFile's encodeName and decodeName, which
  // use the local file-name encoding, in both directions.
  name_->setText(QFile::decodeName(ProposedListingPath(QFile::encodeName(desktop).toStdString()).c_str()));
  auto* select = Named(kSelectFileButton, new QPushButton(Text(text::kSelectButton)));
  connect(select, &QPushButton::clicked, this, &MakeFileBox::Select);
  fileRow->addWidget(name_);
  fileRow->addWidget(select);

  // latLong_ and sign_, passed here, are the sets Confirm later reads for position and sign.
  QGroupBox* position = PositionGroup(this, held.latLong, held.sign, latLong_, sign_);

  auto* reading = new QGroupBox(Text(text::kReadingGroup));
  reading_ = RadioSet(this, kReadingButtons, new QVBoxLayout(reading), held.decimalPlaces);
  auto* separator = new QGroupBox(Text(text::kSeparatorGroup));
  separator_ = RadioSet(this, kSeparatorButtons, new QVBoxLayout(separator), held.separator);

  auto* choices = new QHBoxLayout;
  choices->addWidget(position);
  choices->addWidget(reading);
  choices->addWidget(separator);
  auto* body = new QVBoxLayout;
  body->addWidget(file);
  body->addLayout(choices);
  SetBody(body);
}

void MakeFileBox::Select() {
  // The buffer starts empty, so the typed name in name_ is not passed to the file dialog.
  char path[kPathSize] = "";
  // The edit changes only when the file dialog is confirmed.
  if (ShowFileDialog(Owner::ActiveDialog, path, sizeof path, FileDialogMode::SelectText)) {
    name_->setText(QFile::decodeName(path));
  }
}

bool MakeFileBox::Confirm() {
  // The aggregate's order is lat-long, sign, reading, separator, each read as the ticked button's
  // value from its own table.
  const ListingFileFormat chosen{TickedValue(latLong_, kLatLongButtons), TickedValue(sign_, kSignButtons),
                                 TickedValue(reading_, kReadingButtons),
                                 TickedValue(separator_, kSeparatorButtons)};
  // The path is encoded for the file system the same way it was decoded for display.
  return MakeFileBoxOk(QFile::encodeName(name_->text()).toStdString(), chosen);
}

}  // namespace orvane::ui
