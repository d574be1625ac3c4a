#pragma once
// The record settings dialog (template RecSettingsBox): time or distance recording, both
// intervals, autosave, averaging and the four channel labels.

#include <string>

#include "ui/app/app_dialog.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace orvane::ui {

class RecSettingsBox final : public AppDialog {
  Q_OBJECT

 public:
  explicit RecSettingsBox(QWidget* parent);

 protected:
  bool Confirm() override;

 private:
  QRadioButton* time_;
  QRadioButton* distance_;
  QLineEdit* seconds_;
  QLineEdit* metres_;
  QCheckBox* autosave_;
  QLineEdit* minutes_;
  QCheckBox* averaging_;
  QLineEdit* label_[4];
  // The labels as the survey holds them: a label left as shown keeps its bytes.
  std::string storedLabel_[4];
};

}  // namespace orvane::ui
