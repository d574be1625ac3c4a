/*
 * Holds the process-wide Shell that core code reaches the window system through, together with the
 * id of the user-interface thread. Until InstallShell runs, GetShell returns a NullShell that
 * shows nothing, answers No to yes-no questions and Ok to the rest, and cannot start the timer.
 */
#include "app/shell.h"

#include <atomic>
#include <thread>

#include "app/status_line.h"

namespace orvane {
namespace {

// Stands in until a real shell is installed: shows nothing, declines every question.
class NullShell final : public Shell {
 public:
  void SetStatusText(int, const std::string&) override {}
  // Drains at once, because no window exists to wake the relay later.
  void WakeStatusRelay() override { DrainStatusRelay(); }
  void SetBusyPointer(bool) override {}
  Answer ShowMessage(Owner, const std::string&, Icon, Buttons buttons) override {
    return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
  }
  void PostMessage(Owner, const std::string&, Icon) override {}
  FileDialogResult ShowFileDialog(const FileDialogRequest&) override { return {}; }
  void RequestRepaint(View, Area, bool) override {}
  void PostFrameRequest(int) override {}
  void PostTagsRebuild() override {}
  bool OpenDocument(const std::string&) override { return false; }
  void SetFrameTitle(const std::string&) override {}
  void SetViewTitle(View, const std::string&) override {}
  void SendViewCommand(View, int) override {}
  bool StartFrameTimer() override { return false; }
  void StopFrameTimer() override {}
  void ApplyFirstRunLayout() override {}
};

NullShell gNullShell;
std::atomic<Shell*> gShell{&gNullShell};
std::atomic<std::thread::id> gUiThread{std::this_thread::get_id()};

}  // namespace

void InstallShell(Shell* shell) {
  // The installing thread becomes the one OnUiThread recognises.
  gUiThread = std::this_thread::get_id();
  // Passing null puts the NullShell back.
  gShell = shell ? shell : &gNullShell;
}

Shell& GetShell() { return *gShell.load(); }

bool OnUiThread() { return std::this_thread::get_id() == gUiThread.load(); }

}  // namespace orvane
