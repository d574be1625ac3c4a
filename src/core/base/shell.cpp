#include "base/shell.h"

#include <atomic>
#include <thread>

#include "base/status_line.h"

namespace orvane {

void NullShell::WakeStatusRelay() { DrainStatusRelay(); }

Answer NullShell::ShowMessage(Owner, const std::string&, Icon, Buttons buttons) {
  return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}

namespace {

NullShell gNullShell;
std::atomic<Shell*> gShell{&gNullShell};
std::atomic<std::thread::id> gUiThread{std::this_thread::get_id()};

}  // namespace

void InstallShell(Shell* shell) {
  gUiThread = std::this_thread::get_id();
  gShell = shell ? shell : &gNullShell;
  // Texts handed to the previous shell would wait for a drain that never comes.
  DropWaitingStatusTexts();
}

Shell& GetShell() { return *gShell.load(); }

bool OnUiThread() { return std::this_thread::get_id() == gUiThread.load(); }

}  // namespace orvane
