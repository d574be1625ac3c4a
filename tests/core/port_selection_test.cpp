// The port dialog: the ports it lists (found without opening any), the one it shows
// chosen, and what OK stores and asks for.

#include <sys/stat.h>

#include <string>
#include <vector>

#include "base/frame_requests.h"
#include "controller/port_selection.h"
#include "controller/serial_port_list.h"
#include "data/settings_file.h"
#include "test_environment.h"

namespace orvane {
namespace {

using Names = std::vector<std::string>;
using PortSelectionTest = test::CoreTest;

TEST_F(PortSelectionTest, ListsTheTtysBackedByADeviceInNaturalOrder) {
  const std::string sys = TempPath("class-tty");
  mkdir(sys.c_str(), 0700);
  struct Entry {
    const char* name;
    bool device;
    const char* type;  // nullptr: no "type" attribute
  } entries[] = {
      {"tty0", false, nullptr},     // virtual console
      {"console", false, nullptr},  //
      {"ptmx", false, nullptr},     //
      {"ttyS0", true, "4"},         // a 16550A
      {"ttyS1", true, "0"},         // a slot the driver found empty
      {"ttyS10", true, "4"},        //
      {"ttyS2", true, "1"},         //
      {"ttyUSB10", true, nullptr},  // adapters have no UART type
      {"ttyUSB1", true, nullptr},   //
      {"ttyACM0", true, nullptr},   //
  };
  for (const Entry& entry : entries) {
    const std::string folder = sys + "/" + entry.name;
    mkdir(folder.c_str(), 0700);
    if (entry.device) mkdir((folder + "/device").c_str(), 0700);
    if (entry.type) test::WriteWholeFile(folder + "/type", std::string(entry.type) + "\n");
  }
  EXPECT_EQ(ListSerialPorts(sys, "/dev"), (Names{"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyS2", "/dev/ttyS10",
                                                 "/dev/ttyUSB1", "/dev/ttyUSB10"}));
  EXPECT_EQ(ListSerialPorts(TempPath("no-such-folder")), Names{});
}

TEST(NaturalOrderTest, NumbersCompareAsNumbers) {
  struct Row {
    const char* a;
    const char* b;
    bool less;
  } rows[] = {
      {"ttyS2", "ttyS10", true},     {"ttyS10", "ttyS2", false}, {"ttyS1", "ttyS01", true},
      {"ttyS01", "ttyS1", false},    {"ttyACM0", "ttyS0", true}, {"ttyS9", "ttyUSB0", true},
      {"ttyUSB1", "ttyUSB1", false}, {"tty", "tty0", true},      {"ttyUSB", "ttyS", false},
  };
  for (const Row& row : rows) EXPECT_EQ(NaturalLess(row.a, row.b), row.less) << row.a << " < " << row.b;
}

TEST_F(PortSelectionTest, OffersTheSystemPortsThenTheStoredOneThenDemo) {
  struct Row {
    const char* legend;
    const char* stored;  // nullptr: nothing stored ("COM1")
    Names system;
    Names listed;
    int selected;
  } rows[] = {
      {"stored port listed by the system",
       "/dev/ttyUSB1",
       {"/dev/ttyUSB1", "/dev/ttyUSB10"},
       {"/dev/ttyUSB1", "/dev/ttyUSB10", "DEMO"},
       0},
      {"exact name, never a prefix",
       "/dev/ttyUSB1",
       {"/dev/ttyUSB10"},
       {"/dev/ttyUSB10", "/dev/ttyUSB1", "DEMO"},
       1},
      {"the longer name",
       "/dev/ttyUSB10",
       {"/dev/ttyUSB1", "/dev/ttyUSB10"},
       {"/dev/ttyUSB1", "/dev/ttyUSB10", "DEMO"},
       1},
      {"nothing stored: COM1 is the first serial port",
       nullptr,
       {"/dev/ttyS0", "/dev/ttyUSB0"},
       {"/dev/ttyS0", "/dev/ttyUSB0", "DEMO"},
       0},
      {"a COM name from another computer",
       "\\\\.\\COM12",
       {"/dev/ttyS0", "/dev/ttyS11"},
       {"/dev/ttyS0", "/dev/ttyS11", "DEMO"},
       1},
      {"no serial ports at all", nullptr, {}, {"COM1", "DEMO"}, 0},
      {"unplugged adapter", "/dev/ttyUSB0", {"/dev/ttyS0"}, {"/dev/ttyS0", "/dev/ttyUSB0", "DEMO"}, 1},
      {"demo, any case", "demo", {"/dev/ttyS0"}, {"/dev/ttyS0", "DEMO"}, 1},
  };
  for (const Row& row : rows) {
    test::WriteWholeFile(gPaths.settingsFile, "");
    if (row.stored) WriteSetting("Port", "PC Port", row.stored);
    const PortChoices choices = OpenPortsBox(row.system);
    EXPECT_EQ(choices.names, row.listed) << row.legend;
    EXPECT_EQ(choices.selected, row.selected) << row.legend;
  }
}

TEST_F(PortSelectionTest, OkStoresTheChoiceAndAsksForTheReopen) {
  WriteSetting("Port", "PC Port", "/dev/ttyUSB3");
  const PortChoices choices = OpenPortsBox({"/dev/ttyS0"});
  struct Row {
    int chosen;
    const char* stored;
  } rows[] = {{0, "/dev/ttyS0"}, {2, "DEMO"}, {-1, "/dev/ttyUSB3"}, {1, "/dev/ttyUSB3"}, {7, "/dev/ttyUSB3"}};
  for (const Row& row : rows) {
    shell.Forget();
    AcceptPortsBox(choices, row.chosen);
    EXPECT_EQ(ReadSettingText("Port", "PC Port", "-"), row.stored) << row.chosen;
    EXPECT_EQ(shell.FrameRequests(), std::vector<int>{REQ_OPEN_PORT}) << row.chosen;
  }
}

TEST(SamePortTest, NamesThatReachTheSameDevice) {
  struct Row {
    const char* a;
    const char* b;
    bool same;
  } rows[] = {
      {"COM1", "/dev/ttyS0", true}, {"com1", "COM1", true},         {"\\\\.\\COM12", "/dev/ttyS11", true},
      {"DEMO", "demo", true},       {"DEMO", "/dev/ttyS0", false},  {"/dev/ttyUSB1", "/dev/ttyUSB10", false},
      {"COM1", "COM10", false},     {"nonsense", "nonsense", true}, {"nonsense", "other", false},
  };
  for (const Row& row : rows) EXPECT_EQ(SamePort(row.a, row.b), row.same) << row.a << " ~ " << row.b;
}

}  // namespace
}  // namespace orvane
