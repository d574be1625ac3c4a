#pragma once
// Only one copy of the program runs for a user: the first copy listens on a local socket;
// a later start connects to it, which asks the first copy to raise its frame, and may hand
// it a data file to open.
//
// The exchange: a later start connects and sends one request ended by a NUL byte, "raise"
// or "open " followed by the absolute path of a data file. The running copy raises its
// frame as soon as a start connects, answers "ok" and a NUL once it has taken a request it
// knows, and closes the connection. A start of an earlier version sends nothing and only
// waits for the close, which comes when no request has come within a second.

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;

namespace orvane::ui {

// "ORVANE-" and the user's id: one copy per user, not per machine. The socket is in
// $XDG_RUNTIME_DIR when it is set, so starts given other temporary folders find each
// other; without it, "ORVANE-<id>" in the temporary folder as before.
QString SingleInstanceName();

enum class ClaimResult {
  Claimed,   // this is the only copy, and now answers later starts
  Handed,    // another copy answered and took the request
  NotTaken,  // another copy answered but did not take the file (an earlier version)
};

class SingleInstance final : public QObject {
  Q_OBJECT

 public:
  explicit SingleInstance(const QString& name);

  // Asks a running copy to raise its frame and, when file (an absolute path) is not
  // empty, to open it. A socket nobody answers on (left by a copy that died, or held by
  // one that hangs) does not stop this start: the result is then Claimed.
  ClaimResult Claim(const QByteArray& file = {});

 signals:
  void RaiseRequested();
  // Emitted once the later start has had its answer, so the receiver may ask questions.
  void OpenRequested(const QByteArray& path);

 private:
  void Answer(QLocalSocket* caller);
  void ReadRequest(QLocalSocket* caller);

  QString name_;
  QLocalServer server_;
};

}  // namespace orvane::ui
