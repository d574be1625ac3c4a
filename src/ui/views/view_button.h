#pragma once
// The picture buttons of the Plot's and the Chart's strips: 25 x 25 pixels, drawn from
// "up", "down" and greyed pictures. The owning window says which picture shows.

#include <QAbstractButton>
#include <functional>

#include "views/view_buttons.h"

namespace orvane::ui {

using orvane::ButtonLook;

// The pictures: the channel digits, "All", "Best", the zoom arrows and the colour legend,
// by command id (4101 to 4110).
QPixmap ViewButtonPicture(int id, ButtonLook look);

class ViewButton final : public QAbstractButton {
  Q_OBJECT

 public:
  // objectName is the command id; the text is the button's name ("Ch1", "Zoom In"...).
  ViewButton(int id, const char* name, std::function<ButtonLook(const ViewButton&)> look, QWidget* parent);

  int Id() const { return id_; }
  ButtonLook Look() const { return look_(*this); }
  // Draws the button again when its picture changed.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int id_;
  ButtonLook shown_ = ButtonLook::Up;
  std::function<ButtonLook(const ViewButton&)> look_;
};

}  // namespace orvane::ui
