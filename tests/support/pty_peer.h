#pragma once
// A scripted controller for link tests: the master side of a pseudo-terminal, whose slave
// the application opens as its serial port. It checks frames with its own CRC, so a fault
// in the core's checksum cannot hide behind the same fault here.

#include <cstdint>
#include <string>

namespace orvane::test {

class PtyPeer {
 public:
  PtyPeer();  // opens the pair; Ok() tells whether that worked
  ~PtyPeer();
  PtyPeer(const PtyPeer&) = delete;
  PtyPeer& operator=(const PtyPeer&) = delete;

  bool Ok() const { return master_ >= 0; }
  const std::string& SlavePath() const { return slavePath_; }

  // Names the slave as the port in the settings file ("Port" / "PC Port").
  void UseAsPort() const;

  // Up to count bytes, waiting at most timeoutMs for them; fewer on time-out.
  std::string ReadBytes(std::size_t count, int timeoutMs = 2000);
  // Whatever arrives until nothing has come for quietMs.
  std::string ReadQuiet(int quietMs = 150);
  // The body of the next frame. On a malformed frame "<bad frame: ...>" with the raw line,
  // on a time-out "<timeout>", so a failing test shows what came.
  std::string ReadFrame(int timeoutMs = 2000);

  void Write(const std::string& bytes);
  void WriteFrame(const std::string& body, bool lowerCaseDigits = false);
  // The frame's text without writing it: "#", body, ":", two digits, CR.
  static std::string Frame(const std::string& body, bool lowerCaseDigits = false);
  static uint8_t Crc(const std::string& body);

  // Closes the master: to the application the device has gone.
  void HangUp();

 private:
  bool Fill(int timeoutMs);  // reads what is there into pending_, waiting at most timeoutMs

  int master_ = -1;
  int slaveKeeper_ = -1;  // keeps the line up while the application closes and reopens it
  std::string slavePath_;
  std::string pending_;  // received, not yet handed to the test
};

}  // namespace orvane::test
