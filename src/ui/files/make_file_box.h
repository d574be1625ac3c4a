#pragma once
// The listing text file dialog (template MakeFileBox): the file's name and the formats of
// its columns.

#include "ui/app/app_dialog.h"

class QButtonGroup;
class QLineEdit;

namespace orvane::ui {

class MakeFileBox final : public AppDialog {
  Q_OBJECT

 public:
  explicit MakeFileBox(QWidget* parent);

 protected:
  bool Confirm() override;

 private:
  void Select();

  QLineEdit* name_;
  QButtonGroup* latLong_;
  QButtonGroup* sign_;
  QButtonGroup* reading_;
  QButtonGroup* separator_;
};

}  // namespace orvane::ui
