#pragma once
// A shell for tests: records every call and answers message boxes and file dialogs from
// a script. Thread-safe, so the reader thread may call it too.

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "base/shell.h"

namespace orvane::test {

struct MessageCall {
  Owner owner;
  std::string text;
  Icon icon;
  Buttons buttons;
  bool posted;  // shown later without waiting (PostMessage)
};

struct RepaintCall {
  View view;
  Area area;
  bool erase;
};

class FakeShell final : public Shell {
 public:
  FakeShell();  // installs itself; the calling thread becomes the user-interface thread
  ~FakeShell() override;

  // Script: answers for the next question boxes (default No) and file dialogs (default
  // cancelled).
  void AnswerNext(Answer answer);
  void ChooseNextFile(const std::string& path);
  void CancelNextFile();
  void FailTimer() { timerFails_ = true; }

  // What happened.
  std::vector<std::string> Status(int part = 0) const;  // every text set on that part
  std::string LastStatus(int part = 0) const;
  bool SawStatus(const std::string& text) const;
  std::vector<MessageCall> Messages() const;
  std::vector<RepaintCall> Repaints() const;
  std::vector<int> FrameRequests() const;
  std::vector<FileDialogRequest> FileDialogs() const;
  std::vector<std::string> OpenedDocuments() const;
  std::vector<bool> BusyPointer() const;
  std::string Title() const;
  std::string ViewTitle(View view) const;
  std::vector<std::pair<View, int>> ViewCommands() const;
  int TagsRebuilds() const;
  bool TimerRunning() const;
  int FirstRunLayouts() const;
  void Forget();  // clears every record of what happened

  // Shell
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

  bool openDocumentSucceeds = true;

 private:
  mutable std::mutex lock_;
  std::vector<std::string> status_[3];
  std::vector<MessageCall> messages_;
  std::vector<RepaintCall> repaints_;
  std::vector<int> frameRequests_;
  std::vector<FileDialogRequest> fileDialogs_;
  std::vector<std::string> documents_;
  std::vector<bool> busy_;
  std::deque<Answer> answers_;
  std::deque<FileDialogResult> files_;
  std::string title_;
  std::string viewTitle_[6];
  std::vector<std::pair<View, int>> viewCommands_;
  int tagsRebuilds_ = 0;
  bool timerRunning_ = false;
  bool timerFails_ = false;
  int firstRunLayouts_ = 0;
};

}  // namespace orvane::test
