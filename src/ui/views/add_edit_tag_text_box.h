#pragma once
// The tag dialog "AddEditTagTextBox": a record number and a text for a new or an edited
// tag. Its rules are the core's (views/tag_box.h).

#include <QDialog>
#include <string>

#include "views/tag_box.h"

class QLineEdit;

namespace orvane::ui {

class AddEditTagTextBox final : public QDialog {
  Q_OBJECT

 public:
  // Tag p, or kNewTag (any place outside the table) for a new one, with the fields the
  // core gave when it let the dialog open.
  AddEditTagTextBox(int p, const TagBoxFields& fields, QWidget* parent);

  // Opens the dialog for tag p, unless the core refuses at once; true when it ended with OK.
  static bool Run(int p, QWidget* parent);

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const int tag_;
  // The text as the table holds it: a text left as shown keeps its bytes, whatever code
  // page an old file wrote them in.
  const std::string storedText_;
  QLineEdit* index_;
  QLineEdit* text_;
};

}  // namespace orvane::ui
