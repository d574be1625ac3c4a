#pragma once
// PortsBox, "ORVANE - Port Setting": the PC port the controller is on. The list is made
// once, as the dialog opens, from names alone, so a port unplugged meanwhile is still a
// name to choose; opening it then fails as any unusable port does.

#include "controller/port_selection.h"
#include "ui/app/app_dialog.h"

class QCheckBox;
class QComboBox;

namespace orvane::ui {

class PortsBox final : public AppDialog {
  Q_OBJECT

 public:
  explicit PortsBox(QWidget* parent);

 protected:
  bool Confirm() override;

 private:
  PortChoices choices_;
  QComboBox* list_;
  QCheckBox* reopen_;
};

}  // namespace orvane::ui
