/*
 * Each group (time, date, latitude, longitude) is sent to the controller by its own Set button,
 * rather than all at once on close. The constructor takes the starting values from OpenGpsBox,
 * builds the groups and wires each Set button. A Set button reads its edits into a fields struct
 * and passes it to the matching SetGps call. When that call succeeds, the struct is written back
 * into the edits. Initialise, Self Test and Reset call the core directly. CloseGpsBox runs in
 * done() and again in the destructor, so a dialog that is closed and then destroyed calls it
 * twice.
 */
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

QLabel* Label(const char* text) { return new QLabel(Text(text)); }

std::string Typed(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

GpsBox::GpsBox(QWidget* parent) : AppDialog(text::kGpsBoxTemplate, text::kGpsBoxTitle, parent) {
  // The starting fields come from OpenGpsBox, given the current calendar time from std::time.
  const GpsBoxFields fields = OpenGpsBox(std::time(nullptr));

  auto* timeBox = new QGroupBox(Text(ctl::label::kSetTime));
  auto* timeRow = new QHBoxLayout(timeBox);
  // The last argument is the maximum length: two characters for hour, minute and second, six for
  // the UTC offset. Edit also derives each box's width from it.
  hour_ = Edit(ctl::kGpsHour, fields.time.hour, 2);
  minute_ = Edit(ctl::kGpsMinute, fields.time.minute, 2);
  second_ = Edit(ctl::kGpsSecond, fields.time.second, 2);
  utcOffset_ = Edit(ctl::kGpsUtcOffset, fields.time.utcOffset, 6);
  QPushButton* setTime = Button(ctl::kGpsSetTime, ctl::label::kSet);
  for (QWidget* widget :
       std::initializer_list<QWidget*>{Label(ctl::label::kHour), hour_, Label(ctl::label::kMinute), minute_,
                                       Label(ctl::label::kSecond), second_})
    timeRow->addWidget(widget);
  // A 12-pixel gap separates the clock fields from the UTC offset.
  timeRow->addSpacing(12);
  timeRow->addWidget(Label(ctl::label::kUtcOffset));
  timeRow->addWidget(utcOffset_);
  timeRow->addStretch();
  timeRow->addWidget(setTime);

  auto* dateBox = new QGroupBox(Text(ctl::label::kSetDate));
  auto* dateRow = new QHBoxLayout(dateBox);
  day_ = Edit(ctl::kGpsDay, fields.date.day, 2);
  month_ = Edit(ctl::kGpsMonth, fields.date.month, 2);
  year_ = Edit(ctl::kGpsYear, fields.date.year, 4);
  QPushButton* setDate = Button(ctl::kGpsSetDate, ctl::label::kSet);
  for (QWidget* widget : std::initializer_list<QWidget*>{
           Label(ctl::label::kDay), day_, Label(ctl::label::kMonth), month_, Label(ctl::label::kYear), year_})
    dateRow->addWidget(widget);
  dateRow->addStretch();
  dateRow->addWidget(setDate);

  auto* positionBox = new QGroupBox(Text(ctl::label::kSetPosition));
  auto* grid = new QGridLayout(positionBox);
  // One position line per axis. Row holds the ids of the axis's controls, its hemisphere labels,
  // its number of degree digits (2 for latitude, 3 for longitude), and references to the core's
  // values and to the member controls being filled.
  struct Row {
    const char* name;
    int positive, negative, degrees, minutes, seconds, set;
    const char* positiveLabel;
    const char* negativeLabel;
    int degreeDigits;
    const GpsPositionFields& fields;
    PositionControls& controls;
  };
  // The references bind to the local fields and to latitude_ and longitude_. So assigning through
  // row.controls sets the dialog's members themselves.
  const Row rows[2] = {
      {ctl::label::kLatitude, ctl::kGpsNorth, ctl::kGpsSouth, ctl::kGpsLatDegrees, ctl::kGpsLatMinutes,
       ctl::kGpsLatSeconds, ctl::kGpsSetLatitude, ctl::label::kNorth, ctl::label::kSouth, 2, fields.latitude,
       latitude_},
      {ctl::label::kLongitude, ctl::kGpsEast, ctl::kGpsWest, ctl::kGpsLongDegrees, ctl::kGpsLongMinutes,
       ctl::kGpsLongSeconds, ctl::kGpsSetLongitude, ctl::label::kEast, ctl::label::kWest, 3, fields.longitude,
       longitude_},
  };
  QPushButton* setPosition[2];
  for (int r = 0; r < 2; ++r) {
    const Row& row = rows[r];
    PositionControls& controls = row.controls;
    controls.positive = Named(row.positive, new QRadioButton(Text(row.positiveLabel)));
    controls.negative = Named(row.negative, new QRadioButton(Text(row.negativeLabel)));
    // Each axis gets its own exclusive group. All four radio buttons share the position box as
    // parent, so without these groups auto-exclusivity would treat them as one set, and choosing
    // East would clear North.
    auto* hemisphere = new QButtonGroup(this);
    hemisphere->addButton(controls.positive);
    hemisphere->addButton(controls.negative);
    controls.degrees = Edit(row.degrees, row.fields.degrees, row.degreeDigits);
    controls.minutes = Edit(row.minutes, row.fields.minutes, 2);
    controls.seconds = Edit(row.seconds, row.fields.seconds, 8);
    setPosition[r] = Button(row.set, ctl::label::kSet);
    // Fills the new controls from the core's values. If the hemisphere is neither value, both
    // buttons start unchecked.
    Show(controls, row.fields);
    const QList<QWidget*> cells = {Label(row.name),   controls.positive,
                                   controls.negative, Label(ctl::label::kDegrees),
                                   controls.degrees,  Label(ctl::label::kMinutes),
                                   controls.minutes,  Label(ctl::label::kSeconds),
                                   controls.seconds,  setPosition[r]};
    // Grid columns 0 to 9 hold: the name, the two hemisphere buttons, a label and edit pair each
    // for degrees, minutes and seconds, and then Set.
    for (int column = 0; column < cells.size(); ++column) grid->addWidget(cells[column], r, column);
  }
  // Column 8 is the seconds edit. It takes any spare width, which arises only when another group
  // is wider, and this keeps Set at the right edge.
  grid->setColumnStretch(8, 1);

  // Done uses OK's id and is the default button, so Enter closes the dialog. Closing sends
  // nothing, because each group has already been sent by its own Set button.
  QPushButton* done = Button(ctl::kOk, ctl::label::kDone);
  done->setDefault(true);
  QPushButton* initialise = Button(ctl::kGpsInitialise, ctl::label::kInitialise);
  QPushButton* selfTest = Button(ctl::kGpsSelfTest, ctl::label::kSelfTest);
  QPushButton* reset = Button(ctl::kGpsReset, ctl::label::kReset);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(done);
  buttons->addWidget(HelpButton());
  buttons->addStretch();
  buttons->addWidget(initialise);
  buttons->addWidget(selfTest);
  buttons->addWidget(reset);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(timeBox);
  layout->addWidget(dateBox);
  layout->addWidget(positionBox);
  layout->addLayout(buttons);
  // The dialog is fixed at its layout's size hint and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(setTime, &QPushButton::clicked, this, [this] {
    GpsTimeFields time = TimeFields();
    if (SetGpsTime(time)) Show(time);
  });
  connect(setDate, &QPushButton::clicked, this, [this] {
    // The date's Set button also passes the typed time fields to SetGpsDate. On success only the
    // date edits are rewritten.
    GpsDateFields date{Typed(day_), Typed(month_), Typed(year_)};
    if (SetGpsDate(date, TimeFields())) Show(date);
  });
  connect(setPosition[0], &QPushButton::clicked, this, [this] {
    // Fields and Show are static and work on whichever axis's controls they are given.
    GpsPositionFields latitude = Fields(latitude_);
    if (SetGpsLatitude(latitude)) Show(latitude_, latitude);
  });
  connect(setPosition[1], &QPushButton::clicked, this, [this] {
    GpsPositionFields longitude = Fields(longitude_);
    if (SetGpsLongitude(longitude)) Show(longitude_, longitude);
  });
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  connect(initialise, &QPushButton::clicked, this, [] { InitialiseGps(); });
  connect(selfTest, &QPushButton::clicked, this, [] { SelfTestGps(); });
  connect(reset, &QPushButton::clicked, this, [] { ResetGps(); });
}

