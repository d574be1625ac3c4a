// The simulated controller as the application sees it: every frame it sends goes through a
// frame checker of the test's own, with a table-driven CRC.

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "sim/sim_controller.h"
#include "sim/sim_pty.h"

namespace {

using orvane::sim::PtyController;
using orvane::sim::SimController;

struct CrcTable {
  uint8_t entry[256];
  constexpr CrcTable() : entry{} {
    for (int i = 0; i < 256; ++i) {
      uint8_t crc = static_cast<uint8_t>(i);
      for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0x8C : crc >> 1;
      entry[i] = crc;
    }
  }
};
constexpr CrcTable kCrc;

uint8_t Crc(const std::string& bytes) {
  uint8_t crc = 0;
  for (unsigned char b : bytes) crc = kCrc.entry[crc ^ b];
  return crc;
}

std::string Frame(const std::string& body) {
  char tail[8];
  std::snprintf(tail, sizeof tail, ":%02X\r", Crc(body));
  return "#" + body + tail;
}

bool IsUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// The bodies of the controller's output; any line that is not a valid frame fails the test.
std::vector<std::string> Bodies(const std::string& output) {
  std::vector<std::string> bodies;
  std::size_t start = 0;
  while (start < output.size()) {
    const std::size_t cr = output.find('\r', start);
    EXPECT_NE(cr, std::string::npos) << "output ends without CR";
    if (cr == std::string::npos) break;
    const std::string line = output.substr(start, cr - start);
    start = cr + 1;
    const std::size_t n = line.size();
    const bool framed =
        n >= 4 && line[0] == '#' && line[n - 3] == ':' && IsUpperHex(line[n - 2]) && IsUpperHex(line[n - 1]);
    const std::string body = framed ? line.substr(1, n - 4) : "";
    const bool valid = framed && body.find_first_of("#\r\n") == std::string::npos &&
                       Crc(body) == std::stoi(line.substr(n - 2), nullptr, 16);
    EXPECT_TRUE(valid) << "not a valid frame: " << line;
    if (valid) bodies.push_back(body);
  }
  return bodies;
}

int Count(const std::vector<std::string>& bodies, const std::string& keyword) {
  return static_cast<int>(std::count_if(bodies.begin(), bodies.end(), [&](const std::string& b) {
    return b.compare(0, keyword.size(), keyword) == 0;
  }));
}

std::vector<long> Numbers(const std::string& body) {
  std::istringstream in(body.substr(2));
  std::vector<long> numbers;
  for (long n = 0; in >> n;) numbers.push_back(n);
  return numbers;
}

struct Session {
  explicit Session(uint32_t seed = 1) : sim(seed) {}
  std::vector<std::string> Raw(const std::string& bytes) {
    sim.Receive(bytes.data(), bytes.size());
    return Bodies(sim.TakeOutput());
  }
  std::vector<std::string> Send(const std::string& body) { return Raw(Frame(body)); }
  std::vector<std::string> Tick() {
    sim.Tick();
    return Bodies(sim.TakeOutput());
  }
  SimController sim;
};

TEST(SimFrameChecker, TableCrcMatchesKnownChecksums) {
  EXPECT_EQ(Crc("123456789"), 0xA1);
  EXPECT_EQ(Crc("OP 1"), 0x20);
  EXPECT_EQ(Crc("OP 0"), 0x7E);
  EXPECT_EQ(Crc("KA"), 0xA0);
  EXPECT_EQ(Crc("NA"), 0x5F);
  EXPECT_EQ(Crc("abc"), 0x42);
}

TEST(SimController, ReportsEverySecondOnlyBetweenOp1AndOp0) {
  struct Row {
    const char* legend;
    const char* command;  // "" sends nothing
    int reportsPerTick;
  } rows[] = {
      {"before OP 1", "", 0},         {"after OP 1", "OP 1", 1}, {"after OP 0", "OP 0", 0},
      {"OP with no number", "OP", 0}, {"lower case", "op 1", 1}, {"OP 2 changes nothing", "OP 2", 1},
  };
  Session s;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.legend);
    if (*row.command) s.Send(row.command);
    for (int t = 0; t < 5; ++t) {
      const auto bodies = s.Tick();
      EXPECT_EQ(Count(bodies, "RP "), row.reportsPerTick);
      EXPECT_EQ(Count(bodies, "RA "), row.reportsPerTick);
    }
  }
}

