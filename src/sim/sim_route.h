#pragma once
// The simulated vehicle's surroundings: a closed loop of roads it drives at road speed, and
// the transmitters its four RF channels measure. Everything is a function of time and seed,
// so a run can be repeated exactly.

#include <cstdint>

namespace orvane::sim {

struct GeoPoint {
  double latitude;   // degrees, north positive
  double longitude;  // degrees, east positive
};

// Where the vehicle is after driving for the given number of seconds. The seed picks where
// on the loop it sets off; the loop repeats for as long as it drives.
GeoPoint VehiclePosition(uint32_t seed, uint32_t drivingSeconds);

// Seconds one lap of the loop takes.
double LapSeconds();

// The raw reading (0..255) of a channel (0..3) at a place; second and seed give each
// reading its own small noise. gainDb shifts the received level (an accessory input's
// antenna, for instance).
uint8_t ChannelReading(int channel, GeoPoint where, uint32_t seed, uint32_t second, double gainDb);

// Degrees as the controller reports them: milliseconds of arc, rounded.
int32_t MilliArcSeconds(double degrees);

// A well-mixed 32-bit value of three inputs, for deterministic noise and schedules.
uint32_t SimHash(uint32_t a, uint32_t b, uint32_t c);

}  // namespace orvane::sim
