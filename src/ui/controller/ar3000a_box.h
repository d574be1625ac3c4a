#pragma once
// AR3000aBox, "ORVANE - Configure AR3000A": the scanning receiver's four frequencies,
// modes and attenuators and its baud rate. What it accepts and sends is decided in the
// core (ar3000a_settings.h).

#include "controller/ar3000a_settings.h"
#include "ui/controller/controller_dialog.h"

namespace orvane::ui {

class Ar3000aBox final : public ControllerDialog {
  Q_OBJECT

 public:
  explicit Ar3000aBox(QWidget* owner);

 protected:
  bool Accept() override;

 private:
  Ar3000aFields Fields() const;
};

}  // namespace orvane::ui
