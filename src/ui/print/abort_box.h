#pragma once
// The progress box of a print job (template AbortBox): the page being printed, what the job
// is doing, and Cancel, which stops the job before its next record. It takes the input
// of the frame while it is up, as the job runs on.

#include <QDialog>

class QLabel;

namespace orvane::ui {

class AbortBox final : public QDialog {
  Q_OBJECT

 public:
  explicit AbortBox(QWidget* frame);

  void SetPage(const QString& page);
  void SetStatus(const QString& status);
  bool Cancelled() const { return cancelled_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;  // Cancel, Escape and the close box

 private:
  QLabel* page_;
  QLabel* status_;
  bool cancelled_ = false;
};

}  // namespace orvane::ui
