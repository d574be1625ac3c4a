#pragma once
// The frame's child windows: the Listing, the Plot, the Chart and the Text Tags window,
// each a multiple-document child placed where the settings file keeps it.

#include <QMdiSubWindow>

#include "base/shell.h"

class QMdiArea;

namespace orvane::ui {

// The title of a child window, which is also the settings section of its placement.
const char* ChildTitle(View kind);

// A view in its multiple-document window. When it is destroyed it writes its placement
// (its outer rectangle in the frame's client area; the Text Tags window only its
// top-left corner) to its section, unless it is minimised or maximised.
class ChildWindow final : public QMdiSubWindow {
  Q_OBJECT

 public:
  explicit ChildWindow(View kind);
  ~ChildWindow() override;

  View Kind() const { return kind_; }

  // Writes the placement as the window's destruction does; nothing while it is minimised
  // or maximised.
  void WritePlacement() const;

 private:
  const View kind_;
};

// Reads "Origin X", "Origin Y", "Width" and "Height" from the section named title (each
// defaulting to the use-default value, which leaves the place or the size to the window
// system), creates the child of that kind there, shows it and returns it; nullptr when
// there is no area or the kind is not a child window.
QMdiSubWindow* CreateChildWindow(QMdiArea* area, const char* title, View kind);

}  // namespace orvane::ui
