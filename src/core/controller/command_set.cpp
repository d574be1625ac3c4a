#include "controller/command_set.h"

#include <cstddef>
#include <cstdio>

namespace orvane::cmd {
namespace {

// Bodies are built in 128-byte buffers, the size of the frame buffer that carries them.
constexpr std::size_t kBodySize = 128;

template <typename... Args>
std::string Format(const char* format, Args... args) {
  char body[kBodySize];
  std::snprintf(body, sizeof body, format, args...);
  return body;
}

}  // namespace

std::string SetTime(int hour, int minute, int second) { return Format("OT %d %d %d", hour, minute, second); }
std::string SetDate(int day, int month, int year) { return Format("OD %d %d %d", day, month, year); }
std::string SetLatitude(int32_t latitude) { return Format("LT %ld", static_cast<long>(latitude)); }
std::string SetLongitude(int32_t longitude) { return Format("LG %ld", static_cast<long>(longitude)); }
std::string VsxMode(int on) { return Format("MS %d", on); }
std::string VsxChannelCount(int count) { return Format("MN %d", count); }
std::string VsxSelectChannel(int channel) { return Format("MC %d", channel); }
std::string VsxStepping(int on) { return Format("MI %d", on); }

std::string GpsDiffOn(const std::string& baudRate) { return Format("GD 1 %s", baudRate.c_str()); }

std::string Ar3000aChannels(const Ar3000aChannel channels[4], const std::string& baudRate) {
  std::string body = "AC ";
  for (int i = 0; i < 4; ++i) {
    const Ar3000aChannel& channel = channels[i];
    body += channel.attenuator ? 'R' : 'T';
    body += channel.frequency;
    // The receiver knows each mode by its first letter: N, W, A, L, U or C.
    if (!channel.mode.empty()) body += channel.mode[0];
    body += ',';
  }
  body += baudRate;
  return body;
}

}  // namespace orvane::cmd