TEST(SimController, HandlesEachReceivedLineWholeOrByteByByte) {
  struct Row {
    const char* legend;
    std::string bytes;
    int naAnswers;
    int framesAccepted;
  } rows[] = {
      {"valid frame", Frame("KA"), 0, 1},
      {"lower-case checksum digits", "#KA:a0\r", 0, 1},
      {"two frames in one chunk", Frame("KA") + Frame("OP 0"), 0, 2},
      {"LF before a frame", "\n" + Frame("KA"), 0, 1},
      {"wrong checksum", "#OP 1:21\r", 1, 0},
      {"LF before a wrong checksum", "\n#KA:A1\r", 1, 0},
      {"checksum digit not hex", "#OP 1:2G\r", 1, 0},
      {"no colon third from last", "#OP 1 20\r", 1, 0},
      {"too short", "#:0\r", 1, 0},
      {"lone #", "#\r", 1, 0},
      {"over-long line", "#" + std::string(300, 'A') + "\r", 1, 0},
      {"sign-on banner", "\n\rORVANE (Software)\r\n(c) notice line\n\r", 0, 0},
      {"empty lines", "\r\r\n\r", 0, 0},
  };
  for (const Row& row : rows) {
    for (bool byteByByte : {false, true}) {
      SCOPED_TRACE(std::string(row.legend) + (byteByByte ? ", byte by byte" : ", whole"));
      Session s;
      s.Send("KA");  // the first frame's "VI" out of the way
      std::vector<std::string> bodies;
      if (byteByByte) {
        for (char c : row.bytes) {
          const auto some = s.Raw(std::string(1, c));
          bodies.insert(bodies.end(), some.begin(), some.end());
        }
      } else {
        bodies = s.Raw(row.bytes);
      }
      EXPECT_EQ(Count(bodies, "NA"), row.naAnswers);
      EXPECT_EQ(s.sim.FramesReceived() - 1, row.framesAccepted);
      EXPECT_EQ(s.sim.BadFramesReceived(), row.naAnswers);
    }
  }
}

TEST(SimController, SendsVersionOnceAfterTheFirstValidFrame) {
  Session s;
  EXPECT_EQ(Count(s.Raw("\n\rORVANE (Software)\r\n"), "VI"), 0);
  EXPECT_EQ(Count(s.Raw("#OP 1:21\r"), "VI"), 0);
  EXPECT_EQ(s.Send("KA"), std::vector<std::string>{"VI 2 4 1"});
  EXPECT_EQ(Count(s.Send("KA"), "VI"), 0);
}

TEST(SimController, AnswersCommands) {
  struct Row {
    const char* body;
    std::vector<std::string> answer;
  } rows[] = {
      {"OS", {"ET 8 0"}},   {"os", {"ET 8 0"}},
      {"KA", {}},           {"OT 12 30 0", {}},
      {"OD 7 12 2026", {}}, {"LT 187920000", {}},
      {"LG -360000", {}},   {"OI 1", {}},
      {"CA 1", {}},         {"AC T88.0W,T89.0W,T90.0W,T91.0W,4800", {}},
      {"AS 1", {}},         {"GD 1 4800", {}},
      {"XX 1", {}},         {"OI 2", {}},
      {"OI 1", {}},         {"MS 1", {}},
      {"MN 12", {}},        {"MC 3", {}},
      {"MI 0", {}},         {"AS 0", {}},
      {"GD 0 0", {}},       {"OT 23 59 60", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.body);
    Session s;
    s.Send("KA");
    EXPECT_EQ(s.Send(row.body), row.answer);
  }
}

