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

VsxBox::VsxBox(QWidget* owner) : ControllerDialog(owner, text::kVsxBoxTitle) {
  const VsxFields fields = OpenVsxBox();
  auto* enable = Make<QCheckBox>(ctl::kVsxEnable, QString::fromUtf8(ctl::label::kEnableVsx));
  auto* increment = Make<QCheckBox>(ctl::kVsxIncrement, QString::fromUtf8(ctl::label::kIncrement));
  QPushButton* setNow = MakeButton(ctl::kVsxSetChannelNow, ctl::label::kSetChannelNow);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QString::fromUtf8(ctl::label::kInitialChannel)), 0, 0);
  grid->addWidget(MakeNumberEdit(ctl::kVsxInitialChannel, fields.initialChannel,
                                 ctl::kVsxInitialChannelArrows, StepInitialChannel),
                  0, 1);
  grid->addWidget(Find<StepArrows>(ctl::kVsxInitialChannelArrows), 0, 2);
  grid->addWidget(setNow, 0, 3);
  grid->addWidget(new QLabel(QString::fromUtf8(ctl::label::kChannelCount)), 1, 0);
  grid->addWidget(MakeNumberEdit(ctl::kVsxChannelCount, fields.channelCount, ctl::kVsxChannelCountArrows,
                                 StepChannelCount),
                  1, 1);
  grid->addWidget(Find<StepArrows>(ctl::kVsxChannelCountArrows), 1, 2);
  grid->addWidget(increment, 2, 0, 1, 4);
  grid->addWidget(new QLabel(QString::fromUtf8(ctl::label::kVsxChannel)), 3, 0);
  grid->addWidget(MakeNumberEdit(ctl::kVsxInputChannel, fields.inputChannel, ctl::kVsxInputChannelArrows,
                                 StepInputChannel),
                  3, 1);
  grid->addWidget(Find<StepArrows>(ctl::kVsxInputChannelArrows), 3, 2);
  grid->setColumnStretch(3, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(enable);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addLayout(OkCancelHelpRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);
  Show(fields);

  // Selecting an input at once makes sense only with the switch in use.
  connect(enable, &QCheckBox::toggled, setNow, &QWidget::setEnabled);
  connect(setNow, &QPushButton::clicked, this, [this] { SetVsxChannelNow(Fields()); });
}

QLineEdit* VsxBox::MakeNumberEdit(int id, const std::string& text, int arrowsId,
                                  void (*step)(VsxFields&, int)) {
  auto* edit = Make<QLineEdit>(id, ToQ(text));
  edit->setMaxLength(2);
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
  auto* arrows = Make<StepArrows>(arrowsId);
  connect(arrows, &StepArrows::Stepped, this, [this, step](int by) {
    VsxFields fields = Fields();
    step(fields, by);
    Show(fields);
  });
  return edit;
}

VsxFields VsxBox::Fields() const {
  VsxFields fields;
  fields.enabled = Find<QCheckBox>(ctl::kVsxEnable)->isChecked();
  fields.initialChannel = ToStd(Find<QLineEdit>(ctl::kVsxInitialChannel)->text());
  fields.channelCount = ToStd(Find<QLineEdit>(ctl::kVsxChannelCount)->text());
  fields.increment = Find<QCheckBox>(ctl::kVsxIncrement)->isChecked();
  fields.inputChannel = ToStd(Find<QLineEdit>(ctl::kVsxInputChannel)->text());
  return fields;
}

void VsxBox::Show(const VsxFields& fields) {
  Find<QCheckBox>(ctl::kVsxEnable)->setChecked(fields.enabled);
  Find<QLineEdit>(ctl::kVsxInitialChannel)->setText(ToQ(fields.initialChannel));
  Find<QLineEdit>(ctl::kVsxChannelCount)->setText(ToQ(fields.channelCount));
  Find<QCheckBox>(ctl::kVsxIncrement)->setChecked(fields.increment);
  Find<QLineEdit>(ctl::kVsxInputChannel)->setText(ToQ(fields.inputChannel));
  Find<QPushButton>(ctl::kVsxSetChannelNow)->setEnabled(fields.enabled);
}

bool VsxBox::Accept() { return AcceptVsxBox(Fields()); }

}  // namespace orvane::ui
