#pragma once
// GpsBox, "ORVANE - GPS settings": the controller's GPS time, date and position, and its
// initialise, self-test and reset functions. While it is open, a self-test result the
// controller reports is shown over it.

#include <QPointer>

#include "controller/gps_control.h"
#include "ui/controller/controller_dialog.h"

class QButtonGroup;
class QLineEdit;

namespace orvane::ui {

class GpsBox final : public ControllerDialog {
  Q_OBJECT

 public:
  explicit GpsBox(QWidget* owner);
  ~GpsBox() override;

  // The open GPS dialog, or nullptr: self-test results arriving later are dropped.
  static GpsBox* OpenInstance();

  void done(int result) override;

 private:
  QLineEdit* MakeEdit(int id, const std::string& text, int maxLength);
  void Show(const GpsTimeFields& time);
  void Show(const GpsDateFields& date);
  void ShowLatitude(const GpsPositionFields& latitude);
  void ShowLongitude(const GpsPositionFields& longitude);
  GpsTimeFields TimeFields() const;
  GpsDateFields DateFields() const;
  GpsPositionFields PositionFields(int positiveId, int negativeId, int degreesId, int minutesId,
                                   int secondsId) const;
  QString Text(int id) const;
  void SetText(int id, const std::string& text);

  void SetTime();
  void SetDate();
  void SetLatitude();
  void SetLongitude();

  static QPointer<GpsBox> openInstance_;
};

}  // namespace orvane::ui