TEST(SimController, InitialiseResetAndSelfTestCostTheGpsItsFix) {
  for (const char* body : {"OI 1", "OI 2", "OS"}) {
    SCOPED_TRACE(body);
    Session s;
    s.Send("KA");
    for (int t = 0; t < 10; ++t) s.Tick();
    ASSERT_TRUE(s.sim.HasFix());
    const auto answer = s.Send(body);
    EXPECT_EQ(answer.back(), "ES 8") << "acquiring again";
    EXPECT_FALSE(s.sim.HasFix());
    int seconds = 0;
    while (!s.sim.HasFix() && seconds < 60) {
      s.Tick();
      ++seconds;
    }
    EXPECT_EQ(seconds, 6);
  }
}

TEST(SimController, DifferentialCorrectionsOnlyWithTheInputOn) {
  auto differentialReports = [](const char* setting) {
    Session s;
    if (setting) s.Send(setting);
    int reports = 0;
    for (int t = 0; t < 1500; ++t) {
      for (const std::string& body : s.Tick()) {
        if (body.rfind("ES ", 0) == 0 && (Numbers(body).at(0) & 0x04) != 0) ++reports;
      }
    }
    return reports;
  };
  EXPECT_GT(differentialReports(nullptr), 0) << "on from power-on";
  EXPECT_GT(differentialReports("GD 1 4800"), 0);
  EXPECT_EQ(differentialReports("GD 0 0"), 0);
  Session s;
  s.Send("GD 0 0");
  EXPECT_FALSE(s.sim.DifferentialInput());
  s.Send("GD 1 9600");
  EXPECT_TRUE(s.sim.DifferentialInput());
  s.Send("AS 1");
  EXPECT_TRUE(s.sim.Scanning());
  s.Send("FR");
  EXPECT_FALSE(s.sim.Scanning()) << "a factory reset ends scanning";
}

TEST(SimController, ResendsItsLastFrameOnNaAtMostFiveTimes) {
  Session s;
  s.Send("KA");
  s.Send("OS");
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(s.Send("NA"), std::vector<std::string>{"ET 8 0"}) << "resend " << i + 1;
  EXPECT_TRUE(s.Send("NA").empty());
  s.Send("OS");
  EXPECT_EQ(s.Send("NA"), std::vector<std::string>{"ET 8 0"}) << "a new frame starts a new count";
  // Its own "NA" is never what it resends: that would only bounce back and forth.
  EXPECT_EQ(s.Raw("#OP 1:21\r"), std::vector<std::string>{"NA"});
  EXPECT_EQ(s.Send("NA"), std::vector<std::string>{"ET 8 0"});
}

TEST(SimController, SelectsAndStepsTheVsxInput) {
  struct Row {
    const char* legend;
    const char* script;        // bodies separated by "|"; "T" is one second
    std::vector<long> inputs;  // the fifth "RA" number of each second
  } rows[] = {
      {"VSX mode off reports input 0", "MC 3|T|T", {0, 0}},
      {"selected input", "MS 1|MC 3|T|T", {3, 3}},
      {"steps and wraps after the number of inputs", "MS 1|MN 3|MC 2|MI 1|T|T|T|T", {2, 3, 1, 2}},
      {"MI 0 stops stepping", "MS 1|MN 3|MC 1|MI 1|T|T|MI 0|T|T", {1, 2, 3, 3}},
      {"stepping from no input starts at 1", "MS 1|MI 1|T|T", {0, 1}},
      {"an input above a lowered count wraps", "MS 1|MC 9|MN 4|MI 1|T|T", {9, 1}},
      {"out-of-range numbers ignored", "MS 1|MC 5|MN 0|MN 100|MC 11|MC 0|T", {5}},
      {"MS 0 hides the input", "MS 1|MC 4|T|MS 0|T|MS 1|T", {4, 0, 4}},
      {"no stepping while VSX mode is off", "MC 2|MI 1|T|T|MS 1|T", {0, 0, 2}},
      {"FR: mode off, input 0, no stepping", "MS 1|MN 3|MC 2|MI 1|T|FR|T|MS 1|T", {2, 0, 0}},
      {"FR: ten inputs again", "MS 1|MN 3|FR|MS 1|MC 10|T", {10}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.legend);
    Session s;
    s.Send("OP 1");
    std::vector<long> inputs;
    std::istringstream script(row.script);
    for (std::string step; std::getline(script, step, '|');) {
      const auto bodies = step == "T" ? s.Tick() : s.Send(step);
      for (const std::string& body : bodies) {
        if (body.rfind("RA ", 0) == 0) inputs.push_back(Numbers(body).at(4));
      }
    }
    EXPECT_EQ(inputs, row.inputs);
  }
}

