#pragma once
// The frame's three-part status bar: the status line, the recording state and the store
// gauge, with a size grip.

#include <QLabel>
#include <QStatusBar>

#include "app/frame_geometry.h"

namespace orvane::ui {

class StatusBar final : public QStatusBar {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent);

  void SetText(int part, const QString& text);
  QString Text(int part) const;

  // Right edges of parts 0 and 1; part 2 runs to the edge.
  void SetEdges(StatusPartEdges edges);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceParts();

  static constexpr int kParts = 3;
  QLabel* parts_[kParts];
  QString texts_[kParts];  // as set; a part shows them on one line
  StatusPartEdges edges_ = kInitialStatusEdges;
};

}  // namespace orvane::ui
