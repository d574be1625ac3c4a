/*
 * Builds a stacked pair of auto-repeating arrow buttons, up above down, whose clicks become
 * Stepped(+1) and Stepped(-1) through Up and Down.
 */
#include "ui/controller/step_arrows.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace orvane::ui {

StepArrows::StepArrows(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // One pass per arrow, up first, so the layout puts up on top; the object names up and down tell
  // the two apart.
  for (const bool up : {true, false}) {
    auto* arrow = new QToolButton(this);
    arrow->setObjectName(up ? QStringLiteral("up") : QStringLiteral("down"));
    arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
    // While an arrow is held, auto-repeat fires clicked again and again, so the value keeps
    // stepping.
    arrow->setAutoRepeat(true);
    arrow->setFixedSize(16, 11);
    connect(arrow, &QToolButton::clicked, this, up ? &StepArrows::Up : &StepArrows::Down);
    layout->addWidget(arrow);
  }
}

}  // namespace orvane::ui