TEST(SimController, SendsKeepAliveAfterFourQuietSeconds) {
  Session s;
  EXPECT_EQ(Bodies(s.sim.TakeOutput()), std::vector<std::string>{"ES 8"});
  const std::vector<std::string> expected[] = {{}, {}, {}, {"KA"}, {}, {"ES 16"}, {}, {}, {}, {"KA"}};
  for (const auto& tick : expected) EXPECT_EQ(s.Tick(), tick);
  s.Send("OS");
  for (int t = 0; t < 3; ++t) EXPECT_TRUE(s.Tick().empty()) << "an answer is a frame sent too";
  EXPECT_EQ(s.Tick(), std::vector<std::string>{"KA"});
  s.Send("OP 1");
  for (int t = 0; t < 20; ++t) EXPECT_EQ(Count(s.Tick(), "KA"), 0) << "reports keep the line busy";
}

TEST(SimController, ReportsGpsStatusChanges) {
  Session s;
  EXPECT_EQ(Bodies(s.sim.TakeOutput()), std::vector<std::string>{"ES 8"});
  std::vector<long> statuses;
  int firstFix = 0;
  for (int t = 1; t <= 1500; ++t) {
    for (const std::string& body : s.Tick()) {
      if (body.rfind("ES ", 0) != 0) continue;
      statuses.push_back(Numbers(body).at(0));
      if (firstFix == 0) firstFix = t;
    }
  }
  EXPECT_GT(firstFix, 0);
  EXPECT_LE(firstFix, 10);
  ASSERT_GE(statuses.size(), 3u);
  EXPECT_EQ(statuses[0], 16);
  for (std::size_t i = 1; i < statuses.size(); ++i) {
    EXPECT_TRUE(statuses[i] == 16 || statuses[i] == 20) << statuses[i];
    EXPECT_NE(statuses[i], statuses[i - 1]) << "only changes are reported";
  }
  EXPECT_EQ(s.Send("OP 1").at(0), "ES " + std::to_string(statuses.back())) << "OP 1 reports the status";
}

