/*
 * Binds the frame's child-window keys as window-wide shortcuts and cycles through the
 * multiple-document children. Both cycling functions see only the visible children in stacking
 * order, back first, so the last entry is the front window.
 */
#include "ui/app/child_window_keys.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>

namespace orvane::ui {
namespace {

// The open children from the back to the front.
QList<QMdiSubWindow*> Stack(QMdiArea* area) {
  QList<QMdiSubWindow*> open;
  for (QMdiSubWindow* child : area->subWindowList(QMdiArea::StackingOrder)) {
    if (child->isVisible()) open.append(child);
  }
  return open;
}

void AddKey(QMainWindow* frame, const char* key, const char* name, std::function<void()> act) {
  auto* shortcut = new QShortcut(QKeySequence(QString::fromUtf8(key), QKeySequence::PortableText), frame);
  shortcut->setContext(Qt::WindowShortcut);
  shortcut->setObjectName(QString::fromUtf8(name));
  QObject::connect(shortcut, &QShortcut::activated, frame, std::move(act));
}

}  // namespace

void InstallChildWindowKeys(QMainWindow* frame, QMdiArea* area) {
  AddKey(frame, "Ctrl+F4", "closeChild", [area] {
    if (QMdiSubWindow* active = area->activeSubWindow()) active->close();
  });
  AddKey(frame, "Ctrl+F6", "nextChild", [area] { ActivateNextChild(area); });
  AddKey(frame, "Ctrl+Shift+F6", "previousChild", [area] { ActivatePreviousChild(area); });
}

void ActivateNextChild(QMdiArea* area) {
  const QList<QMdiSubWindow*> stack = Stack(area);
  if (stack.isEmpty()) return;
  QMdiSubWindow* active = area->activeSubWindow();
  const qsizetype at = stack.indexOf(active);
  // When no visible child is active, the front one is activated instead.
  if (at < 0) {
    area->setActiveSubWindow(stack.last());
    return;
  }
  if (stack.size() < 2) return;
  // With [A, B, C] and C active, B comes forward and C is lowered to the back, leaving [C, A, B];
  // the next press brings A forward. An active child at index 0 wraps round to the last entry.
  QMdiSubWindow* next = stack[at > 0 ? at - 1 : stack.size() - 1];
  area->setActiveSubWindow(next);
  active->lower();
}

void ActivatePreviousChild(QMdiArea* area) {
  const QList<QMdiSubWindow*> stack = Stack(area);
  // A lone child that is already active has nowhere to go.
  if (stack.isEmpty() || (stack.size() == 1 && area->activeSubWindow())) return;
  area->setActiveSubWindow(stack.first());
}

}  // namespace orvane::ui
