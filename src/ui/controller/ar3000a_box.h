#pragma once
// AR3000aBox, "ORVANE - Configure AR3000A": the scanning receiver's four frequencies,
// modes and attenuators and its baud rate. What it accepts and sends is decided in the
// core (ar3000a_settings.h).

#include "ui/app/app_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace orvane::ui {

class Ar3000aBox final : public AppDialog {
  Q_OBJECT

 public:
  explicit Ar3000aBox(QWidget* parent);

 protected:
  bool Confirm() override;

 private:
  QCheckBox* enable_;
  QLineEdit* frequency_[4];
  QComboBox* mode_[4];
  QCheckBox* attenuator_[4];
  QComboBox* baudRate_;
};

}  // namespace orvane::ui
