#pragma once
// The printed listing's dialog (template PrintListBox): the printer, the formats of the
// lines and the parts of the heading.

#include "ui/app/app_dialog.h"

class QButtonGroup;
class QCheckBox;

namespace orvane::ui {

class PrintDestination;

class PrintListBox final : public AppDialog {
  Q_OBJECT

 public:
  PrintListBox(QWidget* parent, PrintDestination& destination);

 protected:
  bool Confirm() override;

 private:
  QButtonGroup* latLong_;
  QButtonGroup* sign_;
  QButtonGroup* reading_;
  QCheckBox* date_;
  QCheckBox* files_;
  QCheckBox* stats_;
  QCheckBox* headings_;
};

}  // namespace orvane::ui
