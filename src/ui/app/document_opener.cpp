#include "ui/app/document_opener.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace orvane::ui {
namespace {

constexpr int kQueryMilliseconds = 3000;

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

}  // namespace

bool OpenWithDesktop(const std::string& pathOrUrl) {
  const QUrl url = DocumentUrl(pathOrUrl);
  return HasProgramFor(url) && QDesktopServices::openUrl(url);
}

}  // namespace orvane::ui
