#pragma once
// The printed listing's dialog (template PrintListBox): the printer, the formats of the
// lines and the parts of the heading.

#include <functional>

#include "ui/app/app_dialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace orvane::ui {

class PrintDestination;

class PrintListBox final : public AppDialog {
  Q_OBJECT

 public:
  PrintListBox(QWidget* parent, PrintDestination& destination);

 protected:
  bool Confirm() override;

 private:
  PrintDestination& destination_;
  QLineEdit* printer_;
  QButtonGroup* latLong_;
  QButtonGroup* sign_;
  QButtonGroup* reading_;
  QCheckBox* date_;
  QCheckBox* files_;
  QCheckBox* stats_;
};

// The printer line of the print dialogs: the destination and the button that changes it;
// changed runs after the user chose another.
QWidget* PrinterGroup(QWidget* dialog, PrintDestination& destination, QLineEdit*& text,
                      std::function<void()> changed = {});

}  // namespace orvane::ui
