/*
 * Builds the print job's progress box as a fixed-size, window-modal dialog with a page label, a
 * status label and a Cancel button. The job fills the labels through SetPage and SetStatus and
 * polls Cancelled between steps. Cancel, Escape and the close box only set that flag, so the user
 * never dismisses the box; whoever created it must hide it.
 */
#include "ui/print/abort_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/dialog_buttons.h"
#include "print/print_texts.h"
#include "ui/app/app_dialog.h"
#include "ui/app/centre_window.h"

namespace orvane::ui {

AbortBox::AbortBox(QWidget* frame) : QDialog(frame) {
  setObjectName(Text(text::kAbortTemplate));
  setWindowTitle(Text(text::kAbortTitle));
  // The frame takes no input while the job prints, but the box does.
  setWindowModality(Qt::WindowModal);

  page_ = new QLabel;
  page_->setObjectName(QString::number(ctl::kAbortPage));
  status_ = new QLabel;
  status_->setObjectName(QString::number(ctl::kAbortStatus));
  status_->setMinimumWidth(160);
  auto* cancel = new QPushButton(Text(text::kCancelButton));
  cancel->setObjectName(QString::number(ctl::kAbortCancel));
  connect(cancel, &QPushButton::clicked, this, &AbortBox::reject);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(Text(text::kPageLabel)), 0, 0);
  grid->addWidget(page_, 0, 1);
  grid->addWidget(new QLabel(Text(text::kStatusLabel)), 1, 0);
  grid->addWidget(status_, 1, 1);
  auto* whole = new QVBoxLayout(this);
  whole->addLayout(grid);
  whole->addWidget(cancel, 0, Qt::AlignHCenter);
  // Fixed to the layout's size hint, so the user cannot resize it, and it follows the labels as
  // their texts change.
  whole->setSizeConstraint(QLayout::SetFixedSize);
}

void AbortBox::SetPage(const QString& page) { page_->setText(page); }
void AbortBox::SetStatus(const QString& status) { status_->setText(status); }

void AbortBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreWindow(this, 0);
}

// The box stays up until the job has stopped; the job closes it.
void AbortBox::reject() { cancelled_ = true; }

}  // namespace orvane::ui
