#include "sim/sim_route.h"

#include <cmath>
#include <cstddef>

namespace orvane::sim {

namespace {

struct Leg {
  GeoPoint from;       // the leg ends where the next one starts
  double speedMetres;  // per second
};

// A loop of about 8 km on the roads around 52.21 N 0.10 E, with a slower stretch through
// the village at the east end.
constexpr Leg kRoute[] = {
    {{52.2000, 0.1000}, 15.0}, {{52.2050, 0.1150}, 13.0}, {{52.2150, 0.1200}, 12.0},
    {{52.2200, 0.1050}, 18.0}, {{52.2180, 0.0850}, 20.0}, {{52.2100, 0.0750}, 16.0},
    {{52.2020, 0.0800}, 17.0},
};
constexpr std::size_t kLegCount = sizeof kRoute / sizeof kRoute[0];

struct Transmitter {
  GeoPoint site;
  double frequencyMhz;
  double erpDbm;
};

// Channels 1 and 4 share a mast beside the road at the east end, at two frequencies; 2 and
// 3 are masts beyond the north-east and south-west corners, so each channel peaks somewhere
// else along the loop.
constexpr Transmitter kTransmitters[4] = {
    {{52.2120, 0.1165}, 98.5, 20.0},
    {{52.2260, 0.1320}, 450.0, 30.0},
    {{52.1930, 0.0680}, 935.0, 43.0},
    {{52.2120, 0.1165}, 1850.0, 38.0},
};

constexpr double kMetresPerDegree = 111320.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPathLossExponent = 3.2;  // suburban clutter: steeper than free space
constexpr double kFloorDbm = -110.0;       // reads 0
constexpr double kCeilingDbm = -20.0;      // reads 255

// Metres east and north from a to b; flat earth is plenty over a few kilometres.
void Offset(GeoPoint a, GeoPoint b, double* east, double* north) {
  const double cosLat = std::cos((a.latitude + b.latitude) / 2.0 * kPi / 180.0);
  *east = (b.longitude - a.longitude) * kMetresPerDegree * cosLat;
  *north = (b.latitude - a.latitude) * kMetresPerDegree;
}

double Distance(GeoPoint a, GeoPoint b) {
  double east = 0;
  double north = 0;
  Offset(a, b, &east, &north);
  return std::hypot(east, north);
}

GeoPoint LegEnd(std::size_t leg) { return kRoute[(leg + 1) % kLegCount].from; }

double LegSeconds(std::size_t leg) {
  return Distance(kRoute[leg].from, LegEnd(leg)) / kRoute[leg].speedMetres;
}

}  // namespace

uint32_t SimHash(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

double LapSeconds() {
  double total = 0;
  for (std::size_t leg = 0; leg < kLegCount; ++leg) total += LegSeconds(leg);
  return total;
}

GeoPoint VehiclePosition(uint32_t seed, uint32_t drivingSeconds) {
  const double lap = LapSeconds();
  const double start = SimHash(seed, 0, 0) % static_cast<uint32_t>(lap);
  double t = std::fmod(start + drivingSeconds, lap);
  for (std::size_t leg = 0; leg < kLegCount; ++leg) {
    const double legSeconds = LegSeconds(leg);
    if (t >= legSeconds) {
      t -= legSeconds;
      continue;
    }
    const double f = t / legSeconds;
    const GeoPoint a = kRoute[leg].from;
    const GeoPoint b = LegEnd(leg);
    return {a.latitude + (b.latitude - a.latitude) * f, a.longitude + (b.longitude - a.longitude) * f};
  }
  return kRoute[0].from;
}

uint8_t ChannelReading(int channel, GeoPoint where, uint32_t seed, uint32_t second, double gainDb) {
  const Transmitter& tx = kTransmitters[channel & 3];
  const double km = std::fmax(Distance(tx.site, where), 30.0) / 1000.0;
  const double pathLoss =
      32.45 + 20.0 * std::log10(tx.frequencyMhz) + 10.0 * kPathLossExponent * std::log10(km);

  // Buildings and trees: a few dB that come and go over a couple of hundred metres.
  double east = 0;
  double north = 0;
  Offset(kRoute[0].from, where, &east, &north);
  const double shadowDb = 6.0 * std::sin(east / 170.0 + channel) * std::cos(north / 240.0 - channel);

  const double dbm = tx.erpDbm - pathLoss + shadowDb + gainDb;
  const double noise = static_cast<double>(SimHash(seed, second, channel) % 5) - 2.0;
  const double raw = (dbm - kFloorDbm) * 255.0 / (kCeilingDbm - kFloorDbm) + noise;
  return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(raw, 0.0), 255.0)));
}

int32_t MilliArcSeconds(double degrees) { return static_cast<int32_t>(std::lround(degrees * 3600000.0)); }

}  // namespace orvane::sim
