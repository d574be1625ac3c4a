#pragma once
// The dialog that pushes the survey to the shared PostGIS archive (PushBox): the
// connection string, remembered without its password.

#include "ui/app/app_dialog.h"

class QLineEdit;

namespace orvane::ui {

class PushBox final : public AppDialog {
  Q_OBJECT

 public:
  explicit PushBox(QWidget* parent);

 protected:
  bool Confirm() override;

 private:
  QLineEdit* connection_;
};

}  // namespace orvane::ui
