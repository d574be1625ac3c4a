#pragma once
// What the controller link's dialogs share: the title, centring on the screen as they
// open, the Help button and controls named by their ids.

#include <QDialog>
#include <QString>
#include <string>
#include <utility>

class QBoxLayout;
class QPushButton;
class QShowEvent;

namespace orvane::ui {

class ControllerDialog : public QDialog {
  Q_OBJECT

 public:
  ControllerDialog(QWidget* owner, const char* title);

  // The control with that id, or nullptr.
  template <typename Control>
  Control* Find(int id) const {
    return findChild<Control*>(QString::number(id));
  }

 protected:
  void showEvent(QShowEvent* event) override;

  // A control of the dialog with its id as object name.
  template <typename Control, typename... Args>
  Control* Make(int id, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., this);
    control->setObjectName(QString::number(id));
    return control;
  }
  QPushButton* MakeButton(int id, const char* label);
  // "Help" (1028), which opens the help document.
  QPushButton* MakeHelpButton();
  // OK and Cancel as the dialog's default and escape buttons, then Help, in a row.
  QBoxLayout* OkCancelHelpRow();

  // OK: the dialog closes when this returns true.
  virtual bool Accept() { return true; }

  static QString ToQ(const std::string& text) { return QString::fromStdString(text); }
  static std::string ToStd(const QString& text) { return text.toStdString(); }

 private:
  bool centred_ = false;
};

}  // namespace orvane::ui
