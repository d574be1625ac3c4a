#include "ui/app/document_opener.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include "base/debug_log.h"

namespace orvane::ui {
namespace {

constexpr int kQueryMilliseconds = 3000;
// Long enough for an opener that finds no program to say so; one without a desktop of its
// own runs the viewer itself and ends only when the viewer closes.
constexpr int kOpenerVerdictMilliseconds = 2000;

// A name with a scheme of two letters or more is an address; anything else (a path, or
// a path that begins with a drive letter) is a local file.
QUrl DocumentUrl(const std::string& pathOrUrl) {
  const QString text = QString::fromStdString(pathOrUrl);
  const QUrl url(text, QUrl::StrictMode);
  if (url.isValid() && url.scheme().size() > 1) return url;
  return QUrl::fromLocalFile(QFile::decodeName(pathOrUrl.c_str()));
}

// The desktop's default program for one type, as the freedesktop.org tools name it; empty
// when there is none, or no such tool.
QString DefaultProgramFor(const QString& type) {
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
  if (!query.waitForFinished(kQueryMilliseconds) || query.exitStatus() != QProcess::NormalExit) {
    query.kill();
    return QString();
  }
  return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

// The types a program may be registered for: the document's own, its other names, and
// the types it derives from (a program for plain text opens a richer text too).
QStringList TypesOf(const QUrl& url) {
  if (!url.isLocalFile()) return {QStringLiteral("x-scheme-handler/") + url.scheme()};
  const QMimeType type = QMimeDatabase().mimeTypeForFile(url.toLocalFile());
  return QStringList{type.name()} + type.aliases() + type.allAncestors();
}

bool HasProgramFor(const QUrl& url) {
  if (url.isLocalFile()) {
    const QFileInfo document(url.toLocalFile());
    if (!document.isFile() || !document.isReadable()) return false;
  }
  for (const QString& type : TypesOf(url)) {
    if (!DefaultProgramFor(type).isEmpty()) return true;
  }
  return false;
}

// The opener's verdict on one document: its exit status, or success when it still runs
// after the wait (it is then left to run, and its process object goes when it ends).
bool RunOpener(const QUrl& url) {
  const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
  auto* opener = new QProcess;
  opener->setProcessChannelMode(QProcess::ForwardedChannels);  // its complaints go to our stderr
  opener->start(QStringLiteral("xdg-open"), {target});
  if (!opener->waitForStarted()) {
    DebugLog("cannot start xdg-open: %s", opener->errorString().toLocal8Bit().constData());
    delete opener;
    return false;
  }
  QEventLoop wait;
  QObject::connect(opener, &QProcess::finished, &wait, &QEventLoop::quit);
  QTimer::singleShot(kOpenerVerdictMilliseconds, &wait, &QEventLoop::quit);
  if (opener->state() != QProcess::NotRunning) wait.exec(QEventLoop::ExcludeUserInputEvents);
  if (opener->state() != QProcess::NotRunning) {
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
  }
  const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
  if (!opened) {
    DebugLog("xdg-open could not open '%s' (status %d)", target.toLocal8Bit().constData(),
             opener->exitCode());
  }
  delete opener;
  return opened;
}

}  // namespace

bool OpenWithDesktop(const std::string& pathOrUrl) {
  const QUrl url = DocumentUrl(pathOrUrl);
  return HasProgramFor(url) && RunOpener(url);
}

}  // namespace orvane::ui