GpsBox::~GpsBox() {
  // A dialog destroyed without closing still stops being the one results are shown over.
  CloseGpsBox();
}

// Done (through accept()), Escape (through reject()) and the close box all end here. The result
// asked for is ignored and Accepted is always reported, so exec() returns Accepted however the
// dialog was closed.
void GpsBox::done(int) {
  CloseGpsBox();
  AppDialog::done(QDialog::Accepted);
}

QPushButton* GpsBox::Button(int id, const char* label) {
  auto* button = Named(id, new QPushButton(Text(label)));
  // Turning autoDefault off keeps Enter on Done rather than on a Set button that has focus.
  button->setAutoDefault(false);
  return button;
}

QLineEdit* GpsBox::Edit(int id, const std::string& text, int maxLength) {
  auto* edit = Named(id, new QLineEdit(QString::fromStdString(text)));
  edit->setMaxLength(maxLength);
  // The width is the advance of '0' times (maxLength + 1), plus 12 pixels. For example, at 7
  // pixels a digit, a two-character edit is 7 × 3 + 12 = 33 pixels wide, and the four-character
  // year is 7 × 5 + 12 = 47.
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (maxLength + 1) + 12);
  return edit;
}

GpsTimeFields GpsBox::TimeFields() const {
  return {Typed(hour_), Typed(minute_), Typed(second_), Typed(utcOffset_)};
}

