#pragma once
// GpsDiffBox, "ORVANE - Configure GPS Differential Mode": the differential-GPS correction
// input on the accessory port and its baud rate (gps_diff_settings.h decides).

#include "ui/controller/controller_dialog.h"

namespace orvane::ui {

class GpsDiffBox final : public ControllerDialog {
  Q_OBJECT

 public:
  explicit GpsDiffBox(QWidget* owner);

 protected:
  bool Accept() override;
};

}  // namespace orvane::ui
