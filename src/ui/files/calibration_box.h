#pragma once
// The calibration editor "CalibrationBox": a channel's calibration points as a sorted list,
// their curve with a marker at the live reading, and the calibration files. Every rule is
// the core's (files/calibration_editor.h); the dialog shows gCalEditor after each command
// and draws the curve the core lays out.

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QListWidget;

namespace orvane::ui {

class CalibrationBox final : public QDialog {
  Q_OBJECT

 public:
  explicit CalibrationBox(QWidget* parent);

  // After a reading: the curve, with the marker where the reading now is.
  void RedrawCurve();

  void accept() override;
  void reject() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Runs one command of the core with the edits as typed, then shows the editor again.
  template <typename Command>
  void Carry(Command command);
  void ShowEditor();
  void Close(int result);

  QButtonGroup* channels_;
  QListWidget* list_;
  QLineEdit* power_;
  QLineEdit* value_;
  QRect curveArea_;  // what a redraw after a reading repaints
};

}  // namespace orvane::ui
