#pragma once
// The display settings dialog (template DisplayBox): how positions and readings are
// written in the views.

#include "ui/app/app_dialog.h"

class QButtonGroup;

namespace orvane::ui {

class DisplayBox final : public AppDialog {
  Q_OBJECT

 public:
  explicit DisplayBox(QWidget* parent);

 protected:
  bool Confirm() override;

 private:
  QButtonGroup* latLong_;
  QButtonGroup* sign_;
  QButtonGroup* reading_;
};

}  // namespace orvane::ui
