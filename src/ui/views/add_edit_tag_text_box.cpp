#include "ui/views/add_edit_tag_text_box.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "base/dialog_buttons.h"
#include "data/text_tags.h"
#include "ui/app/centre_window.h"
#include "ui/views/survey_text.h"
#include "views/tags_texts.h"

namespace orvane::ui {
namespace {

QLineEdit* Edit(int id, const std::string& text, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::number(id));
  const QString shown = SurveyText(text.c_str());
  // A text read from a file may be one character longer than the user may type.
  edit->setMaxLength(std::max<int>(kTagEditLength, static_cast<int>(shown.size())));
  edit->setText(shown);
  return edit;
}

}  // namespace

AddEditTagTextBox::AddEditTagTextBox(int p, const TagBoxFields& fields, QWidget* parent)
    : QDialog(parent), tag_(p), storedText_(fields.text) {
  setObjectName(QStringLiteral("AddEditTagTextBox"));
  setWindowTitle(QString::fromUtf8(text::kTagBoxTitle));
  index_ = Edit(kTagIndexEdit, fields.index, this);
  text_ = Edit(kTagTextEdit, fields.text, this);
  text_->setValidator(new Utf8LengthValidator(kTagTextMax, text_));
  text_->setMinimumWidth(text_->fontMetrics().averageCharWidth() * 40);
  // The index is filled in already (the newest record, or the edited tag's): what the user
  // types at once is the note.
  text_->setFocus();

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QString::fromUtf8(text::kOkButton), QDialogButtonBox::AcceptRole);
  QPushButton* cancel =
      buttons->addButton(QString::fromUtf8(text::kCancelButton), QDialogButtonBox::RejectRole);
  ok->setObjectName(QString::number(ctl::kOk));
  cancel->setObjectName(QString::number(ctl::kCancel));
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout(this);
  form->addRow(QString::fromUtf8(text::kTagIndexLabel), index_);
  form->addRow(QString::fromUtf8(text::kTagTextLabel), text_);
  form->addRow(buttons);
  form->setSizeConstraint(QLayout::SetFixedSize);
}

bool AddEditTagTextBox::Run(int p, QWidget* parent) {
  TagBoxFields fields;
  if (!BeginTagBox(p, fields)) return false;
  AddEditTagTextBox box(p, fields, parent);
  return box.exec() == QDialog::Accepted;
}

void AddEditTagTextBox::accept() {
  // Nothing happens, and the dialog stays, for a record number out of range or no text.
  if (!AcceptTagBox(tag_, {SurveyBytes(index_->text()), SurveyBytes(text_->text(), storedText_)})) return;
  QDialog::accept();
}

void AddEditTagTextBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreWindow(this, 0);
}

}  // namespace orvane::ui
