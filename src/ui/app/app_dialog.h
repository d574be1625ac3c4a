#pragma once
// What every dialog of the program has: its template name as object name, its title, the
// OK, Cancel and Help buttons (ids 1, 2 and 1028) under its controls, and its place in the
// middle of the screen when it opens. Escape and the close box cancel.

#include <QDialog>
#include <QString>

class QLayout;
class QPushButton;

namespace orvane::ui {

class AppDialog : public QDialog {
  Q_OBJECT

 public:
  AppDialog(const char* templateName, const char* title, QWidget* parent);

 protected:
  // Puts the controls above the buttons.
  void SetBody(QLayout* body);

  // OK was pressed: true when the dialog may close with OK.
  virtual bool Confirm() = 0;

  void showEvent(QShowEvent* event) override;

  // The Help button (1028), which opens the help document.
  QPushButton* HelpButton();

  // A control found by tests and by the dialog itself under its id.
  template <typename Control>
  static Control* Named(int id, Control* control) {
    control->setObjectName(QString::number(id));
    return control;
  }
  template <typename Control>
  Control* Find(int id) const {
    return findChild<Control*>(QString::number(id));
  }
};

// A text of the program, as Qt shows it.
inline QString Text(const char* text) { return QString::fromUtf8(text); }

}  // namespace orvane::ui
