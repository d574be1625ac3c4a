// Bytes from the controller through line assembly, the frame check and the reply handling,
// with the link's one-second upkeep in between. The input is a program of steps: 0xFF runs
// the upkeep, 0xFE frames the next bytes as a valid frame (so the replies are reached
// without guessing checksums), 0xFD sets the state bits the replies look at; any other
// byte b hands the next b % 64 bytes over as received. After every step the receive buffer,
// the countdowns and the averaging histories stay within their bounds, and the current
// position, readings and input are what an independent reader of the same bytes
// (controller_reader.h) says the last accepted "RP" and "RA" frames carried.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/state_word.h"
#include "controller/frame_codec.h"
#include "controller/link.h"
#include "controller_reader.h"
#include "data/current_reading.h"
#include "fuzz_support.h"

using namespace orvane;
using namespace orvane::fuzz;

namespace {

constexpr uint8_t kTick = 0xFF;
constexpr uint8_t kFramed = 0xFE;
constexpr uint8_t kStateBits = 0xFD;

void CheckLink() {
  Check(gLink.received < static_cast<std::size_t>(kReceiveBufferSize), "receive buffer overrun");
  Check(gLink.silence >= 0 && gLink.silence <= kSilenceSeconds, "silence countdown out of bounds");
  Check(gLink.keepAlive >= 0 && gLink.keepAlive <= kKeepAliveSeconds, "keep-alive countdown out of bounds");
  Check(gLink.resendCount >= 0 && gLink.resendCount <= kResendLimit, "more resends than allowed");
  std::lock_guard guard(gReading.lock);
  Check(gReading.current.freshness >= 0 && gReading.current.freshness <= kFreshSeconds,
        "freshness countdown out of bounds");
  Check(gReading.history.readingCount >= 0 && gReading.history.readingCount <= kHistoryDepth,
        "reading history count out of bounds");
  Check(gReading.history.positionCount >= 0 && gReading.history.positionCount <= kHistoryDepth,
        "position history count out of bounds");
}

void CheckValues(const ControllerValues& expected) {
  std::lock_guard guard(gReading.lock);
  const CurrentReading& current = gReading.current;
  Check(current.latitude == expected.latitude && current.longitude == expected.longitude,
        "the link's position is not what the last RP frames carried");
  Check(std::memcmp(current.reading, expected.reading, sizeof expected.reading) == 0,
        "the link's readings are not what the last RA frames carried");
  Check(current.inputNumber == expected.inputNumber,
        "the link's input is not what the last RA frame carried");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  Scratch();
  // Frames the program sends (NA, KA, OP 1, resends) go nowhere, through the real writes.
  static const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  gLink.fd = sink;
  gLink.portFailed = false;
  gLink.received = 0;
  gLink.silence = kSilenceSeconds;
  gLink.keepAlive = kKeepAliveSeconds;
  gLink.lastFrameLength = 0;
  gLink.resendCount = 0;
  gStateWord = 0;
  ResetReadingState();
  ControllerReader reader;

  std::size_t at = 0;
  while (at < size) {
    const uint8_t step = data[at++];
    if (step == kTick) {
      LinkTick();
    } else if (step == kStateBits && at < size) {
      const uint8_t bits = data[at++];
      SetStateIf(STATE_AVERAGING, (bits & 1) != 0);
      SetStateIf(STATE_RECORDING, (bits & 2) != 0);
      SetStateIf(STATE_PLOT_CURRENT_POSITION, (bits & 4) != 0);
    } else if (step == kFramed && at < size) {
      const uint8_t wanted = data[at++];
      const std::size_t length = std::min<std::size_t>(wanted % (kMaxBodyLength + 1), size - at);
      char body[kMaxBodyLength + 1];
      std::memcpy(body, data + at, length);
      body[length] = '\0';
      at += length;
      char frame[kFrameBufferSize];
      const std::size_t framed = FormatFrame(body, frame);
      if (framed > 0) {
        AssembleLines(frame, framed);
        reader.Feed(reinterpret_cast<const uint8_t*>(frame), framed);
      }
    } else {
      const std::size_t length = std::min<std::size_t>(step % 64, size - at);
      AssembleLines(reinterpret_cast<const char*>(data + at), length);
      reader.Feed(data + at, length);
      at += length;
    }
    CheckLink();
    CheckValues(reader.Values());
  }
  return 0;
}
