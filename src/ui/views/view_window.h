#pragma once
// What the Listing, the Plot and the Chart have in common: a white drawing area with the
// scroll bars of its class, the font of its settings section, repaint requests from the
// core and the window's own commands.

#include <QAbstractScrollArea>

#include "base/shell.h"

namespace orvane::ui {

class ViewWindow : public QAbstractScrollArea {
  Q_OBJECT

 public:
  struct Kind {
    const char* className;  // the window class, also the object name
    const char* section;    // the settings section of its font and placement
    bool verticalBar;
    bool horizontalBar;
  };

  ViewWindow(const Kind& kind, QWidget* parent);

  // A repaint the core asked for; the whole drawing area unless a window knows better.
  virtual void Repaint(Area area, bool erase);

  // Frame request 4: the font from the settings section, then a repaint.
  virtual void ReloadFont();

  // A command of the window's own (a Plot button, a pop-up menu entry), sent by the core.
  virtual void ViewCommand(int command);

 protected:
  const char* Section() const { return section_; }

 private:
  const char* section_;
};

}  // namespace orvane::ui
