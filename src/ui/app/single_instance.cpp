#include "ui/app/single_instance.h"

#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTimer>

#include "app/requested_file.h"

namespace orvane::ui {
namespace {

constexpr int kConnectMilliseconds = 1000;
// A running copy answers at once. One that has not answered after this long hangs: its
// socket still takes connections, but nothing reads them.
constexpr int kAnswerMilliseconds = 3000;
// Below the wait of a start of an earlier version, which sends no request.
constexpr int kRequestMilliseconds = 1000;

constexpr char kRaise[] = "raise";
constexpr char kOpen[] = "open ";
constexpr char kTaken[] = "ok";
constexpr int kLongestRequest = sizeof kOpen - 1 + kRequestedPathSize;  // with its NUL

}  // namespace

QString SingleInstanceName() {
  const QString name = QStringLiteral("ORVANE-%1").arg(getuid());
  // The runtime folder is the user's on this machine whatever TMPDIR a start was given.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return QDir::isAbsolutePath(runtime) ? QDir(runtime).filePath(name) : name;
}

SingleInstance::SingleInstance(const QString& name) : name_(name) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* caller = server_.nextPendingConnection()) Answer(caller);
  });
}

void SingleInstance::Answer(QLocalSocket* caller) {
  emit RaiseRequested();
  connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
  connect(caller, &QLocalSocket::readyRead, this, [this, caller] { ReadRequest(caller); });
  QTimer::singleShot(kRequestMilliseconds, caller, [caller] { caller->disconnectFromServer(); });
  ReadRequest(caller);
  // Gone before it was seen: no close is reported for it any more.
  if (caller->state() == QLocalSocket::UnconnectedState) caller->deleteLater();
}

void SingleInstance::ReadRequest(QLocalSocket* caller) {
  if (caller->state() != QLocalSocket::ConnectedState) return;
  const QByteArray seen = caller->peek(kLongestRequest);
  const qsizetype end = seen.indexOf('\0');
  if (end < 0) {
    if (seen.size() >= kLongestRequest) caller->disconnectFromServer();  // no request of ours
    return;
  }
  const QByteArray request = caller->read(end + 1).first(end);
  const bool open = request.startsWith(kOpen) && request.size() > qsizetype(sizeof kOpen - 1);
  if (!open && request != kRaise) {
    caller->disconnectFromServer();
    return;
  }
  // Answered before the file opens: opening may ask a question, which would keep the
  // later start waiting until it took this copy for one that hangs.
  caller->write(kTaken, sizeof kTaken);
  caller->disconnectFromServer();
  if (open) emit OpenRequested(request.mid(sizeof kOpen - 1));
}

ClaimResult SingleInstance::Claim(const QByteArray& file) {
  QLocalSocket first;
  first.connectToServer(name_);
  if (first.waitForConnected(kConnectMilliseconds)) {
    first.write((file.isEmpty() ? QByteArray(kRaise) : kOpen + file) + '\0');
    first.waitForBytesWritten(kAnswerMilliseconds);
    QByteArray answer;
    QElapsedTimer clock;
    clock.start();
    while (first.state() != QLocalSocket::UnconnectedState && clock.elapsed() < kAnswerMilliseconds) {
      first.waitForReadyRead(int(kAnswerMilliseconds - clock.elapsed()));
      answer += first.readAll();
    }
    answer += first.readAll();
    if (first.state() == QLocalSocket::UnconnectedState) {
      // An earlier version closes without answering: it raised its frame but did not read
      // the file's name.
      const bool taken = answer == QByteArray(kTaken, sizeof kTaken);
      return taken || file.isEmpty() ? ClaimResult::Handed : ClaimResult::NotTaken;
    }
  }
  first.abort();
  // Nobody answered: the socket of a copy that ended abnormally, or hangs, goes.
  QLocalServer::removeServer(name_);
  // A copy that cannot listen still runs; it only cannot be found by later starts.
  server_.listen(name_);
  return ClaimResult::Claimed;
}

}  // namespace orvane::ui
