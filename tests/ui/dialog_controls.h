#pragma once
// Helpers for dialog tests: a dialog's controls by id, paints of a window counted, and
// the documents the desktop was asked to open.

#include <QDialog>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include "fake_desktop.h"

namespace orvane::test {

// The control of the dialog with that id; fails the test when there is none.
template <typename Control>
Control* ControlOf(QWidget* dialog, int id) {
  Control* control = dialog->findChild<Control*>(QString::number(id));
  if (!control) QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(id)), __FILE__, __LINE__);
  return control;
}

// Typed a key at a time, as a keyboard with these letters types them: each key passes the
// edit's validator on its own.
inline void TypeKeys(QWidget* edit, const QString& text) {
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Cancels the dialog when a handler returns with it still open (a failed check returns
// early), so the test ends instead of waiting on the dialog.
class CancelOnReturn {
 public:
  explicit CancelOnReturn(QDialog* dialog) : dialog_(dialog) {}
  ~CancelOnReturn() {
    if (dialog_ && dialog_->isVisible()) dialog_->reject();
  }

 private:
  QPointer<QDialog> dialog_;
};

class PaintCounter final : public QObject {
  Q_OBJECT

 public:
  explicit PaintCounter(QWidget* watched) : QObject(watched) { watched->installEventFilter(this); }
  int Paints() const { return paints_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_;
    return false;
  }

 private:
  int paints_ = 0;
};

// What the desktop's opener (the tests' own, never a program of the machine) was asked
// to open while the catcher lived.
class DocumentCatcher final {
 public:
  DocumentCatcher() { ForgetOpenedDocuments(); }
  QStringList Opened() const { return OpenedDocuments(); }
};

}  // namespace orvane::test
