/*
 * Implements the test shell: each Shell call appends to a record under one mutex, and the scripted
 * answers and files wait in queues that the dialog calls take from the front. A test fills the
 * queues before the code under test asks, then reads copies of the records through the getters, so
 * another thread may keep writing meanwhile. Construction installs the object as the shell and
 * destruction installs nullptr, so the shell is set only while the instance lives.
 */
#include "fake_shell.h"

#include <algorithm>

#include "base/status_line.h"

namespace orvane::test {

FakeShell::FakeShell() { InstallShell(this); }
FakeShell::~FakeShell() { InstallShell(nullptr); }

void FakeShell::AnswerNext(Answer answer) {
  std::lock_guard guard(lock_);
  answers_.push_back(answer);
}

void FakeShell::ChooseNextFile(const std::string& path) {
  std::lock_guard guard(lock_);
  FileDialogResult result;
  result.confirmed = true;
  result.path = path;
  const auto cut = path.find_last_of('/');
  // The file title is the text after the last '/', or the whole path when there is none:
  // "data/run.csv" gives "run.csv".
  result.fileTitle = cut == std::string::npos ? path : path.substr(cut + 1);
  files_.push_back(result);
}

void FakeShell::CancelNextFile() {
  std::lock_guard guard(lock_);
  // A default-constructed result, the same as ShowFileDialog answers when the queue is empty.
  files_.push_back(FileDialogResult{});
}

std::vector<std::string> FakeShell::Status(int part) const {
  std::lock_guard guard(lock_);
  // part indexes the three status parts, so it must be 0, 1 or 2.
  return status_[part];
}

std::string FakeShell::LastStatus(int part) const {
  std::lock_guard guard(lock_);
  return status_[part].empty() ? std::string() : status_[part].back();
}

bool FakeShell::SawStatus(const std::string& text) const {
  std::lock_guard guard(lock_);
  // Only part 0 is searched, for an exact match.
  return std::find(status_[0].begin(), status_[0].end(), text) != status_[0].end();
}

std::vector<MessageCall> FakeShell::Messages() const {
  std::lock_guard guard(lock_);
  return messages_;
}

std::vector<RepaintCall> FakeShell::Repaints() const {
  std::lock_guard guard(lock_);
  return repaints_;
}

std::vector<int> FakeShell::FrameRequests() const {
  std::lock_guard guard(lock_);
  return frameRequests_;
}

std::vector<FileDialogRequest> FakeShell::FileDialogs() const {
  std::lock_guard guard(lock_);
  return fileDialogs_;
}

std::vector<std::string> FakeShell::OpenedDocuments() const {
  std::lock_guard guard(lock_);
  return documents_;
}

std::vector<bool> FakeShell::BusyPointer() const {
  std::lock_guard guard(lock_);
  return busy_;
}

std::string FakeShell::Title() const {
  std::lock_guard guard(lock_);
  return title_;
}

int FakeShell::TagsRebuilds() const {
  std::lock_guard guard(lock_);
  return tagsRebuilds_;
}

bool FakeShell::TimerRunning() const {
  std::lock_guard guard(lock_);
  return timerRunning_;
}

int FakeShell::FirstRunLayouts() const {
  std::lock_guard guard(lock_);
  return firstRunLayouts_;
}

// Clears the records only: the title, view titles, timer state, first-run count and any scripted
// answers or files not yet used stay as they were.
void FakeShell::Forget() {
  std::lock_guard guard(lock_);
  for (auto& part : status_) part.clear();
  messages_.clear();
  repaints_.clear();
  frameRequests_.clear();
  fileDialogs_.clear();
  documents_.clear();
  busy_.clear();
  viewCommands_.clear();
  tagsRebuilds_ = 0;
}

void FakeShell::SetStatusText(int part, const std::string& text) {
  std::lock_guard guard(lock_);
  status_[part].push_back(text);
}

// Tests run no event loop: the text is shown at once, on the caller's thread.
void FakeShell::WakeStatusRelay() { DrainStatusRelay(); }

void FakeShell::SetBusyPointer(bool busy) {
  std::lock_guard guard(lock_);
  busy_.push_back(busy);
}

Answer FakeShell::ShowMessage(Owner owner, const std::string& text, Icon icon, Buttons buttons) {
  std::lock_guard guard(lock_);
  messages_.push_back({owner, text, icon, buttons, false});
  // An Ok-only box answers Ok and leaves the queue alone, so scripted answers go to the next
  // question box.
  if (buttons == Buttons::Ok) return Answer::Ok;
  // With nothing scripted a question is answered No.
  if (answers_.empty()) return Answer::No;
  const Answer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void FakeShell::PostMessage(Owner owner, const std::string& text, Icon icon) {
  std::lock_guard guard(lock_);
  // Recorded as an Ok box marked posted; it takes no scripted answer.
  messages_.push_back({owner, text, icon, Buttons::Ok, true});
}

FileDialogResult FakeShell::ShowFileDialog(const FileDialogRequest& request) {
  std::lock_guard guard(lock_);
  // The request is recorded even when no file is scripted.
  fileDialogs_.push_back(request);
  if (files_.empty()) return {};
  FileDialogResult result = files_.front();
  files_.pop_front();
  return result;
}

void FakeShell::RequestRepaint(View view, Area area, bool erase) {
  std::lock_guard guard(lock_);
  repaints_.push_back({view, area, erase});
}

void FakeShell::PostFrameRequest(int code) {
  std::lock_guard guard(lock_);
  frameRequests_.push_back(code);
}

void FakeShell::PostTagsRebuild() {
  std::lock_guard guard(lock_);
  ++tagsRebuilds_;
}

bool FakeShell::OpenDocument(const std::string& pathOrUrl) {
  std::lock_guard guard(lock_);
  documents_.push_back(pathOrUrl);
  return openDocumentSucceeds;
}

void FakeShell::SetFrameTitle(const std::string& title) {
  std::lock_guard guard(lock_);
  title_ = title;
}

void FakeShell::SetViewTitle(View view, const std::string& title) {
  std::lock_guard guard(lock_);
  // view is used as an index into the six titles.
  viewTitle_[static_cast<int>(view)] = title;
}

std::string FakeShell::ViewTitle(View view) const {
  std::lock_guard guard(lock_);
  return viewTitle_[static_cast<int>(view)];
}

void FakeShell::SendViewCommand(View view, int command) {
  std::lock_guard guard(lock_);
  viewCommands_.emplace_back(view, command);
}

std::vector<std::pair<View, int>> FakeShell::ViewCommands() const {
  std::lock_guard guard(lock_);
  return viewCommands_;
}

bool FakeShell::StartFrameTimer() {
  std::lock_guard guard(lock_);
  // After FailTimer every start fails and leaves the timer stopped.
  timerRunning_ = !timerFails_;
  return timerRunning_;
}

void FakeShell::StopFrameTimer() {
  std::lock_guard guard(lock_);
  timerRunning_ = false;
}

void FakeShell::ApplyFirstRunLayout() {
  std::lock_guard guard(lock_);
  ++firstRunLayouts_;
}

}  // namespace orvane::test
