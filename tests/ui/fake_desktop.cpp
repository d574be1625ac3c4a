#include "fake_desktop.h"

#include <stdlib.h>

#include <QFile>
#include <QTemporaryDir>

namespace orvane::test {
namespace {

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

QString PathOf(const char* name) { return Folder().filePath(QString::fromUtf8(name)); }

void WriteFile(const QString& path, const QByteArray& bytes, bool program) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write(bytes);
  if (program) file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

void InstallFakeDesktop() {
  WriteFile(PathOf("xdg-open"), "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened\"\n", true);
  WriteFile(PathOf("xdg-mime"),
            "#!/bin/sh\n"
            "[ \"$1\" = query ] && [ \"$2\" = default ] || exit 1\n"
            "grep -qxF \"$3\" \"$(dirname \"$0\")/programs\" 2>/dev/null && echo viewer.desktop\n"
            "exit 0\n",
            true);
  SetDesktopPrograms({});
  const QByteArray path = QFile::encodeName(Folder().path()) + ":" + qgetenv("PATH");
  setenv("PATH", path.constData(), 1);
}

void SetDesktopPrograms(const QStringList& types) {
  WriteFile(PathOf("programs"), types.join(QLatin1Char('\n')).toUtf8() + "\n", false);
}

QStringList OpenedOnDesktop() {
  QFile log(PathOf("opened"));
  if (!log.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void ForgetOpenedOnDesktop() { QFile::remove(PathOf("opened")); }

}  // namespace orvane::test
