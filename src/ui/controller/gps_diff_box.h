#pragma once
// GpsDiffBox, "ORVANE - Configure GPS Differential Mode": the differential-GPS correction
// input on the accessory port and its baud rate (gps_diff_settings.h decides).

#include "ui/app/app_dialog.h"

class QCheckBox;
class QComboBox;

namespace orvane::ui {

class GpsDiffBox final : public AppDialog {
  Q_OBJECT

 public:
  explicit GpsDiffBox(QWidget* parent);

 protected:
  bool Confirm() override;

 private:
  QCheckBox* enable_;
  QComboBox* baudRate_;
};

}  // namespace orvane::ui
