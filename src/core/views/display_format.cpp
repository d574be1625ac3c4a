/*
 * Holds the program-wide display settings, starting at Lat/Long 2, Sign 1 and one decimal place.
 */
#include "views/display_format.h"

namespace orvane {

DisplayFormat gDisplayFormat{2, 1, 1};

}  // namespace orvane
