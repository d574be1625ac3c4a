#pragma once
// Only one copy of the program runs for a user: the first copy listens on a local socket;
// a later start connects to it, which asks the first copy to raise its frame.

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace orvane::ui {

// "ORVANE-" and the user's id: one copy per user, not per machine.
QString SingleInstanceName();

class SingleInstance final : public QObject {
  Q_OBJECT

 public:
  explicit SingleInstance(const QString& name);

  // True when this is the only copy, which now answers later starts; false when another
  // copy answered and was asked to raise its frame. A socket nobody answers on (left by
  // a copy that died, or held by one that hangs) does not stop this start.
  bool Claim();

 signals:
  void RaiseRequested();

 private:
  QString name_;
  QLocalServer server_;
};

}  // namespace orvane::ui
