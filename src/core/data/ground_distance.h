#pragma once
// Metres on the ground for differences of position in milliseconds of arc, on a sphere of
// the settings file's Earth radius: what the distance interval and the Plot's title measure.

#include <cstdint>

namespace orvane {

// Metres along a meridian for a difference in latitude.
double NorthMetres(double arc, int32_t earthRadiusKm);

// Metres along the parallel at latitude (milliseconds of arc) for a difference in
// longitude: a degree of longitude shrinks with the cosine of the latitude.
double EastMetres(double arc, double latitude, int32_t earthRadiusKm);

}  // namespace orvane
