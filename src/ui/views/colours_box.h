#pragma once
// ColoursBox, the plot colours dialog: the three power breaks and the dot size, with a
// swatch of each dot colour. The rules are the core's (views/colours_box.h).

#include <QDialog>

class QLineEdit;

namespace orvane::ui {

class ColoursBox final : public QDialog {
  Q_OBJECT

 public:
  explicit ColoursBox(QWidget* parent);

  QLineEdit* Edit(int id) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Step(int spinId, bool up);
  void Accept();

  QLineEdit* edits_[4] = {};
};

}  // namespace orvane::ui