TEST(SimController, DrivesALoopAndReadingsFollowTheTransmitters) {
  constexpr double kMetresPerMas = 111320.0 / 3600000.0;
  const double cosLat = std::cos(52.2 * 3.14159265 / 180.0);
  auto metres = [&](const std::vector<long>& a, const std::vector<long>& b) {
    return std::hypot((a[0] - b[0]) * kMetresPerMas, (a[1] - b[1]) * kMetresPerMas * cosLat);
  };
  Session s;
  s.Send("OP 1");
  std::vector<std::vector<long>> positions;
  long low[4] = {255, 255, 255, 255};
  long high[4] = {0, 0, 0, 0};
  for (int t = 0; t < 700; ++t) {
    for (const std::string& body : s.Tick()) {
      const std::vector<long> n = Numbers(body);
      if (body.rfind("RP ", 0) == 0) positions.push_back(n);
      if (body.rfind("RA ", 0) != 0) continue;
      ASSERT_EQ(n.size(), 5u) << body;
      for (int ch = 0; ch < 4; ++ch) {
        ASSERT_TRUE(n[ch] >= 0 && n[ch] <= 255) << body;
        low[ch] = std::min(low[ch], n[ch]);
        high[ch] = std::max(high[ch], n[ch]);
      }
    }
  }
  for (int ch = 0; ch < 4; ++ch) EXPECT_GE(high[ch] - low[ch], 40) << "channel " << ch + 1;

  ASSERT_EQ(positions.size(), 700u);
  EXPECT_EQ(positions[0], positions[4]) << "parked while the GPS acquires";
  double travelled = 0;
  double nearestReturn = 1e9;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    EXPECT_NEAR(positions[i][0] / 3600000.0, 52.21, 0.05);
    EXPECT_NEAR(positions[i][1] / 3600000.0, 0.10, 0.05);
    if (i >= 10) {
      EXPECT_LE(metres(positions[i], positions[i - 1]), 20.5) << "second " << i;
      travelled += metres(positions[i], positions[i - 1]);
    }
    if (i >= 300) nearestReturn = std::min(nearestReturn, metres(positions[i], positions[0]));
  }
  EXPECT_GE(travelled / 690, 12.0);
  EXPECT_LE(travelled / 690, 20.0);
  EXPECT_LT(nearestReturn, 20.0) << "the route is a closed loop";
}

TEST(SimController, SameSeedSameSessionDifferentSeedAnother) {
  auto run = [](uint32_t seed) {
    SimController sim(seed);
    std::string output;
    for (const char* body : {"OP 1", "MS 1", "MI 1", "OS"}) {
      const std::string frame = Frame(body);
      sim.Receive(frame.data(), frame.size());
    }
    for (int t = 0; t < 300; ++t) sim.Tick();
    return sim.TakeOutput();
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

// Reads the slave until text appears in what has come, for at most two seconds.
bool ReadUntil(int fd, const std::string& text, std::string* received) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  char buffer[256];
  while (received->find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    pollfd watch{fd, POLLIN, 0};
    if (poll(&watch, 1, 50) <= 0) continue;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) received->append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

bool WriteText(int fd, const std::string& text) {
  return write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

TEST(PtyController, ServesTheControllerOnTheSlaveDeviceAcrossReopens) {
  PtyController pty;
  ASSERT_TRUE(pty.Start());
  ASSERT_FALSE(pty.DevicePath().empty());

  int fd = open(pty.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(WriteText(fd, "#OP 1:20\r"));
  std::string received;
  EXPECT_TRUE(ReadUntil(fd, "#RP ", &received)) << received;
  close(fd);

  fd = open(pty.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0) << "the line stays up while the application's end is closed";
  ASSERT_TRUE(WriteText(fd, Frame("OS")));
  EXPECT_TRUE(ReadUntil(fd, Frame("ET 8 0"), &received)) << received;
  close(fd);
  Bodies(received.substr(0, received.rfind('\r') + 1));

  pty.Stop();
  pty.Stop();
}

// A pseudo-terminal stays exclusive after the application closes it (a serial port does
// not); a user without privileges could then never reopen the port.
TEST(PtyController, ExclusiveUseDoesNotOutliveTheApplication) {
  PtyController pty;
  ASSERT_TRUE(pty.Start());
  int fd = open(pty.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ioctl(fd, TIOCEXCL), 0);
  close(fd);
  int exclusive = 1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (exclusive != 0 && std::chrono::steady_clock::now() < deadline) {
    usleep(20000);
    fd = open(pty.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ioctl(fd, TIOCGEXCL, &exclusive), 0);
    close(fd);
  }
  EXPECT_EQ(exclusive, 0);
}

TEST(PtyController, DemoControllerIsStartedOnceAndKept) {
  const std::string first = orvane::sim::DemoControllerDevice();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(orvane::sim::DemoControllerDevice(), first);
  EXPECT_EQ(access(first.c_str(), F_OK), 0);
}

}  // namespace
