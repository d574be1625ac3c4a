#pragma once
// VsxBox, "ORVANE - Configure VSX3300": the multi-channel input switch on the accessory
// port. What it accepts and sends is decided in the core (vsx_settings.h).

#include "controller/vsx_settings.h"
#include "ui/controller/controller_dialog.h"

class QLineEdit;

namespace orvane::ui {

class VsxBox final : public ControllerDialog {
  Q_OBJECT

 public:
  explicit VsxBox(QWidget* owner);

 protected:
  bool Accept() override;

 private:
  QLineEdit* MakeNumberEdit(int id, const std::string& text, int arrowsId, void (*step)(VsxFields&, int));
  VsxFields Fields() const;
  void Show(const VsxFields& fields);
};

}  // namespace orvane::ui
