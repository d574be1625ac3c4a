// The port dialog: the ports it lists (found without opening any), the one it shows
// chosen, and what OK stores and asks for.

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/frame_requests.h"
#include "controller/link.h"
#include "controller/port_selection.h"
#include "controller/serial_port_list.h"
#include "data/settings_file.h"
#include "pty_peer.h"
#include "test_environment.h"

namespace orvane {
namespace {

using Names = std::vector<std::string>;
using PortSelectionTest = test::CoreTest;

// Only entries with a device folder are listed, and those whose type attribute is 0 are dropped.
// Entries without a type attribute, such as USB and ACM adapters, are kept. Results are sorted in
// natural order and prefixed with the dev folder.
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
  const Names plain{"/dev/ttyACM0", "/dev/ttyS0",   "/dev/ttyS2",
                    "/dev/ttyS10",  "/dev/ttyUSB1", "/dev/ttyUSB10"};
  EXPECT_EQ(ListSerialPorts(sys, "/dev"), std::vector<SerialPortName>(plain.begin(), plain.end()));
  // A missing sys folder yields an empty list rather than a failure.
  EXPECT_EQ(ListSerialPorts(TempPath("no-such-folder")), std::vector<SerialPortName>{});
}

// A fake /sys and /dev shaped as the kernel's: a tty's "device" links to the USB interface
// (or to a converter's port below it), whose parent, the USB device, holds the adapter's
// words; /dev/serial/by-id links to the nodes.
TEST_F(PortSelectionTest, StableNamesComeFirstInTheAdaptersWords) {
  const std::string sys = TempPath("sys");
  const std::string byId = TempPath("dev/serial/by-id/");
  std::filesystem::create_directories(byId);
  struct Adapter {
    const char* node;
    const char* device;    // below the USB device
    const char* words[3];  // manufacturer, product, serial; nullptr: the device has none
    const char* byId;
  } adapters[] = {
      {"ttyUSB0",
       "1-1:1.0/ttyUSB0",
       {"FTDI", "FT232R USB UART", "A50285BI"},
       "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"},
      {"ttyACM0", "1-1:1.0", {nullptr, "Pico", "E6614C311B"}, "usb-Raspberry_Pi_Pico_E6614C311B-if00"},
      {"ttyUSB10", "1-1:1.0/ttyUSB10", {}, "usb-1a86_USB_Serial-if00-port0"},
  };
  const char* const kWordFiles[] = {"/manufacturer", "/product", "/serial"};
  for (const Adapter& a : adapters) {
    const std::string usb = sys + "/devices/" + a.node;
    std::filesystem::create_directories(usb + "/" + a.device);
    test::WriteWholeFile(usb + "/idVendor", "0403\n");
    for (int k = 0; k < 3; ++k) {
      if (a.words[k]) test::WriteWholeFile(usb + kWordFiles[k], std::string(a.words[k]) + "\n");
    }
    const std::string tty = sys + "/class/tty/" + a.node;
    std::filesystem::create_directories(tty);
    // The relative target climbs from class/tty/<node>/device back to sys, so the link resolves to
    // the interface folder below the USB device.
    symlink((std::string("../../../devices/") + a.node + "/" + a.device).c_str(), (tty + "/device").c_str());
    symlink((std::string("../../") + a.node).c_str(), (byId + a.byId).c_str());
  }
  // This link dangles, and the expected list below shows it is left out.
  symlink("../../ttyUSB7", (byId + "usb-gone-if00-port0").c_str());  // a node that is not there

  // Stable names come first in the nodes' natural order, followed by the plain nodes. A label is
  // manufacturer, product and (serial), dropping missing words, then a dash and the node. With no
  // words at all the by-id name itself is the label.
  const std::vector<SerialPortName> ports = ListSerialPorts(sys + "/class/tty", TempPath("dev"));
  EXPECT_EQ(ports,
            (std::vector<SerialPortName>{
                {byId + "usb-Raspberry_Pi_Pico_E6614C311B-if00", "Pico (E6614C311B) \u2014 ttyACM0"},
                {byId + "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
                 "FTDI FT232R USB UART (A50285BI) \u2014 ttyUSB0"},
                {byId + "usb-1a86_USB_Serial-if00-port0", "usb-1a86_USB_Serial-if00-port0 \u2014 ttyUSB10"},
                {TempPath("dev/ttyACM0")},
                {TempPath("dev/ttyUSB0")},
                {TempPath("dev/ttyUSB10")},
            }));
  // OpenPortsBox keeps labels and names in parallel: the label for display, the stable path for
  // storage.
  const PortChoices choices = OpenPortsBox(ports);
  EXPECT_EQ(choices.labels[1], "FTDI FT232R USB UART (A50285BI) \u2014 ttyUSB0")
      << "the list shows the words";
  EXPECT_EQ(choices.names[1], ports[1].path) << "and stores the stable name";
}

// Digit runs compare by value, and equal values put the shorter run first ("1" before "01").
// Letters compare in character order, and a prefix sorts before a longer name.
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

// The stored port is selected where the system lists it by exact name. Otherwise it is appended
// after the system ports. DEMO is always last. With no ports at all, COM1 stands alone before
// DEMO.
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
      {"the stable name of an unplugged adapter",
       "/dev/serial/by-id/usb-FTDI-if00",
       {"/dev/ttyUSB0"},
       {"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI-if00", "DEMO"},
       1},
  };
  for (const Row& row : rows) {
    // Each row starts from an empty settings file so no earlier row's port leaks in.
    test::WriteWholeFile(gPaths.settingsFile, "");
    if (row.stored) WriteSetting("Port", "PC Port", row.stored);
    const PortChoices choices = OpenPortsBox({row.system.begin(), row.system.end()});
    EXPECT_EQ(choices.names, row.listed) << row.legend;
    EXPECT_EQ(choices.labels, row.listed) << row.legend << ": a plain name shows itself";
    EXPECT_EQ(choices.selected, row.selected) << row.legend;
  }
}

// Here the list is ttyS0, the stored ttyUSB3, then DEMO. Out-of-range choices (-1, 7) keep the
// stored port. Every OK, changed or not, posts exactly one open-port request.
TEST_F(PortSelectionTest, OkStoresTheChoiceAndAsksForTheReopen) {
  WriteSetting("Port", "PC Port", "/dev/ttyUSB3");
  const PortChoices choices = OpenPortsBox({SerialPortName("/dev/ttyS0")});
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

// A stable name is a link to the node: the port opens through it.
TEST_F(PortSelectionTest, APortOpensThroughItsStableLink) {
  // The pseudo-terminal stands in for the adapter, and a symlink to its slave plays the stable
  // name. Opening writes the sign-on text, and the status names the path as stored.
  test::PtyPeer peer;
  ASSERT_TRUE(peer.Ok());
  const std::string link = TempPath("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
  ASSERT_EQ(symlink(peer.SlavePath().c_str(), link.c_str()), 0);
  WriteSetting("Port", "PC Port", link.c_str());
  ASSERT_TRUE(OpenControllerPort());
  EXPECT_EQ(peer.ReadBytes(std::strlen(kSignOnText)), kSignOnText);
  EXPECT_TRUE(shell.SawStatus(link + " opened"));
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
