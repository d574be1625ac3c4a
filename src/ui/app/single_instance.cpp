#include "ui/app/single_instance.h"

#include <unistd.h>

#include <QLocalSocket>

namespace orvane::ui {
namespace {

constexpr int kConnectMilliseconds = 1000;
// A running copy answers at once, by closing the connection once it has raised its frame.
// One that has not answered after this long hangs: its socket still takes connections,
// but nothing reads them.
constexpr int kAnswerMilliseconds = 3000;

}  // namespace

QString SingleInstanceName() { return QStringLiteral("ORVANE-%1").arg(getuid()); }

SingleInstance::SingleInstance(const QString& name) : name_(name) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* caller = server_.nextPendingConnection()) {
      emit RaiseRequested();
      caller->disconnectFromServer();
      caller->deleteLater();
    }
  });
}

bool SingleInstance::Claim() {
  QLocalSocket first;
  first.connectToServer(name_);
  if (first.waitForConnected(kConnectMilliseconds) &&
      (first.state() == QLocalSocket::UnconnectedState || first.waitForDisconnected(kAnswerMilliseconds))) {
    return false;
  }
  first.abort();
  // Nobody answered: the socket of a copy that ended abnormally, or hangs, goes.
  QLocalServer::removeServer(name_);
  // A copy that cannot listen still runs; it only cannot be found by later starts.
  server_.listen(name_);
  return true;
}

}  // namespace orvane::ui
