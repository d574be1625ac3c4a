// Prints the MIME type the desktop's shared MIME database gives a file by its contents, as a
// file manager decides which program opens it. The install check uses it on a data file
// whose name says nothing.

#include <QCoreApplication>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) return 2;
  const QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromLocal8Bit(argv[1]), QMimeDatabase::MatchContent);
  QTextStream(stdout) << type.name() << "\n";
  return 0;
}
