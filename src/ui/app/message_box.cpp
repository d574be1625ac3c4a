#include "ui/app/message_box.h"

#include <QMessageBox>

#include "app/app_texts.h"

namespace orvane::ui {
namespace {

QMessageBox::Icon QtIcon(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Exclamation:
      return QMessageBox::Warning;
    case Icon::Stop:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

Answer ShowMessageBox(QWidget* owner, const std::string& text, Icon icon, Buttons buttons) {
  const bool question = buttons == Buttons::YesNo;
  QMessageBox box(QtIcon(icon), QString::fromUtf8(text::kProgramTitle), QString::fromStdString(text),
                  question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
  // Texts such as "<< PC port error >>" are plain text, never markup.
  box.setTextFormat(Qt::PlainText);
  const int pressed = box.exec();
  if (!question) return Answer::Ok;
  return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace orvane::ui
