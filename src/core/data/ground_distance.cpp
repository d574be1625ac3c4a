#include "data/ground_distance.h"

#include <cmath>
#include <numbers>

namespace orvane {
namespace {

constexpr double kMsecPerDegree = 3600000.0;
constexpr double kRadiansPerMsec = std::numbers::pi / 180.0 / kMsecPerDegree;

}  // namespace

double NorthMetres(double arc, int32_t earthRadiusKm) {
  return arc * kRadiansPerMsec * earthRadiusKm * 1000.0;
}

double EastMetres(double arc, double latitude, int32_t earthRadiusKm) {
  return NorthMetres(arc, earthRadiusKm) * std::cos(latitude * kRadiansPerMsec);
}

}  // namespace orvane
