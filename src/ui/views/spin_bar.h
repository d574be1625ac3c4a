#pragma once
// A spin bar: the pair of arrow buttons beside an edit that step its value. Its objectName
// is its control id; the arrows are its children "up" and "down".

#include <QWidget>

class QToolButton;

namespace orvane::ui {

class SpinBar final : public QWidget {
  Q_OBJECT

 public:
  SpinBar(int id, QWidget* parent);

  QToolButton* UpArrow() const { return up_; }
  QToolButton* DownArrow() const { return down_; }

 signals:
  void Stepped(bool up);

 private:
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace orvane::ui
