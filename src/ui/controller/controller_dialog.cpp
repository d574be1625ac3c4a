/*
 * Base class for the controller link's dialogs. The constructor sets the title and modality, and
 * showEvent centres the dialog the first time it is shown. The button helpers make push buttons
 * whose object name is their id. OkCancelHelpRow wires OK to the virtual Accept, so a subclass
 * closes with accept() only when its check passes; Cancel rejects without asking.
 */
#include "ui/controller/controller_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "app/frame_commands.h"
#include "controller/controller_controls.h"
#include "ui/app/centre_window.h"

namespace orvane::ui {

ControllerDialog::ControllerDialog(QWidget* owner, const char* title) : QDialog(owner) {
  setWindowTitle(QString::fromUtf8(title));
  setModal(true);
}

void ControllerDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centring happens once, after the base show handling. A dialog hidden and shown again stays
  // where it was.
  if (centred_) return;
  centred_ = true;
  CentreWindow(this, 0);
}

QPushButton* ControllerDialog::MakeButton(int id, const char* label) {
  auto* button = Make<QPushButton>(id, QString::fromUtf8(label));
  // With autoDefault off, Enter goes only to the button marked default, not to whichever button
  // has focus.
  button->setAutoDefault(false);
  return button;
}

QPushButton* ControllerDialog::MakeHelpButton() {
  QPushButton* help = MakeButton(ctl::kHelp, ctl::label::kHelp);
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(); });
  return help;
}

QBoxLayout* ControllerDialog::OkCancelHelpRow() {
  QPushButton* ok = MakeButton(ctl::kOk, ctl::label::kOk);
  ok->setDefault(true);
  QPushButton* cancel = MakeButton(ctl::kCancel, ctl::label::kCancel);
  connect(ok, &QPushButton::clicked, this, [this] {
    // When Accept returns false, the dialog stays open with its contents as typed.
    if (Accept()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addWidget(MakeHelpButton());
  return row;
}

}  // namespace orvane::ui
