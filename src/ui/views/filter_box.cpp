/*
 * Builds the record filter dialog from two groups. One holds a GPS check with latitude and
 * longitude conditions. The other holds a reading condition on one channel, with a direction, a
 * threshold and calibrated or raw units. Every widget's object name is its numeric id. Confirm
 * copies each widget's state into a FilterForm and hands it to ApplyRecordFilter. Its result tells
 * AppDialog whether to close.
 */
#include "ui/views/filter_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "views/filter_texts.h"
#include "views/record_filter.h"

namespace orvane::ui {
namespace {

// Returns the widget it was given, with its own type, so creating and naming fit in one
// expression.
template <typename Widget>
Widget* WithId(Widget* widget, int id) {
  widget->setObjectName(QString::number(id));
  return widget;
}

QCheckBox* Check(int id, const char* label, QWidget* parent) {
  return WithId(new QCheckBox(QString::fromUtf8(label), parent), id);
}

// Items are added in array order, so a combo index is an index into items. The first is selected,
// and count must not exceed the array's length.
QComboBox* Choice(int id, const char* const* items, int count, QWidget* parent) {
  auto* box = WithId(new QComboBox(parent), id);
  for (int k = 0; k < count; ++k) box->addItem(QString::fromUtf8(items[k]));
  box->setCurrentIndex(0);
  return box;
}

// Each number edit starts at kFilterDefaultNumber and takes at most kFilterEditLength characters.
QLineEdit* Number(int id, QWidget* parent) {
  auto* edit = WithId(new QLineEdit(QString::fromUtf8(text::kFilterDefaultNumber), parent), id);
  edit->setMaxLength(kFilterEditLength);
  return edit;
}

QLabel* Label(const char* text, QWidget* parent) { return new QLabel(QString::fromUtf8(text), parent); }

// The typed text is passed as UTF-8, unparsed; the core reads the number.
std::string Typed(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

FilterBox::FilterBox(QWidget* parent) : AppDialog("FilterBox", text::kFilterTitle, parent) {
  // Every widget is built afresh at construction, so each opening starts the same: checks cleared,
  // first items chosen, default numbers and calibrated units.
  auto* position = new QGroupBox(QString::fromUtf8(text::kFilterOnPosition), this);
  gps_ = Check(kFilterGps, text::kFilterGpsLabel, position);
  latitude_ = Check(kFilterLatitude, text::kFilterLatitudeLabel, position);
  latitudeDirection_ = Choice(kFilterLatitudeDirection, text::kFilterDirections, 2, position);
  latitudeLimit_ = Number(kFilterLatitudeLimit, position);
  longitude_ = Check(kFilterLongitude, text::kFilterLongitudeLabel, position);
  longitudeDirection_ = Choice(kFilterLongitudeDirection, text::kFilterDirections, 2, position);
  longitudeLimit_ = Number(kFilterLongitudeLimit, position);
  auto* positionGrid = new QGridLayout(position);
  // The GPS check spans all four columns. The latitude and longitude rows each end with a unit
  // label in column 3.
  positionGrid->addWidget(gps_, 0, 0, 1, 4);
  positionGrid->addWidget(latitude_, 1, 0);
  positionGrid->addWidget(latitudeDirection_, 1, 1);
  positionGrid->addWidget(latitudeLimit_, 1, 2);
  positionGrid->addWidget(Label(text::kFilterMsec, position), 1, 3);
  positionGrid->addWidget(longitude_, 2, 0);
  positionGrid->addWidget(longitudeDirection_, 2, 1);
  positionGrid->addWidget(longitudeLimit_, 2, 2);
  positionGrid->addWidget(Label(text::kFilterMsec, position), 2, 3);

  auto* readings = new QGroupBox(QString::fromUtf8(text::kFilterOnReading), this);
  reading_ = Check(kFilterReading, text::kFilterChannelLabel, readings);
  channel_ = Choice(kFilterChannel, text::kFilterChannels, 4, readings);
  readingDirection_ = Choice(kFilterReadingDirection, text::kFilterDirections, 2, readings);
  threshold_ = Number(kFilterThreshold, readings);
  calibrated_ = WithId(new QRadioButton(QString::fromUtf8(text::kFilterCalibratedLabel), readings),
                       kFilterCalibratedUnits);
  // Sharing the parent readings, the two radio buttons are auto-exclusive in Qt, so exactly one is
  // checked once calibrated is set.
  raw_ = WithId(new QRadioButton(QString::fromUtf8(text::kFilterRawLabel), readings), kFilterRawUnits);
  calibrated_->setChecked(true);
  auto* readingGrid = new QGridLayout(readings);
  readingGrid->addWidget(reading_, 0, 0);
  readingGrid->addWidget(channel_, 0, 1);
  readingGrid->addWidget(Label(text::kFilterAllReadings, readings), 0, 2);
  readingGrid->addWidget(readingDirection_, 0, 3);
  readingGrid->addWidget(threshold_, 0, 4);
  auto* units = new QHBoxLayout;
  units->addWidget(calibrated_);
  units->addWidget(raw_);
  units->addStretch();
  // The units row spans all five columns under the reading condition.
  readingGrid->addLayout(units, 1, 0, 1, 5);

  auto* body = new QVBoxLayout;
  body->addWidget(position);
  body->addWidget(readings);
  SetBody(body);
}

bool FilterBox::Confirm() {
  FilterForm form;
  form.gps = gps_->isChecked();
  form.latitude = latitude_->isChecked();
  // Combo indexes are passed as numbers in the order of the text arrays: 0 or 1 for a direction, 0
  // to 3 for the channel.
  form.latitudeDirection = latitudeDirection_->currentIndex();
  form.latitudeLimit = Typed(latitudeLimit_);
  form.longitude = longitude_->isChecked();
  form.longitudeDirection = longitudeDirection_->currentIndex();
  form.longitudeLimit = Typed(longitudeLimit_);
  form.reading = reading_->isChecked();
  form.channel = channel_->currentIndex();
  form.readingDirection = readingDirection_->currentIndex();
  form.threshold = Typed(threshold_);
  // Only raw's state is sent; calibrated is always its opposite, as the pair is exclusive.
  form.raw = raw_->isChecked();
  return ApplyRecordFilter(form);  // when it refuses, it has shown why and the dialog stays
}

}  // namespace orvane::ui
