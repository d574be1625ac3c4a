/*
 * Shows the serial ports found as the dialog opens in a drop-down list, with the labels and the
 * selection taken from OpenPortsBox, plus a check box for reopening. choices_ is built in the
 * initialiser list before the body runs, so the combo can be filled from it. On confirm, the same
 * choices_ and the chosen index go to AcceptPortsBox.
 */
#include "ui/controller/ports_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "controller/controller_controls.h"
#include "controller/controller_texts.h"
#include "controller/serial_port_list.h"

namespace orvane::ui {

PortsBox::PortsBox(QWidget* parent)
    : AppDialog(text::kPortsBoxTemplate, text::kPortsBoxTitle, parent),
      choices_(OpenPortsBox(ListSerialPorts())) {
  list_ = Named(ctl::kPortList, new QComboBox);
  // Labels are added in order, so a combo index is also an index into choices_.labels.
  for (const std::string& label : choices_.labels) list_->addItem(QString::fromStdString(label));
  list_->setCurrentIndex(choices_.selected);
  list_->setMinimumContentsLength(18);

  auto* group = new QGroupBox(Text(ctl::label::kPcPort));
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(list_);
  auto* body = new QVBoxLayout;
  body->addWidget(group);
  reopen_ = Named(ctl::kPortReopen, new QCheckBox(Text(ctl::label::kReopenWhenBack)));
  // The reopen setting is kept apart from the port choice, with its own read and store calls.
  reopen_->setChecked(ReadReopenWhenBack());
  body->addWidget(reopen_);
  SetBody(body);
}

// Stores the reopen flag before the port is accepted, and returns true whatever AcceptPortsBox
// does.
bool PortsBox::Confirm() {
  StoreReopenWhenBack(reopen_->isChecked());
  AcceptPortsBox(choices_, list_->currentIndex());
  return true;
}

}  // namespace orvane::ui
