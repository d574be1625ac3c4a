#pragma once
// The preferences dialog (template PrefBox): the font name and size of the Listing, Plot
// and Chart, and four switches.

#include "app/preferences.h"
#include "ui/app/app_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace orvane::ui {

class PrefBox final : public AppDialog {
  Q_OBJECT

 public:
  explicit PrefBox(QWidget* parent);

 protected:
  bool Confirm() override;

 private:
  QComboBox* fontName_[kFontViews];
  QLineEdit* fontSize_[kFontViews];
  QCheckBox* showPath_;
  QCheckBox* loadStoredData_;
  QCheckBox* checkStoredData_;
  QCheckBox* plotCurrentPosition_;
  QCheckBox* showLegend_;
  QCheckBox* showBackgroundMap_;
  QLineEdit* backgroundMap_;
};

}  // namespace orvane::ui
