#include "ui/controller/ports_box.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "controller/controller_controls.h"
#include "controller/controller_texts.h"
#include "controller/serial_port_list.h"

namespace orvane::ui {

PortsBox::PortsBox(QWidget* owner)
    : ControllerDialog(owner, text::kPortsBoxTitle), choices_(OpenPortsBox(ListSerialPorts())) {
  auto* list = Make<QComboBox>(ctl::kPortList);
  for (const std::string& name : choices_.names) list->addItem(ToQ(name));
  list->setCurrentIndex(choices_.selected);
  list->setMinimumContentsLength(18);

  auto* group = new QGroupBox(QString::fromUtf8(ctl::label::kPcPort), this);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(list);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addSpacing(8);
  layout->addLayout(OkCancelHelpRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool PortsBox::Accept() {
  AcceptPortsBox(choices_, Find<QComboBox>(ctl::kPortList)->currentIndex());
  return true;
}

}  // namespace orvane::ui
