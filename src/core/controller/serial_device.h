#pragma once
// A POSIX serial device: raw 9600 baud, 8 data bits, no parity, one stop bit, no flow
// control, opened exclusively and non-blocking.

#include <cstddef>
#include <string>

namespace orvane {

// Opens and configures the device; returns its descriptor or -1.
int OpenSerialDevice(const std::string& path);

// Gives up the exclusive claim and closes the descriptor.
void CloseSerialDevice(int fd);

// Raises or drops RTS and DTR. Pseudo-terminals have no modem lines; failures are ignored.
void SetRts(int fd, bool on);
void SetDtr(int fd, bool on);

// Writes all bytes, waiting at most 1 ms per byte plus 1000 ms. Returns false on failure
// or time-out; the link does not report either.
bool WriteWithTimeout(int fd, const char* data, std::size_t count);

constexpr const char* kDemoPortName = "DEMO";  // the built-in simulated controller

// The device path for a configured port name: "/..." as is; "COMn" and "\\.\COMn" mean
// /dev/ttyS(n-1); DEMO (any case) the simulated controller's device when the program has
// installed it. Empty for a name that names no device.
std::string DevicePathForPort(const std::string& name);

// The core does not know the simulated controller: the executable and the tests install a
// hook that starts it and answers its device path ("" when it cannot start).
using DemoDeviceHook = std::string (*)();
void SetDemoDeviceHook(DemoDeviceHook hook);

}  // namespace orvane
