/*
 * Lays out the calibration editor at fixed pixel positions and routes every button, channel radio
 * and list selection through Carry. Carry copies the two edits into gCalEditor, runs one core
 * command, then refreshes the whole dialog from gCalEditor with ShowEditor. Apart from its
 * widgets, the dialog keeps no editing state; gCalEditor is the shared state read and written at
 * each step. paintEvent asks CalEditorCurve for the curve's layout on every paint and remembers
 * its rectangle, so RedrawCurve can repaint just that area. Done and the close box both go through
 * Close, where CloseCalEditor can refuse.
 */
#include "ui/files/calibration_box.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "app/frame_commands.h"
#include "base/dialog_buttons.h"
#include "files/calibration_curve.h"
#include "files/calibration_editor.h"
#include "files/calibration_editor_texts.h"
#include "ui/app/centre_window.h"
#include "ui/views/draw_bevel.h"
#include "views/bevel.h"

namespace orvane::ui {
namespace {

// All Place rectangles are laid out against this size, and setFixedSize stops the user from
// resizing.
constexpr QSize kBoxSize{640, 440};

QColor Colour(CalRgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

template <typename Widget>
Widget* Place(Widget* widget, int id, const QRect& where) {
  // An id of 0 means no object name; labels and group boxes use it.
  if (id != 0) widget->setObjectName(QString::number(id));
  // Positions are absolute, in the parent's coordinates, with no layout managing them.
  widget->setGeometry(where);
  return widget;
}

QPushButton* Button(int id, const char* label, const QRect& where, QWidget* parent) {
  return Place(new QPushButton(QString::fromUtf8(label), parent), id, where);
}

QLabel* Label(const char* text, const QRect& where, QWidget* parent) {
  return Place(new QLabel(QString::fromUtf8(text), parent), 0, where);
}

}  // namespace

CalibrationBox::CalibrationBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CalibrationBox"));
  setWindowTitle(QString::fromUtf8(text::kCalEditorTemplateTitle));
  setFixedSize(kBoxSize);

  auto* group = Place(new QGroupBox(QString::fromUtf8(text::kCalChannelSelect), this), 0, {10, 4, 300, 76});
  channels_ = new QButtonGroup(this);
  for (int c = 0; c < kCalChannels; ++c) {
    // Two columns of radios: c%2 picks the column, 144 pixels apart, and c/2 picks the row, 24
    // apart. Channel 3, for example, sits at (12+144, 22+24) = (156, 46).
    const QRect where(12 + (c % 2) * 144, 22 + (c / 2) * 24, 136, 22);
    auto* radio = Place(new QRadioButton(QString::fromUtf8(text::kCalChannelLabel[c]), group),
                        kCalChannelButton[c], where);
    // The button id is the channel index; both idClicked and channels_->button(editor.channel)
    // rely on this.
    channels_->addButton(radio, c);
  }
  Label(text::kCalCurveLabel, {10, 86, 300, 20}, this);

  Label(text::kCalPowerAxis, {330, 4, 90, 20}, this);
  Label(text::kCalValueAxis, {420, 4, 90, 20}, this);
  list_ = Place(new QListWidget(this), kCalList, {330, 26, 170, 290});
  list_->setSortingEnabled(false);  // the core keeps the lines in order

  Label(text::kCalPowerLabel, {510, 26, 120, 18}, this);
  power_ = Place(new QLineEdit(this), kCalPowerEdit, {510, 44, 120, 24});
  Label(text::kCalValueLabel, {510, 72, 120, 18}, this);
  value_ = Place(new QLineEdit(this), kCalValueEdit, {510, 90, 120, 24});
  QPushButton* insert = Button(kCalInsertPower, text::kCalInsertPowerLabel, {510, 124, 120, 26}, this);
  QPushButton* add = Button(kCalAdd, text::kCalAddLabel, {510, 160, 120, 26}, this);
  QPushButton* change = Button(kCalChange, text::kCalChangeLabel, {510, 192, 120, 26}, this);
  QPushButton* remove = Button(kCalDelete, text::kCalDeleteLabel, {510, 224, 120, 26}, this);

  auto* files = Place(new QGroupBox(QString::fromUtf8(text::kCalFileGroup), this), 0, {330, 324, 300, 60});
  QPushButton* fresh = Button(kCalNew, text::kCalNewLabel, {8, 24, 66, 26}, files);
  QPushButton* open = Button(kCalOpen, text::kCalOpenLabel, {80, 24, 66, 26}, files);
  QPushButton* save = Button(kCalSave, text::kCalSaveLabel, {152, 24, 66, 26}, files);
  QPushButton* saveAs = Button(kCalSaveAs, text::kCalSaveAsLabel, {224, 24, 68, 26}, files);

  QPushButton* done = Button(ctl::kOk, text::kCalDoneLabel, {440, 400, 90, 28}, this);
  QPushButton* help = Button(ctl::kHelp, text::kCalHelpLabel, {540, 400, 90, 28}, this);
  // Done is the default button, so Enter activates it, and that goes through accept and then
  // Close.
  done->setDefault(true);

