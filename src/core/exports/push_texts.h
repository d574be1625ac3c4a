#pragma once
// Texts of the survey archive: its push, the dialog PushBox and its control ids.

namespace orvane {

namespace ctl {

// PushBox
constexpr int kPushConnectionEdit = 1340;

}  // namespace ctl

namespace text {

constexpr const char* kPushApplicationName = "orvane";  // how the server lists the push

// Reasons a push fails beside the server's own.
constexpr const char* kPushNoPostgis =
    "the database has no PostGIS extension (CREATE EXTENSION postgis; as its owner)";
constexpr const char* kPushNoReason = "no reason given";
constexpr const char* kPushPasswordGiven =
    "the connection string holds a password; give it in PGPASSWORD or ~/.pgpass instead";

// What a push reports.
constexpr const char* kPushAdded = "%d records and %d tags added as survey %s";
constexpr const char* kPushNoRecords = "no record with a possible position: nothing to add";
constexpr const char* kPushAlreadyThere = "survey %s is already in the archive; nothing added";
constexpr const char* kPushFailed = "Error pushing the survey to the archive\n%s\nNothing was added";

// PushBox
constexpr const char* kPushTemplate = "PushBox";
constexpr const char* kPushTitle = "ORVANE - Push to Archive";
constexpr const char* kPushConnectionLabel = "PostGIS connection (host=... dbname=... user=...)";
constexpr const char* kPushConnectionNote = "The password comes from PGPASSWORD or ~/.pgpass.";
constexpr const char* kPushNoConnection = "No connection specified";
constexpr const char* kPushNoSurvey = "No records to push";
constexpr const char* kPushPasswordBox =
    "The connection string holds a password.\nGive it in PGPASSWORD or ~/.pgpass instead.";
constexpr const char* kPushCommandStatus = "Push survey to archive";
constexpr const char* kPushStatus = "Pushing survey to the archive";

}  // namespace text
}  // namespace orvane
