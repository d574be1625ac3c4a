#include "ui/app/message_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include "app/app_texts.h"
#include "ui/app/window_placement.h"

namespace orvane::ui {
namespace {

// A dialog with a title and a close button: no minimise or maximise buttons, which a
// window manager would otherwise draw on a box as on any window.
constexpr Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                      Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint;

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

// A box is as wide as its longest line, up to most of the screen: the lines break where
// the text breaks them, so a web address or a path is never split over two lines.
void KeepLinesWhole(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label) return;
  const QFontMetrics metrics(label->font());
  int longest = 0;
  for (const QString& line : box.text().split(QLatin1Char('\n')))
    longest = qMax(longest, metrics.horizontalAdvance(line));
  const int widest = AvailableScreenArea().width() * 3 / 4;
  label->setMinimumWidth(qMin(longest + 1, widest));
}

// A box centred on its owner: once it has its size, and again once the window manager's
// border round it is known. A window manager that lets a dialog be minimised (some do,
// whatever the dialog asks) would leave the owner blocked behind nothing, so a minimised
// box comes straight back.
class OwnedMessageBox final : public QMessageBox {
 public:
  OwnedMessageBox(Icon icon, const QString& text, StandardButtons buttons, QWidget* owner)
      : QMessageBox(icon, QString::fromUtf8(text::kProgramTitle), text, buttons, owner, kBoxFlags) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // takes the box's size
    Centre();
    WhenBorderKnown(this, [this] { Centre(); });
  }
  void changeEvent(QEvent* event) override {
    QMessageBox::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
      QTimer::singleShot(0, this, [this] { showNormal(); });
    }
  }

 private:
  void Centre() {
    if (QWidget* owner = parentWidget()) CentreOn(this, owner);
  }
};

}  // namespace

Answer ShowMessageBox(QWidget* owner, const std::string& text, Icon icon, Buttons buttons) {
  const bool question = buttons == Buttons::YesNo;
  OwnedMessageBox box(QtIcon(icon), QString::fromStdString(text),
                      question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
  // Texts such as "<< PC port error >>" are plain text, never markup.
  box.setTextFormat(Qt::PlainText);
  // Modal to its owner and centred on it; without one, modal to the program and centred on
  // the screen.
  box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  box.setWindowFlags(kBoxFlags);  // the modality above set the box's flags afresh
  KeepLinesWhole(box);
  const int pressed = box.exec();
  if (!question) return Answer::Ok;
  return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace orvane::ui