  connect(channels_, &QButtonGroup::idClicked, this,
          [this](int c) { Carry([c] { CalEditorSelectChannel(c); }); });
  connect(list_, &QListWidget::currentRowChanged, this,
          [this](int row) { Carry([row] { CalEditorSelectLine(row); }); });
  connect(insert, &QPushButton::clicked, this, [this] { Carry(CalEditorInsertPower); });
  connect(add, &QPushButton::clicked, this, [this] { Carry(CalEditorAdd); });
  connect(change, &QPushButton::clicked, this, [this] { Carry(CalEditorChange); });
  connect(remove, &QPushButton::clicked, this, [this] { Carry(CalEditorDelete); });
  connect(fresh, &QPushButton::clicked, this, [this] { Carry(CalEditorNew); });
  connect(open, &QPushButton::clicked, this, [this] { Carry(CalEditorOpenFile); });
  connect(save, &QPushButton::clicked, this, [this] { Carry(CalEditorSave); });
  connect(saveAs, &QPushButton::clicked, this, [this] { Carry(CalEditorSaveAs); });
  // Done goes through the overridden accept, so it passes the same check in Close as the close
  // box.
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(); });

  // The core editor is opened before the first ShowEditor, which reads gCalEditor.
  OpenCalEditor();
  ShowEditor();
}

template <typename Command>
void CalibrationBox::Carry(Command command) {
  // The edits are copied before the command runs, so commands such as add or change see what is
  // typed now rather than what was last shown.
  gCalEditor.powerEdit = power_->text().toStdString();
  gCalEditor.valueEdit = value_->text().toStdString();
  command();
  // ShowEditor then overwrites the edits with whatever the command left in gCalEditor.
  ShowEditor();
}

void CalibrationBox::ShowEditor() {
  const CalEditor& editor = gCalEditor;
  setWindowTitle(QString::fromStdString(CalEditorTitle()));
  if (QAbstractButton* radio = channels_->button(editor.channel)) radio->setChecked(true);
  // Blocks list_'s signals until the end of the function. Otherwise clear and setCurrentRow would
  // call back into CalEditorSelectLine through Carry in the middle of the refresh.
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (int k = 0; k < editor.count; ++k) list_->addItem(QString::fromUtf8(editor.lines[k].text));
  list_->setCurrentRow(editor.selected);
  power_->setText(QString::fromStdString(editor.powerEdit));
  value_->setText(QString::fromStdString(editor.valueEdit));
  // Repaints the whole dialog, so paintEvent lays out and draws the curve again.
  update();
}

// A three-pixel margin on each side reaches past the outline, which is drawn one pixel outside
// curveArea_ at the left and top.
void CalibrationBox::RedrawCurve() { update(curveArea_.adjusted(-3, -3, 3, 3)); }

void CalibrationBox::accept() { Close(QDialog::Accepted); }

void CalibrationBox::reject() { Close(QDialog::Rejected); }

// Done and the close box alike: a save the user asked for that did not happen keeps the
// editor open.
void CalibrationBox::Close(int result) {
  // An empty command, run only so the typed edits reach gCalEditor before CloseCalEditor judges
  // them.
  Carry([] {});
  // If the core refuses, the dialog stays open, refreshed to show what the core now holds.
  if (!CloseCalEditor()) {
    ShowEditor();
    return;
  }
  // Calls QDialog::done directly, since accept or reject would re-enter Close.
  QDialog::done(result);
}

void CalibrationBox::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  CalCurve curve;
  // The curve is laid out against the whole dialog, from (0,0) to its size, on every paint, so
  // curveArea_ always matches the last drawing.
  CalEditorCurve(0, 0, width(), height(), curve);
  curveArea_ = QRect(QPoint(curve.left, curve.top), QPoint(curve.right, curve.bottom));
  QPainter painter(this);
  DrawBevel(&painter, curve.left, curve.top, curve.right, curve.bottom, kCalBevelWidth, kBevelSunken);
  // White inside a black outline one pixel out, the outline's right and bottom on the
  // area's own last column and row.
  painter.fillRect(QRect(QPoint(curve.left, curve.top), QPoint(curve.plotRight, curve.plotBottom)),
                   Qt::white);
  painter.setPen(Qt::black);
  painter.drawLine(curve.left - 1, curve.top - 1, curve.right, curve.top - 1);
  painter.drawLine(curve.right, curve.top - 1, curve.right, curve.bottom);
  painter.drawLine(curve.right, curve.bottom, curve.left - 1, curve.bottom);
  painter.drawLine(curve.left - 1, curve.bottom, curve.left - 1, curve.top - 1);

  // The marker is a dotted vertical line at markerX, from plotBottom up to top, drawn even when
  // there are no points.
  painter.setPen(QPen(Colour(kCalMarkerColour), 1, Qt::DotLine));
  painter.drawLine(curve.markerX, curve.plotBottom, curve.markerX, curve.top);
  // With no points, only the frame and the marker are drawn.
  if (curve.count == 0) return;
  painter.setPen(QPen(Colour(kCalCurveColour), 1));
  // The array holds kCalCapacity + 2 points, so curve.count must not exceed that.
  QPoint points[kCalCapacity + 2];
  for (int k = 0; k < curve.count; ++k) points[k] = QPoint(curve.points[k].x, curve.points[k].y);
  painter.drawPolyline(points, curve.count);
}

void CalibrationBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred after the base showEvent, once the window exists at its fixed size.
  CentreWindow(this, 0);
}

}  // namespace orvane::ui
