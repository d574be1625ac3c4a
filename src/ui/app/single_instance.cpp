#include "ui/app/single_instance.h"

#include <unistd.h>

#include <QLocalSocket>

namespace orvane::ui {
namespace {

constexpr int kConnectMilliseconds = 1000;

}  // namespace

QString SingleInstanceName() { return QStringLiteral("ORVANE-%1").arg(getuid()); }

SingleInstance::SingleInstance(const QString& name) : name_(name) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* caller = server_.nextPendingConnection()) {
      caller->disconnectFromServer();
      caller->deleteLater();
      emit RaiseRequested();
    }
  });
}

bool SingleInstance::Claim() {
  QLocalSocket first;
  first.connectToServer(name_);
  if (first.waitForConnected(kConnectMilliseconds)) {
    first.disconnectFromServer();
    return false;
  }
  // Nobody answered: a socket left behind by a copy that ended abnormally goes.
  QLocalServer::removeServer(name_);
  // A copy that cannot listen still runs; it only cannot be found by later starts.
  server_.listen(name_);
  return true;
}

}  // namespace orvane::ui
