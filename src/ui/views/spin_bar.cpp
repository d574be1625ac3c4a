/*
 * A pair of stacked arrow buttons that emit Stepped(true) for up and Stepped(false) for down.
 * Holding an arrow repeats its click. Neither arrow takes focus, so the edit beside it keeps the
 * keyboard.
 */
#include "ui/views/spin_bar.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace orvane::ui {
namespace {

QToolButton* Arrow(Qt::ArrowType type, const char* name, QWidget* parent) {
  auto* arrow = new QToolButton(parent);
  arrow->setObjectName(QString::fromUtf8(name));
  arrow->setArrowType(type);
  arrow->setAutoRepeat(true);
  // With no margins or spacing, the two 16 by 11 arrows make a 16 by 22 bar.
  arrow->setFixedSize(16, 11);
  arrow->setFocusPolicy(Qt::NoFocus);
  return arrow;
}

}  // namespace

SpinBar::SpinBar(int id, QWidget* parent) : QWidget(parent) {
  setObjectName(QString::number(id));
  up_ = Arrow(Qt::UpArrow, "up", this);
  down_ = Arrow(Qt::DownArrow, "down", this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(up_);
  layout->addWidget(down_);
  connect(up_, &QToolButton::clicked, this, [this] { emit Stepped(true); });
  connect(down_, &QToolButton::clicked, this, [this] { emit Stepped(false); });
}

}  // namespace orvane::ui
