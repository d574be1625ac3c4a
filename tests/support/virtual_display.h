#pragma once
// A private X display for one test: a virtual frame buffer server (Xvfb), and on request a
// window manager (openbox, or icewm) that draws title bars and borders as a user's desktop
// does.

#include <string>

#include "child_process.h"

namespace orvane::test {

class VirtualDisplay {
 public:
  // windowManager is the window manager's program, or "" for a display without one.

  // Why the display cannot run here, or "" when it can.
  static std::string Unavailable(const std::string& windowManager);

  // Starts the server (and the window manager) and waits until they serve.
  bool Start(const std::string& windowManager, int width = 1280, int height = 1024);
  const std::string& Name() const { return name_; }  // ":n", for DISPLAY

  // Ends the server, as a crashed or closed X session does for its programs.
  void Kill();

 private:
  ChildProcess server_;
  ChildProcess windowManager_;
  std::string name_;
};

}  // namespace orvane::test
