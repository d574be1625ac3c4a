#pragma once
// The manual reading dialog (template ManRecBox): a typed position and four readings. When
// it ends with OK the manual reading holds them, for the caller to store as a record.

#include "ui/app/app_dialog.h"

class QLineEdit;

namespace orvane::ui {

class ManRecBox final : public AppDialog {
  Q_OBJECT

 public:
  explicit ManRecBox(QWidget* parent);

 protected:
  bool Confirm() override;

 private:
  QLineEdit* latitude_;
  QLineEdit* longitude_;
  QLineEdit* reading_[4];
};

}  // namespace orvane::ui
