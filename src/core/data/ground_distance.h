#pragma once
// Metres on the ground for differences of position in milliseconds of arc, on a sphere of
// the settings file's Earth radius: what the distance interval and the Plot's title measure.

#include <cstdint>

namespace orvane {

// The Earth's mean radius, for the settings file's "Earth Radius (km)" when it names none.
constexpr int32_t kMeanEarthRadiusKm = 6371;

// The settings file's Earth radius in kilometres.
int32_t ReadEarthRadiusKm();

// Metres along a meridian for a difference in latitude.
double NorthMetres(double arc, int32_t earthRadiusKm);

// Metres along the parallel at latitude (milliseconds of arc) for a difference in
// longitude: a degree of longitude shrinks with the cosine of the latitude.
double EastMetres(double arc, double latitude, int32_t earthRadiusKm);

}  // namespace orvane
