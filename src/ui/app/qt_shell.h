#pragma once
// The shell on Qt: how the core reaches the frame, its children, message boxes and file
// dialogs. Calls the core may make from its reader thread are posted to the
// user-interface thread and never touch a widget directly.

#include <QObject>

#include "base/shell.h"

namespace orvane::ui {

class FrameWindow;

class QtShell final : public QObject, public Shell {
  Q_OBJECT

 public:
  explicit QtShell(FrameWindow* frame);

  void SetStatusText(int part, const std::string& text) override;
  void WakeStatusRelay() override;
  void SetBusyPointer(bool busy) override;
  Answer ShowMessage(Owner owner, const std::string& text, Icon icon, Buttons buttons) override;
  void PostMessage(Owner owner, const std::string& text, Icon icon) override;
  FileDialogResult ShowFileDialog(const FileDialogRequest& request) override;
  void RequestRepaint(View view, Area area, bool erase) override;
  void PostFrameRequest(int code) override;
  void PostTagsRebuild() override;
  bool OpenDocument(const std::string& pathOrUrl) override;
  void SetFrameTitle(const std::string& title) override;
  void SetViewTitle(View view, const std::string& title) override;
  void SendViewCommand(View view, int command) override;
  bool StartFrameTimer() override;
  void StopFrameTimer() override;
  void ApplyFirstRunLayout() override;

 private:
  QWidget* OwnerWidget(Owner owner) const;
  void Repaint(View view, Area area, bool erase);
  void CarryOutFrameRequest(int code);

  FrameWindow* const frame_;
};

}  // namespace orvane::ui
