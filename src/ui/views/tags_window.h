#pragma once
// The Text Tags window (class Orvane_Tags): the list of text tags in record order and the
// buttons Show, Hide, Add, Edit and Delete, in a fixed-size window in the colour of the
// buttons. What each does is the core's (views/tags_window.h).

#include <QSize>
#include <QWidget>

#include "base/shell.h"

class QListWidget;
class QPushButton;

namespace orvane::ui {

// The window is 176 by 105 units; a unit is a quarter (an eighth, vertically) of the
// dialog base units of a 8 by 16 pixel font, so 2 pixels either way.
constexpr int kTagsUnitPixels = 2;
constexpr QSize kTagsSize{176 * kTagsUnitPixels, 105 * kTagsUnitPixels};

// Where the window places itself when the settings file keeps no origin.
constexpr int kTagsDefaultOrigin = 20;

class TagsWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit TagsWindow(QWidget* parent = nullptr);
  ~TagsWindow() override;

  void Repaint(Area area, bool erase);
  void Rebuild();  // the rebuild request (code 0)

 private:
  QPushButton* Button(int id, const char* label, int y);
  void FollowSelection();
  void ShowTag();
  void AddTag();
  void EditTag();
  void DeleteTag();

  QListWidget* list_;
  QPushButton* show_;
  QPushButton* hide_;
  QPushButton* add_;
  QPushButton* edit_;
  QPushButton* delete_;
};

}  // namespace orvane::ui
