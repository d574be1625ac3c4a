#pragma once
// The survey in the store pushed to the PostGIS archive from the program, and the rules of
// its dialog PushBox: the connection string it proposes, what its OK refuses and remembers.

#include <string>

#include "base/shell.h"
#include "exports/postgis_push.h"

namespace orvane {

// The connection string last pushed to (section "Export"); "" at first.
std::string CurrentPushConnection();

// Pushes the survey in the store, calibrated by the current tables, with the busy pointer
// up; the status line says what is being done, and a box owned by owner says what came of
// it (added, already there, or the reason nothing was added).
PushResult PushStoredSurvey(const std::string& connection, Owner owner);

// OK: an empty string, a string holding a password and an empty store are refused in a box
// and keep the dialog open. Else the string is remembered and the survey pushed; true when
// the archive holds it afterwards.
bool ApplyPush(const std::string& connection);

}  // namespace orvane
