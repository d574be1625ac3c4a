#pragma once
// The dialog that saves the Plot as a picture (SavePictureBox): PNG or SVG, the window's
// size or a chosen one, and the file.

#include <QFont>

#include "exports/plot_picture.h"
#include "ui/app/app_dialog.h"

class QButtonGroup;
class QLineEdit;
class QRadioButton;

namespace orvane::ui {

class SavePictureBox final : public AppDialog {
  Q_OBJECT

 public:
  // font: the Plot's, for the legend and messages in the picture.
  SavePictureBox(QWidget* parent, const QFont& font);

 protected:
  bool Confirm() override;

 private:
  PictureForm Form() const;

  QFont font_;
  int areaWidth_;
  int areaHeight_;
  QButtonGroup* format_;
  QRadioButton* windowSize_;
  QLineEdit* width_;
  QLineEdit* height_;
  QLineEdit* file_;
};

}  // namespace orvane::ui
