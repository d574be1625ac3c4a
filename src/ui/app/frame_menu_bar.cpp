/*
 * Builds the frame's menu bar and its window-wide accelerators from one flat menu table, and both
 * send a command's id to the dispatcher. It also refreshes a menu's entries just before the menu
 * opens. Each command carries its id as its object name, which is how ApplyMenuState reads the id
 * back.
 */
#include "ui/app/frame_menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <span>
#include <vector>

#include "app/frame_menu.h"
#include "app/menu_state.h"

namespace orvane::ui {
namespace {

void AddPopup(QMenuBar* bar, std::vector<QMenu*>& open, const char* label) {
  const QString title = QString::fromUtf8(label);
  // With no popup open, the new popup goes on the bar; otherwise it goes inside the innermost open
  // popup.
  QMenu* menu = open.empty() ? bar->addMenu(title) : open.back()->addMenu(title);
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { ApplyMenuState(menu); });
  open.push_back(menu);
}

void AddCommand(QMenu* menu, const MenuItem& item, const CommandDispatcher& dispatch) {
  // Qt shows the text after the tab as the entry's key.
  QAction* action = menu->addAction(QString::fromStdString(MenuText(item)));
  action->setObjectName(QString::number(item.id));
  // Only entries with a check bit are checkable, so ApplyMenuState sets a checked state on those
  // entries alone.
  action->setCheckable(item.checkBit != 0);
  const int id = item.id;
  QObject::connect(action, &QAction::triggered, action, [dispatch, id] { dispatch(id); });
}

}  // namespace

void BuildFrameMenu(QMainWindow* frame, const CommandDispatcher& dispatch) {
  QMenuBar* bar = frame->menuBar();
  // The innermost open popup sits at the back of this stack; End pops it, and entries that come
  // while no popup is open are dropped.
  std::vector<QMenu*> open;
  for (const MenuItem& item : std::span(kFrameMenu, kFrameMenuSize)) {
    switch (item.kind) {
      case MenuItemKind::Popup:
        AddPopup(bar, open, item.label);
        break;
      case MenuItemKind::End:
        if (!open.empty()) open.pop_back();
        break;
      case MenuItemKind::Command:
        if (!open.empty()) AddCommand(open.back(), item, dispatch);
        break;
      case MenuItemKind::Separator:
        if (!open.empty()) open.back()->addSeparator();
        break;
    }
  }
}

void InstallAccelerators(QMainWindow* frame, const CommandDispatcher& dispatch) {
  for (const MenuItem& item : std::span(kFrameMenu, kFrameMenuSize)) {
    if (item.kind != MenuItemKind::Command || !item.key) continue;
    auto* shortcut =
        new QShortcut(QKeySequence(QString::fromUtf8(item.key), QKeySequence::PortableText), frame);
    // The key fires while any part of the frame has the focus, child windows included.
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setObjectName(QString::number(item.id));
    const int id = item.id;
    QObject::connect(shortcut, &QShortcut::activated, frame, [dispatch, id] { dispatch(id); });
  }
}

void ApplyMenuState(QMenu* menu) {
  for (QAction* action : menu->actions()) {
    // Separators and submenu entries have no command id to look up.
    if (action->isSeparator() || action->menu()) continue;
    bool numeric = false;
    const int id = action->objectName().toInt(&numeric);
    if (!numeric) continue;
    action->setEnabled(MenuEntryEnabled(id));
    if (action->isCheckable()) action->setChecked(MenuEntryChecked(id));
  }
}

}  // namespace orvane::ui
