#pragma once
// The sign-on window ("SIGNONBOX"): the sign-on picture, shown for four seconds at
// start-up while the frame takes no input. Its closing lets start-up offer the records
// of an earlier run.

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace orvane::ui {

class SignOnWindow final : public QWidget {
  Q_OBJECT

 public:
  // Shows the picture over the frame and disables the frame until it closes. The frame
  // is its owner but not its parent: a child of a disabled window would be disabled too.
  explicit SignOnWindow(QWidget* frame);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<QWidget> frame_;
  QPixmap picture_;
  QTimer timer_;
};

// Creates and shows the sign-on window over the frame.
SignOnWindow* ShowSignOn(QWidget* frame);

}  // namespace orvane::ui
