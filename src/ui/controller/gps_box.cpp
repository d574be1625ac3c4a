#include "ui/controller/gps_box.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <ctime>

#include "controller/controller_controls.h"
#include "controller/controller_texts.h"

namespace orvane::ui {
namespace {

QLabel* Label(const char* text) { return new QLabel(QString::fromUtf8(text)); }

}  // namespace

QPointer<GpsBox> GpsBox::openInstance_;

GpsBox::GpsBox(QWidget* owner) : ControllerDialog(owner, text::kGpsBoxTitle) {
  const GpsBoxFields fields = OpenGpsBox(std::time(nullptr));
  openInstance_ = this;

  auto* timeBox = new QGroupBox(QString::fromUtf8(ctl::label::kSetTime), this);
  auto* timeRow = new QHBoxLayout(timeBox);
  timeRow->addWidget(Label(ctl::label::kHour));
  timeRow->addWidget(MakeEdit(ctl::kGpsHour, fields.time.hour, 2));
  timeRow->addWidget(Label(ctl::label::kMinute));
  timeRow->addWidget(MakeEdit(ctl::kGpsMinute, fields.time.minute, 2));
  timeRow->addWidget(Label(ctl::label::kSecond));
  timeRow->addWidget(MakeEdit(ctl::kGpsSecond, fields.time.second, 2));
  timeRow->addSpacing(12);
  timeRow->addWidget(Label(ctl::label::kUtcOffset));
  timeRow->addWidget(MakeEdit(ctl::kGpsUtcOffset, fields.time.utcOffset, 6));
  timeRow->addStretch();
  QPushButton* setTime = MakeButton(ctl::kGpsSetTime, ctl::label::kSet);
  timeRow->addWidget(setTime);

  auto* dateBox = new QGroupBox(QString::fromUtf8(ctl::label::kSetDate), this);
  auto* dateRow = new QHBoxLayout(dateBox);
  dateRow->addWidget(Label(ctl::label::kDay));
  dateRow->addWidget(MakeEdit(ctl::kGpsDay, fields.date.day, 2));
  dateRow->addWidget(Label(ctl::label::kMonth));
  dateRow->addWidget(MakeEdit(ctl::kGpsMonth, fields.date.month, 2));
  dateRow->addWidget(Label(ctl::label::kYear));
  dateRow->addWidget(MakeEdit(ctl::kGpsYear, fields.date.year, 4));
  dateRow->addStretch();
  QPushButton* setDate = MakeButton(ctl::kGpsSetDate, ctl::label::kSet);
  dateRow->addWidget(setDate);

  auto* positionBox = new QGroupBox(QString::fromUtf8(ctl::label::kSetPosition), this);
  auto* grid = new QGridLayout(positionBox);
  struct Row {
    const char* name;
    int positive, negative, degrees, minutes, seconds, set;
    const char* positiveLabel;
    const char* negativeLabel;
    int degreeDigits;
    const GpsPositionFields& fields;
  };
  const Row rows[2] = {
      {ctl::label::kLatitude, ctl::kGpsNorth, ctl::kGpsSouth, ctl::kGpsLatDegrees, ctl::kGpsLatMinutes,
       ctl::kGpsLatSeconds, ctl::kGpsSetLatitude, ctl::label::kNorth, ctl::label::kSouth, 2, fields.latitude},
      {ctl::label::kLongitude, ctl::kGpsEast, ctl::kGpsWest, ctl::kGpsLongDegrees, ctl::kGpsLongMinutes,
       ctl::kGpsLongSeconds, ctl::kGpsSetLongitude, ctl::label::kEast, ctl::label::kWest, 3,
       fields.longitude},
  };
  for (int r = 0; r < 2; ++r) {
    const Row& row = rows[r];
    auto* hemisphere = new QButtonGroup(this);
    auto* positive = Make<QRadioButton>(row.positive, QString::fromUtf8(row.positiveLabel));
    auto* negative = Make<QRadioButton>(row.negative, QString::fromUtf8(row.negativeLabel));
    hemisphere->addButton(positive);
    hemisphere->addButton(negative);
    grid->addWidget(Label(row.name), r, 0);
    grid->addWidget(positive, r, 1);
    grid->addWidget(negative, r, 2);
    grid->addWidget(Label(ctl::label::kDegrees), r, 3);
    grid->addWidget(MakeEdit(row.degrees, row.fields.degrees, row.degreeDigits), r, 4);
    grid->addWidget(Label(ctl::label::kMinutes), r, 5);
    grid->addWidget(MakeEdit(row.minutes, row.fields.minutes, 2), r, 6);
    grid->addWidget(Label(ctl::label::kSeconds), r, 7);
    grid->addWidget(MakeEdit(row.seconds, row.fields.seconds, 8), r, 8);
    grid->addWidget(MakeButton(row.set, ctl::label::kSet), r, 9);
  }
  grid->setColumnStretch(8, 1);
  ShowLatitude(fields.latitude);
  ShowLongitude(fields.longitude);

  QPushButton* done = MakeButton(ctl::kOk, ctl::label::kDone);
  done->setDefault(true);
  QPushButton* initialise = MakeButton(ctl::kGpsInitialise, ctl::label::kInitialise);
  QPushButton* selfTest = MakeButton(ctl::kGpsSelfTest, ctl::label::kSelfTest);
  QPushButton* reset = MakeButton(ctl::kGpsReset, ctl::label::kReset);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(done);
  buttons->addWidget(MakeHelpButton());
  buttons->addStretch();
  buttons->addWidget(initialise);
  buttons->addWidget(selfTest);
  buttons->addWidget(reset);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(timeBox);
  layout->addWidget(dateBox);
  layout->addWidget(positionBox);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(setTime, &QPushButton::clicked, this, &GpsBox::SetTime);
  connect(setDate, &QPushButton::clicked, this, &GpsBox::SetDate);
  connect(Find<QPushButton>(ctl::kGpsSetLatitude), &QPushButton::clicked, this, &GpsBox::SetLatitude);
  connect(Find<QPushButton>(ctl::kGpsSetLongitude), &QPushButton::clicked, this, &GpsBox::SetLongitude);
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  connect(initialise, &QPushButton::clicked, this, [] { InitialiseGps(); });
  connect(selfTest, &QPushButton::clicked, this, [] { SelfTestGps(); });
  connect(reset, &QPushButton::clicked, this, [] { ResetGps(); });
}

GpsBox::~GpsBox() {
  // A dialog destroyed without closing still stops being the one results are shown over.
  if (openInstance_ == this) CloseGpsBox();
}

GpsBox* GpsBox::OpenInstance() { return openInstance_.data(); }

// Done, Escape and the close box all close the dialog with result 1.
void GpsBox::done(int) {
  CloseGpsBox();
  openInstance_.clear();
  ControllerDialog::done(QDialog::Accepted);
}

QLineEdit* GpsBox::MakeEdit(int id, const std::string& text, int maxLength) {
  auto* edit = Make<QLineEdit>(id, ToQ(text));
  edit->setMaxLength(maxLength);
  const int width = edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (maxLength + 1) + 12;
  edit->setFixedWidth(width);
  return edit;
}

QString GpsBox::Text(int id) const { return Find<QLineEdit>(id)->text(); }

void GpsBox::SetText(int id, const std::string& text) { Find<QLineEdit>(id)->setText(ToQ(text)); }

void GpsBox::Show(const GpsTimeFields& time) {
  SetText(ctl::kGpsHour, time.hour);
  SetText(ctl::kGpsMinute, time.minute);
  SetText(ctl::kGpsSecond, time.second);
  SetText(ctl::kGpsUtcOffset, time.utcOffset);
}

void GpsBox::Show(const GpsDateFields& date) {
  SetText(ctl::kGpsDay, date.day);
  SetText(ctl::kGpsMonth, date.month);
  SetText(ctl::kGpsYear, date.year);
}

void GpsBox::ShowLatitude(const GpsPositionFields& latitude) {
  Find<QRadioButton>(ctl::kGpsNorth)->setChecked(latitude.hemisphere == Hemisphere::Positive);
  Find<QRadioButton>(ctl::kGpsSouth)->setChecked(latitude.hemisphere == Hemisphere::Negative);
  SetText(ctl::kGpsLatDegrees, latitude.degrees);
  SetText(ctl::kGpsLatMinutes, latitude.minutes);
  SetText(ctl::kGpsLatSeconds, latitude.seconds);
}

void GpsBox::ShowLongitude(const GpsPositionFields& longitude) {
  Find<QRadioButton>(ctl::kGpsEast)->setChecked(longitude.hemisphere == Hemisphere::Positive);
  Find<QRadioButton>(ctl::kGpsWest)->setChecked(longitude.hemisphere == Hemisphere::Negative);
  SetText(ctl::kGpsLongDegrees, longitude.degrees);
  SetText(ctl::kGpsLongMinutes, longitude.minutes);
  SetText(ctl::kGpsLongSeconds, longitude.seconds);
}

GpsTimeFields GpsBox::TimeFields() const {
  return {ToStd(Text(ctl::kGpsHour)), ToStd(Text(ctl::kGpsMinute)), ToStd(Text(ctl::kGpsSecond)),
          ToStd(Text(ctl::kGpsUtcOffset))};
}

GpsDateFields GpsBox::DateFields() const {
  return {ToStd(Text(ctl::kGpsDay)), ToStd(Text(ctl::kGpsMonth)), ToStd(Text(ctl::kGpsYear))};
}

GpsPositionFields GpsBox::PositionFields(int positiveId, int negativeId, int degreesId, int minutesId,
                                         int secondsId) const {
  GpsPositionFields fields;
  if (Find<QRadioButton>(positiveId)->isChecked()) fields.hemisphere = Hemisphere::Positive;
  if (Find<QRadioButton>(negativeId)->isChecked()) fields.hemisphere = Hemisphere::Negative;
  fields.degrees = ToStd(Text(degreesId));
  fields.minutes = ToStd(Text(minutesId));
  fields.seconds = ToStd(Text(secondsId));
  return fields;
}

void GpsBox::SetTime() {
  GpsTimeFields time = TimeFields();
  if (SetGpsTime(time)) Show(time);
}

void GpsBox::SetDate() {
  GpsDateFields date = DateFields();
  if (SetGpsDate(date, TimeFields())) Show(date);
}

void GpsBox::SetLatitude() {
  GpsPositionFields latitude = PositionFields(ctl::kGpsNorth, ctl::kGpsSouth, ctl::kGpsLatDegrees,
                                              ctl::kGpsLatMinutes, ctl::kGpsLatSeconds);
  if (SetGpsLatitude(latitude)) ShowLatitude(latitude);
}

void GpsBox::SetLongitude() {
  GpsPositionFields longitude = PositionFields(ctl::kGpsEast, ctl::kGpsWest, ctl::kGpsLongDegrees,
                                               ctl::kGpsLongMinutes, ctl::kGpsLongSeconds);
  if (SetGpsLongitude(longitude)) ShowLongitude(longitude);
}

}  // namespace orvane::ui
