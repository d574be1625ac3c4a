/*
 * Converts arc differences to metres on a sphere whose radius comes from the settings file.
 */
#include "data/ground_distance.h"

#include <cmath>
#include <numbers>

#include "data/settings_file.h"
#include "data/settings_keys.h"

namespace orvane {
namespace {

constexpr double kMsecPerDegree = 3600000.0;
constexpr double kRadiansPerMsec = std::numbers::pi / 180.0 / kMsecPerDegree;

}  // namespace

int32_t ReadEarthRadiusKm() { return ReadSettingInt(keys::kGeneral, keys::kEarthRadius, kMeanEarthRadiusKm); }

double NorthMetres(double arc, int32_t earthRadiusKm) {
  // One degree, 3,600,000 milliseconds, on a 6371 km sphere is about 111,195 metres.
  return arc * kRadiansPerMsec * earthRadiusKm * 1000.0;
}

double EastMetres(double arc, double latitude, int32_t earthRadiusKm) {
  // At 60° latitude the cosine halves the north figure.
  return NorthMetres(arc, earthRadiusKm) * std::cos(latitude * kRadiansPerMsec);
}

}  // namespace orvane
