#pragma once
// What the tests of the controller's dialogs share: a scripted controller on a pty as the
// port, the bodies it receives, and the last message box shown.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "controller/accessory_modes.h"
#include "controller/link.h"
#include "pty_peer.h"
#include "test_environment.h"

namespace orvane::test {

class ControllerDialogTest : public CoreTest {
 protected:
  // Opens the port on the peer and takes the sign-on text off the line.
  void OpenPort() {
    ASSERT_TRUE(peer.Ok());
    peer.UseAsPort();
    ASSERT_TRUE(OpenControllerPort());
    peer.ReadBytes(std::strlen(kSignOnText));
    shell.Forget();
  }

  // Every body that arrives until the line has been quiet for quietMs.
  std::vector<std::string> Received(int quietMs = 80) {
    std::vector<std::string> bodies;
    for (std::string body = peer.ReadFrame(quietMs); body != "<timeout>"; body = peer.ReadFrame(quietMs))
      bodies.push_back(body);
    return bodies;
  }

  // The text of the only message box shown since the last Forget(), "" when none was.
  std::string OnlyBox() const {
    const auto boxes = shell.Messages();
    EXPECT_LE(boxes.size(), 1u);
    return boxes.empty() ? std::string() : boxes.back().text;
  }

  PtyPeer peer;
};

}  // namespace orvane::test
