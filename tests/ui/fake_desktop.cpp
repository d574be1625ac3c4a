/*
 * Writes two shell scripts into one temporary folder that lasts for the whole test process. The
 * type query names a program only for the types listed in the "programs" file, and the opener
 * appends each argument to "opened" and ends as the "answer" file says. PATH switches between the
 * folder alone and the folder placed before the machine's own PATH. "xdg-open" is a link to the
 * opener, made only when an opener is wanted. InstallFakeDesktop has to run first, since it
 * records the machine PATH that later calls put back.
 */
#include "fake_desktop.h"

#include <stdlib.h>

#include <QFile>
#include <QTemporaryDir>

namespace orvane::test {
namespace {

// Three types that stand for the help document, the licence and web addresses;
// RestoreDesktopPrograms puts them back after a test narrows the list.
const QStringList kUsualPrograms = {"application/pdf", "application/rtf", "x-scheme-handler/https"};

// A function-local static, so every helper shares one folder, and QTemporaryDir removes it when
// the process ends.
QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

QByteArray& MachinePath() {
  static QByteArray path;
  return path;
}

// A file that cannot be opened is skipped without any report, so a failed write shows up later as
// a script or answer that is missing.
void WriteFile(const QString& path, const QByteArray& bytes, bool program) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write(bytes);
  if (program) file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The folder path sits inside single quotes so the script can name its own files as "$folder/...".
QByteArray Script(const char* body) {
  return QByteArray("#!/bin/sh\nfolder='") + QFile::encodeName(Folder().path()) + "'\n" + body;
}

void UsePath(const QByteArray& path) { setenv("PATH", path.constData(), 1); }

}  // namespace

void InstallFakeDesktop() {
  WriteFile(Folder().filePath("xdg-mime"),
            Script("[ \"$1\" = query ] && [ \"$2\" = default ] || exit 1\n"
                   "while IFS= read -r type; do\n"
                   "  [ \"$type\" = \"$3\" ] && echo viewer.desktop && exit 0\n"
                   "done < \"$folder/programs\"\n"
                   "exit 0\n"),
            true);
  WriteFile(Folder().filePath("opener"),
            Script("printf '%s\\n' \"$1\" >> \"$folder/opened\"\n"
                   "read -r answer < \"$folder/answer\"\n"
                   "[ \"$answer\" = fails ] && exit 3\n"
                   "while [ \"$answer\" = runs ]; do\n"
                   "  sleep 0.1\n"
                   "  read -r answer < \"$folder/answer\" || exit 0\n"
                   "done\n"
                   "exit 0\n"),
            true);
  // The folder comes first so its tools shadow the machine's; the machine PATH is read once here,
  // before any later call replaces PATH.
  MachinePath() = QFile::encodeName(Folder().path()) + ":" + qgetenv("PATH");
  RestoreDesktopPrograms();
}

void SetDesktopPrograms(const QStringList& types) {
  WriteFile(Folder().filePath("programs"), types.join(QLatin1Char('\n')).toUtf8() + "\n", false);
}

void SetDesktopOpener(DesktopOpener opener) {
  const QString path = Folder().filePath("xdg-open");
  // QFile::link does not replace an existing file, so the old link is removed first; Missing also
  // relies on this removal to leave no opener in the folder.
  QFile::remove(path);
  if (opener == DesktopOpener::Missing) {
    UsePath(QFile::encodeName(Folder().path()));  // where no opener of the machine is found either
    return;
  }
  UsePath(MachinePath());
  QFile::link(Folder().filePath("opener"), path);
  // The opener reads this file again every 0.1 s while it says "runs", so a later SetDesktopOpener
  // call that writes another answer ends an opener that KeepsRunning.
  WriteFile(Folder().filePath("answer"),
            opener == DesktopOpener::Fails          ? "fails\n"
            : opener == DesktopOpener::KeepsRunning ? "runs\n"
                                                    : "opens\n",
            false);
}

void RestoreDesktopPrograms() {
  SetDesktopPrograms(kUsualPrograms);
  SetDesktopOpener(DesktopOpener::Opens);
}

// With no "opened" file (nothing asked since the last forget) the list is empty; empty lines, such
// as the one after the last newline, are dropped.
QStringList OpenedDocuments() {
  QFile file(Folder().filePath("opened"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Removing the file is enough, because the opener creates it again with its first append.
void ForgetOpenedDocuments() { QFile::remove(Folder().filePath("opened")); }

}  // namespace orvane::test
