#pragma once
// GpsBox, "ORVANE - GPS settings": the controller's GPS time, date and position, and its
// initialise, self-test and reset functions. While it is open, a self-test result the
// controller reports is shown over it.

#include "controller/gps_control.h"
#include "ui/app/app_dialog.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvane::ui {

class GpsBox final : public AppDialog {
  Q_OBJECT

 public:
  explicit GpsBox(QWidget* parent);
  ~GpsBox() override;

  // Done, Escape and the close box all close it with result 1.
  void done(int result) override;

 protected:
  // Done closes; each group was sent by its own Set button.
  bool Confirm() override { return true; }

 private:
  // One group's position controls: hemisphere, degrees, minutes, seconds.
  struct PositionControls {
    QRadioButton* positive;
    QRadioButton* negative;
    QLineEdit* degrees;
    QLineEdit* minutes;
    QLineEdit* seconds;
  };

  QPushButton* Button(int id, const char* label);
  QLineEdit* Edit(int id, const std::string& text, int maxLength);
  GpsTimeFields TimeFields() const;
  void Show(const GpsTimeFields& time);
  void Show(const GpsDateFields& date);
  static GpsPositionFields Fields(const PositionControls& controls);
  static void Show(const PositionControls& controls, const GpsPositionFields& fields);

  QLineEdit* hour_;
  QLineEdit* minute_;
  QLineEdit* second_;
  QLineEdit* utcOffset_;
  QLineEdit* day_;
  QLineEdit* month_;
  QLineEdit* year_;
  PositionControls latitude_;
  PositionControls longitude_;
};

}  // namespace orvane::ui
