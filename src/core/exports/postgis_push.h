#pragma once
// Surveys pushed to a shared PostGIS archive, a team's season in one database: the table
// "records" holds every record the exports write, with the survey's id and start, and
// "tags" each text tag at its record's point; "surveys" lists the surveys held. A GIS user
// opens "records" and "tags" as PostGIS layers; the GeoPackage archive has the same two.

#include <string>

#include "data/calibration.h"
#include "data/survey.h"
#include "exports/export_source.h"

namespace orvane {

// The archive's tables and the columns beyond the exports' own (export_source.h).
namespace archive {
constexpr const char* kRecordsTable = "records";
constexpr const char* kTagsTable = "tags";
constexpr const char* kSurveysTable = "surveys";
constexpr const char* kFid = "fid";                   // the row's key, as a GeoPackage names it
constexpr const char* kSurvey = "survey";             // SurveyId of the survey's records
constexpr const char* kSurveyStart = "survey_start";  // when recording started; absent when unknown
constexpr const char* kText = "text";                 // tags: the tag's text
constexpr const char* kGeometry = "geom";             // Point, WGS84 longitude and latitude (SRID 4326)
}  // namespace archive

enum class PushOutcome {
  Added,          // the survey's records and tags are in the archive now
  AlreadyThere,   // a survey with the same id was there: nothing added
  PasswordGiven,  // the connection string holds a password: refused before connecting
  NoRecords,      // no record has a possible position: nothing to add, nothing connected
  Failed,         // nothing added; fault says why
};

struct PushResult {
  PushOutcome outcome = PushOutcome::Failed;
  std::string surveyId;
  int records = 0;    // rows added to "records"
  int tags = 0;       // rows added to "tags"
  std::string fault;  // Failed: the server's or the connection's message, its first line
};

// True when the connection string (keywords or URI) names a password. Passwords come from
// PGPASSWORD or ~/.pgpass, never from a string that is shown, remembered or logged.
bool ConnectionHasPassword(const std::string& connection);

// Adds the survey (its records as source chooses them, with calibrated values from cal)
// to the archive the connection string names, in one transaction of its own: the tables
// are created when missing, and a survey already held is not added again, even when two
// pushes of it run at once. On any failure the transaction is rolled back whole.
PushResult PushSurvey(const std::string& connection, const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                      const ExportSource& source);

}  // namespace orvane
