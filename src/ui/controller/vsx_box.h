#pragma once
// VsxBox, "ORVANE - Configure VSX3300": the multi-channel input switch on the accessory
// port. What it accepts and sends is decided in the core (vsx_settings.h).

#include "controller/vsx_settings.h"
#include "ui/app/app_dialog.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace orvane::ui {

class VsxBox final : public AppDialog {
  Q_OBJECT

 public:
  explicit VsxBox(QWidget* parent);

 protected:
  bool Confirm() override;

 private:
  // A number edit with its arrows at a row of the grid; the arrows step by the rule given.
  QLineEdit* AddNumberRow(QGridLayout* grid, int row, const char* label, int id, int arrowsId,
                          void (*step)(VsxFields&, int));
  VsxFields Fields() const;
  void Show(const VsxFields& fields);

  QCheckBox* enable_;
  QLineEdit* initialChannel_;
  QLineEdit* channelCount_;
  QCheckBox* increment_;
  QLineEdit* inputChannel_;
  QPushButton* setNow_;
};

}  // namespace orvane::ui
