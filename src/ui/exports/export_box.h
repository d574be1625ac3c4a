#pragma once
// The export dialog (ExportBox): the format, the channel whose value colours KML
// placemarks, and the file.

#include "exports/export_dialog.h"
#include "ui/app/app_dialog.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace orvane::ui {

class ExportBox final : public AppDialog {
  Q_OBJECT

 public:
  explicit ExportBox(QWidget* parent);

 protected:
  bool Confirm() override;

 private:
  ExportForm Form() const;
  void FormatChosen();
  void Select();

  QButtonGroup* format_;
  QComboBox* colourChannel_;
  QLineEdit* file_;
};

}  // namespace orvane::ui
