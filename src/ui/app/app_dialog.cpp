/*
 * Gives every dialog its common frame. The constructor names and titles the dialog, and the
 * subclass passes its controls to SetBody, which puts the OK, Cancel and Help buttons beneath
 * them. OK closes the dialog only when the subclass's Confirm agrees, and showEvent centres the
 * dialog each time it is shown.
 */
#include "ui/app/app_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/frame_commands.h"
#include "app/settings_dialog_texts.h"
#include "ui/app/centre_window.h"

namespace orvane::ui {

AppDialog::AppDialog(const char* templateName, const char* title, QWidget* parent) : QDialog(parent) {
  setObjectName(Text(templateName));
  setWindowTitle(Text(title));
}

void AppDialog::SetBody(QLayout* body) {
  auto* ok = Named(ctl::kOk, new QPushButton(Text(text::kOkButton)));
  auto* cancel = Named(ctl::kCancel, new QPushButton(Text(text::kCancelButton)));
  QPushButton* help = HelpButton();
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] {
    // When Confirm returns false, the dialog stays open with its entries as they were.
    if (Confirm()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);

  auto* whole = new QVBoxLayout(this);
  whole->addLayout(body);
  whole->addLayout(buttons);
  // With a fixed size, the dialog takes the size its layouts ask for and cannot be resized by
  // hand.
  whole->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* AppDialog::HelpButton() {
  auto* help = Named(ctl::kHelp, new QPushButton(Text(text::kHelpButton)));
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(); });
  return help;
}

void AppDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreWindow(this, 0);
}

}  // namespace orvane::ui