void GpsBox::Show(const GpsTimeFields& time) {
  hour_->setText(QString::fromStdString(time.hour));
  minute_->setText(QString::fromStdString(time.minute));
  second_->setText(QString::fromStdString(time.second));
  utcOffset_->setText(QString::fromStdString(time.utcOffset));
}

void GpsBox::Show(const GpsDateFields& date) {
  day_->setText(QString::fromStdString(date.day));
  month_->setText(QString::fromStdString(date.month));
  year_->setText(QString::fromStdString(date.year));
}

// If neither radio button is checked, hemisphere keeps the value GpsPositionFields was constructed
// with. The exclusive group allows at most one of them to be checked.
GpsPositionFields GpsBox::Fields(const PositionControls& controls) {
  GpsPositionFields fields;
  if (controls.positive->isChecked()) fields.hemisphere = Hemisphere::Positive;
  if (controls.negative->isChecked()) fields.hemisphere = Hemisphere::Negative;
  fields.degrees = Typed(controls.degrees);
  fields.minutes = Typed(controls.minutes);
  fields.seconds = Typed(controls.seconds);
  return fields;
}

void GpsBox::Show(const PositionControls& controls, const GpsPositionFields& fields) {
  // Used both to fill a new axis and to show the values after a successful Set. A hemisphere that
  // is neither value leaves the buttons as they stand.
  controls.positive->setChecked(fields.hemisphere == Hemisphere::Positive);
  controls.negative->setChecked(fields.hemisphere == Hemisphere::Negative);
  controls.degrees->setText(QString::fromStdString(fields.degrees));
  controls.minutes->setText(QString::fromStdString(fields.minutes));
  controls.seconds->setText(QString::fromStdString(fields.seconds));
}

}  // namespace orvane::ui
