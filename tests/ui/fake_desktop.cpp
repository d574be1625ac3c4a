#include "fake_desktop.h"

#include <stdlib.h>

#include <QFile>
#include <QTemporaryDir>

namespace orvane::test {
namespace {

const QStringList kUsualPrograms = {"application/pdf", "application/rtf", "x-scheme-handler/https"};

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

void WriteFile(const QString& path, const QByteArray& bytes, bool program) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write(bytes);
  if (program) file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

void InstallFakeDesktop() {
  WriteFile(Folder().filePath("xdg-mime"),
            "#!/bin/sh\n"
            "[ \"$1\" = query ] && [ \"$2\" = default ] || exit 1\n"
            "grep -qxF \"$3\" \"$(dirname \"$0\")/programs\" 2>/dev/null && echo viewer.desktop\n"
            "exit 0\n",
            true);
  RestoreDesktopPrograms();
  const QByteArray path = QFile::encodeName(Folder().path()) + ":" + qgetenv("PATH");
  setenv("PATH", path.constData(), 1);
}

void SetDesktopPrograms(const QStringList& types) {
  WriteFile(Folder().filePath("programs"), types.join(QLatin1Char('\n')).toUtf8() + "\n", false);
}

void RestoreDesktopPrograms() { SetDesktopPrograms(kUsualPrograms); }

}  // namespace orvane::test
