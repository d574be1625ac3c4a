// The port dialog: the ports it lists (found without opening any), the one it shows
// chosen, and what OK stores and asks for.

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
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

// A fake /sys and /dev of the same shape as the kernel's: a tty's "device" links into the
// USB interface (through the port of a USB serial converter), whose parent is the USB device
// with the adapter's words; /dev/serial/by-id holds links to the nodes.
TEST_F(PortSelectionTest, ListsStableNamesWithTheAdaptersWordsThenTheTtysBackedByADevice) {
  const std::string sys = TempPath("sys");
  const std::string dev = TempPath("dev");
  for (const char* folder : {"/class/tty", "/devices/usb1/1-1/1-1:1.0/ttyUSB0", "/devices/usb1/1-2/1-2:1.0",
                             "/devices/usb1/1-3/1-3:1.0/ttyUSB10", "/devices/usb1/1-4/1-4:1.0/ttyUSB1",
                             "/devices/platform/serial8250"}) {
    std::filesystem::create_directories(sys + folder);
  }
  std::filesystem::create_directories(dev + "/serial/by-id");
  struct UsbDevice {
    const char* folder;
    const char* manufacturer;  // nullptr: the device reports none
    const char* product;
    const char* serial;
  } usbDevices[] = {
      {"1-1", "FTDI", "FT232R USB UART", "A50285BI"},
      {"1-2", nullptr, "Pico", "E6614C311B"},
      {"1-3", nullptr, nullptr, nullptr},  // a cheap adapter names nothing
  };
  for (const UsbDevice& usb : usbDevices) {
    const std::string folder = sys + "/devices/usb1/" + usb.folder;
    test::WriteWholeFile(folder + "/idVendor", "0403\n");
    if (usb.manufacturer)
      test::WriteWholeFile(folder + "/manufacturer", std::string(usb.manufacturer) + "\n");
    if (usb.product) test::WriteWholeFile(folder + "/product", std::string(usb.product) + "\n");
    if (usb.serial) test::WriteWholeFile(folder + "/serial", std::string(usb.serial) + "\n");
  }
  struct Tty {
    const char* name;
    const char* device;  // the target of its "device" link; nullptr: none
    const char* type;    // nullptr: no "type" attribute
  } ttys[] = {
      {"tty0", nullptr, nullptr},  // virtual console
      {"console", nullptr, nullptr},
      {"ptmx", nullptr, nullptr},
      {"ttyS0", "../../../devices/platform/serial8250", "4"},  // a 16550A
      {"ttyS1", "../../../devices/platform/serial8250", "0"},  // a slot the driver found empty
      {"ttyS10", "../../../devices/platform/serial8250", "4"},
      {"ttyS2", "../../../devices/platform/serial8250", "1"},
      {"ttyUSB10", "../../../devices/usb1/1-3/1-3:1.0/ttyUSB10", nullptr},  // adapters have no UART type
      {"ttyUSB1", "../../../devices/usb1/1-4/1-4:1.0/ttyUSB1", nullptr},    // no stable name
      {"ttyUSB0", "../../../devices/usb1/1-1/1-1:1.0/ttyUSB0", nullptr},
      {"ttyACM0", "../../../devices/usb1/1-2/1-2:1.0", nullptr},  // an ACM tty links to the interface
  };
  for (const Tty& tty : ttys) {
    const std::string folder = sys + "/class/tty/" + tty.name;
    mkdir(folder.c_str(), 0700);
    if (tty.device) symlink(tty.device, (folder + "/device").c_str());
    if (tty.type) test::WriteWholeFile(folder + "/type", std::string(tty.type) + "\n");
  }
  const std::string byId = dev + "/serial/by-id/";
  for (const auto& [name, node] : std::vector<std::pair<const char*, const char*>>{
           {"usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "ttyUSB0"},
           {"usb-Raspberry_Pi_Pico_E6614C311B-if00", "ttyACM0"},
           {"usb-1a86_USB_Serial-if00-port0", "ttyUSB10"},
           {"usb-gone-if00-port0", "ttyUSB7"},  // a link left to a node that is not there
       }) {
    symlink((std::string("../../") + node).c_str(), (byId + name).c_str());
  }

  EXPECT_EQ(ListSerialPorts(sys + "/class/tty", dev),
            (std::vector<SerialPortName>{
                {byId + "usb-Raspberry_Pi_Pico_E6614C311B-if00", "Pico (E6614C311B) \u2014 ttyACM0"},
                {byId + "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
                 "FTDI FT232R USB UART (A50285BI) \u2014 ttyUSB0"},
                {byId + "usb-1a86_USB_Serial-if00-port0", "usb-1a86_USB_Serial-if00-port0 \u2014 ttyUSB10"},
                {dev + "/ttyACM0"},
                {dev + "/ttyS0"},
                {dev + "/ttyS2"},
                {dev + "/ttyS10"},
                {dev + "/ttyUSB0"},
                {dev + "/ttyUSB1"},
                {dev + "/ttyUSB10"},
            }));
  EXPECT_EQ(ListSerialPorts(TempPath("no-such-folder")), std::vector<SerialPortName>{});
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
      {"the stable name of an unplugged adapter",
       "/dev/serial/by-id/usb-FTDI-if00",
       {"/dev/ttyUSB0"},
       {"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI-if00", "DEMO"},
       1},
  };
  for (const Row& row : rows) {
    test::WriteWholeFile(gPaths.settingsFile, "");
    if (row.stored) WriteSetting("Port", "PC Port", row.stored);
    const PortChoices choices = OpenPortsBox({row.system.begin(), row.system.end()});
    EXPECT_EQ(choices.names, row.listed) << row.legend;
    EXPECT_EQ(choices.labels, row.listed) << row.legend << ": a plain name shows itself";
    EXPECT_EQ(choices.selected, row.selected) << row.legend;
  }
}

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

TEST_F(PortSelectionTest, AStableNameIsShownInTheAdaptersWordsAndStoredAsItsPath) {
  const std::string stable = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
  WriteSetting("Port", "PC Port", "/dev/ttyUSB0");
  const PortChoices choices =
      OpenPortsBox({{stable, "FTDI FT232R USB UART (A50285BI) \u2014 ttyUSB0"}, {"/dev/ttyUSB0"}});
  EXPECT_EQ(choices.labels,
            (Names{"FTDI FT232R USB UART (A50285BI) \u2014 ttyUSB0", "/dev/ttyUSB0", "DEMO"}));
  EXPECT_EQ(choices.selected, 1) << "the plain name stored stays chosen";
  AcceptPortsBox(choices, 0);
  EXPECT_EQ(ReadSettingText("Port", "PC Port", "-"), stable);
}

// A stable name is a link to the node: the port opens through it.
TEST_F(PortSelectionTest, APortOpensThroughItsStableLink) {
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
