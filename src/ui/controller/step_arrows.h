#pragma once
// The small up and down arrows beside a number edit, standing for the dialog template's
// up/down scroll bar: up raises the number, down lowers it; the dialog's rules decide by
// how much and how far.

#include <QWidget>

namespace orvane::ui {

class StepArrows final : public QWidget {
  Q_OBJECT

 public:
  explicit StepArrows(QWidget* parent);

  void Up() { emit Stepped(+1); }
  void Down() { emit Stepped(-1); }

 signals:
  void Stepped(int step);
};

}  // namespace orvane::ui
