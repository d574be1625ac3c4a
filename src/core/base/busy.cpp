/*
 * Counts nested busy operations and asks the shell to change the pointer only when the count
 * crosses zero.
 */
#include "base/busy.h"

#include "base/shell.h"

namespace orvane {
namespace {

int gBusyCount = 0;  // user-interface thread only

}  // namespace

int SetBusy(int mode) {
  // A mode other than 0 or 1 changes neither the count nor the pointer.
  if (mode != 0 && mode != 1) return -1;
  const bool wasBusy = gBusyCount > 0;
  if (mode == 1) {
    ++gBusyCount;
  } else if (gBusyCount > 0) {
    --gBusyCount;
  }
  const bool busy = gBusyCount > 0;
  if (busy != wasBusy) GetShell().SetBusyPointer(busy);
  return gBusyCount;
}

void ResetBusyCount() { gBusyCount = 0; }

bool IsBusy() { return gBusyCount > 0; }

}  // namespace orvane
