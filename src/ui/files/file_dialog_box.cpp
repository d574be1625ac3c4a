#include "ui/files/file_dialog_box.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace orvane::ui {
namespace {

// "Data Files (*.DAT)" already names its pattern; a bare description gets it appended.
QString NameFilter(const char* description, const char* pattern) {
  const QString text = QString::fromUtf8(description);
  const QString patterns = QString::fromUtf8(pattern);
  if (text.endsWith(QStringLiteral("(%1)").arg(patterns))) return text;
  return QStringLiteral("%1 (%2)").arg(text, patterns);
}

// Qt's dialog accepts a name in a folder that does not exist; a mode whose path must
// exist refuses it and stays open, as the platform's dialog does.
class FileDialog final : public QFileDialog {
 public:
  FileDialog(QWidget* owner, const QString& title, bool pathMustExist)
      : QFileDialog(owner, title), pathMustExist_(pathMustExist) {}

 protected:
  void accept() override {
    const QStringList chosen = selectedFiles();
    if (pathMustExist_ && !chosen.isEmpty() && !QFileInfo(chosen.first()).absoluteDir().exists()) {
      QMessageBox::warning(this, windowTitle(),
                           tr("%1\nPath does not exist.\nCheck the path and try again.").arg(chosen.first()));
      return;
    }
    QFileDialog::accept();
  }

 private:
  const bool pathMustExist_;
};

}  // namespace

FileDialogResult RunFileDialog(QWidget* owner, const FileDialogRequest& request) {
  FileDialog dialog(owner, QString::fromUtf8(request.title), request.pathMustExist);
  // Qt's own dialog looks the same on every desktop and runs without one.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(!request.save && request.fileMustExist ? QFileDialog::ExistingFile
                                                            : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);

  QStringList filters;
  for (const auto& filter : request.filters) {
    if (filter[0] && filter[1]) filters << NameFilter(filter[0], filter[1]);
  }
  dialog.setNameFilters(filters);
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.first());

  if (!request.initialFolder.empty()) dialog.setDirectory(QFile::decodeName(request.initialFolder.c_str()));
  if (!request.initialFile.empty()) dialog.selectFile(QFile::decodeName(request.initialFile.c_str()));

  FileDialogResult result;
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
  const QString path = dialog.selectedFiles().first();
  result.confirmed = true;
  result.path = QFile::encodeName(path).toStdString();
  result.fileTitle = QFile::encodeName(QFileInfo(path).fileName()).toStdString();
  return result;
}

}  // namespace orvane::ui
