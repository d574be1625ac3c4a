#pragma once
// PortsBox, "ORVANE - Port Setting": the PC port the controller is on. The list is
// made once, as the dialog opens, from names alone, so a port unplugged meanwhile is
// still a name to choose; opening it then fails as any unusable port does.

#include "controller/port_selection.h"
#include "ui/controller/controller_dialog.h"

namespace orvane::ui {

class PortsBox final : public ControllerDialog {
  Q_OBJECT

 public:
  explicit PortsBox(QWidget* owner);

 protected:
  bool Accept() override;

 private:
  PortChoices choices_;
};

}  // namespace orvane::ui
