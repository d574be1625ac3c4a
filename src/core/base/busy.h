#pragma once
// The busy pointer: an hourglass over the frame while a long operation runs. Operations
// nest; the pointer turns back to the arrow when the outermost one ends.

namespace orvane {

// Raises (1) or lowers (0) the busy count and returns it; any other mode returns -1.
// Lowering at 0 stays at 0.
int SetBusy(int mode);
void ResetBusyCount();
// True while a long operation runs (one that may let the user interface turn meanwhile,
// as printing does).
bool IsBusy();

// Holds the busy state for its scope, so every return path ends it.
class BusyGuard {
 public:
  BusyGuard() { SetBusy(1); }
  ~BusyGuard() { SetBusy(0); }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;
};

}  // namespace orvane
