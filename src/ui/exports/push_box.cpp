/*
 * Shows one edit holding the string from CurrentPushConnection, between a label and a note. On
 * confirm it hands the trimmed text to ApplyPush and returns its result.
 */
#include "ui/exports/push_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "exports/push_dialog.h"
#include "exports/push_texts.h"

namespace orvane::ui {
namespace {

constexpr int kConnectionEditWidth = 420;

}  // namespace

PushBox::PushBox(QWidget* parent) : AppDialog(text::kPushTemplate, text::kPushTitle, parent) {
  connection_ = Named(ctl::kPushConnectionEdit, new QLineEdit(QString::fromStdString(CurrentPushConnection())));
  connection_->setMinimumWidth(kConnectionEditWidth);
  auto* body = new QVBoxLayout;
  body->addWidget(new QLabel(Text(text::kPushConnectionLabel)));
  body->addWidget(connection_);
  body->addWidget(new QLabel(Text(text::kPushConnectionNote)));
  SetBody(body);
}

// Spaces around a pasted string are trimmed off and never reach ApplyPush.
bool PushBox::Confirm() { return ApplyPush(connection_->text().trimmed().toStdString()); }

}  // namespace orvane::ui
