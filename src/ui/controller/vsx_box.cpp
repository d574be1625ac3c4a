/*
 * Builds the VSX3300 dialog: an enable check box over a grid of three two-character number edits,
 * each with StepArrows, plus an increment check box and a set-channel-now button. Fields reads
 * every control into one VsxFields value and Show writes one back. Each arrow press therefore
 * reads the fields, steps them by the rule given to AddNumberRow, then shows them again. The
 * button sends the current fields through SetVsxChannelNow without closing the dialog, and Confirm
 * hands them to AcceptVsxBox.
 */
#include "ui/controller/vsx_box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controller/controller_controls.h"
#include "controller/controller_texts.h"
#include "ui/controller/step_arrows.h"

namespace orvane::ui {

VsxBox::VsxBox(QWidget* parent) : AppDialog(text::kVsxBoxTemplate, text::kVsxBoxTitle, parent) {
  enable_ = Named(ctl::kVsxEnable, new QCheckBox(Text(ctl::label::kEnableVsx)));
  increment_ = Named(ctl::kVsxIncrement, new QCheckBox(Text(ctl::label::kIncrement)));
  setNow_ = Named(ctl::kVsxSetChannelNow, new QPushButton(Text(ctl::label::kSetChannelNow)));
  // Keeps the button from becoming the default while it has focus, so Enter in the dialog does not
  // set a channel by accident.
  setNow_->setAutoDefault(false);

  auto* grid = new QGridLayout;
  initialChannel_ = AddNumberRow(grid, 0, ctl::label::kInitialChannel, ctl::kVsxInitialChannel,
                                 ctl::kVsxInitialChannelArrows, StepInitialChannel);
  // Column 3 is the only stretching column, so the button sits to the right of the first number
  // row.
  grid->addWidget(setNow_, 0, 3);
  channelCount_ = AddNumberRow(grid, 1, ctl::label::kChannelCount, ctl::kVsxChannelCount,
                               ctl::kVsxChannelCountArrows, StepChannelCount);
  // Spans all four columns of row 2, between the channel count row and the input channel row.
  grid->addWidget(increment_, 2, 0, 1, 4);
  inputChannel_ = AddNumberRow(grid, 3, ctl::label::kVsxChannel, ctl::kVsxInputChannel,
                               ctl::kVsxInputChannelArrows, StepInputChannel);
  grid->setColumnStretch(3, 1);

  auto* body = new QVBoxLayout;
  body->addWidget(enable_);
  body->addLayout(grid);
  SetBody(body);
  // Show comes after every control exists, since it sets all of them, including the button's
  // enabled state.
  Show(OpenVsxBox());

  // Selecting an input at once makes sense only with the switch in use.
  connect(enable_, &QCheckBox::toggled, setNow_, &QWidget::setEnabled);
  // Sends the fields as they stand, typed but not confirmed; the dialog stays open.
  connect(setNow_, &QPushButton::clicked, this, [this] { SetVsxChannelNow(Fields()); });
}

QLineEdit* VsxBox::AddNumberRow(QGridLayout* grid, int row, const char* label, int id, int arrowsId,
                                void (*step)(VsxFields&, int)) {
  auto* edit = Named(id, new QLineEdit);
  // At most two characters. The width is three zero glyphs plus 12 pixels, which leaves room past
  // the two allowed.
  edit->setMaxLength(2);
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
  auto* arrows = Named(arrowsId, new StepArrows(this));
  // The step rule is captured by value. Each press rebuilds the whole VsxFields from the controls,
  // so the rule may change any field, not only this row's, and Show refreshes them all.
  connect(arrows, &StepArrows::Stepped, this, [this, step](int by) {
    VsxFields fields = Fields();
    step(fields, by);
    Show(fields);
  });
  grid->addWidget(new QLabel(Text(label)), row, 0);
  grid->addWidget(edit, row, 1);
  grid->addWidget(arrows, row, 2);
  return edit;
}

VsxFields VsxBox::Fields() const {
  VsxFields fields;
  fields.enabled = enable_->isChecked();
  fields.initialChannel = initialChannel_->text().toStdString();
  fields.channelCount = channelCount_->text().toStdString();
  fields.increment = increment_->isChecked();
  fields.inputChannel = inputChannel_->text().toStdString();
  return fields;
}

void VsxBox::Show(const VsxFields& fields) {
  enable_->setChecked(fields.enabled);
  initialChannel_->setText(QString::fromStdString(fields.initialChannel));
  channelCount_->setText(QString::fromStdString(fields.channelCount));
  increment_->setChecked(fields.increment);
  inputChannel_->setText(QString::fromStdString(fields.inputChannel));
  // The button follows the enabled field here as well as through the toggled connection, because
  // setChecked with an unchanged state emits no toggled.
  setNow_->setEnabled(fields.enabled);
}

bool VsxBox::Confirm() { return AcceptVsxBox(Fields()); }

}  // namespace orvane::ui
