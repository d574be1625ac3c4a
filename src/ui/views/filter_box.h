#pragma once
// The record filter's dialog "FilterBox" ("Filter Records"): up to four conditions, from
// the same defaults every time it opens. OK runs the core's filter (views/record_filter.h);
// the dialog ends with 1 when records were filtered, 0 when cancelled.

#include "ui/app/app_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace orvane::ui {

class FilterBox final : public AppDialog {
  Q_OBJECT

 public:
  explicit FilterBox(QWidget* parent);

 protected:
  bool Confirm() override;

 private:
  QCheckBox* gps_;
  QCheckBox* latitude_;
  QComboBox* latitudeDirection_;
  QLineEdit* latitudeLimit_;
  QCheckBox* longitude_;
  QComboBox* longitudeDirection_;
  QLineEdit* longitudeLimit_;
  QCheckBox* reading_;
  QComboBox* channel_;
  QComboBox* readingDirection_;
  QLineEdit* threshold_;
  QRadioButton* calibrated_;
  QRadioButton* raw_;
};

}  // namespace orvane::ui
