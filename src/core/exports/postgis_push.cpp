/*
 * Adds one survey to a PostGIS archive in a single transaction through libpq. PushSurvey makes a
 * Push whose Run refuses a connection string with a password or an empty record list, then
 * connects, begins, makes sure the tables exist, claims the survey's id in "surveys", streams the
 * records and then the tags with COPY, and commits. Each step returns false after Fail has written
 * the fault into result_, and Run then returns at once; the connection closes when the Push goes,
 * so the server rolls back whatever was begun. tagAt_ is the one cursor shared across calls:
 * AppendRecordRow moves it along tagOrder while the records are written.
 */
#include "exports/postgis_push.h"

#include <libpq-fe.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "base/debug_log.h"
#include "exports/export_text.h"
#include "exports/push_texts.h"
#include "exports/survey_id.h"

namespace orvane {
namespace {

// Held for the transaction that creates the tables, so that two first pushes into an empty
// database do not both create them; a push into tables that exist takes no lock.
constexpr const char* kSchemaLockKey = "7955340712034317315";

// Rows are added to a chunk until it holds at least this many bytes (1,048,576), so a chunk passes
// the mark by at most one row before it is sent.
constexpr std::size_t kCopyChunk = 1 << 20;
// A string because libpq takes every connection keyword's value as text.
constexpr const char* kConnectTimeout = "20";  // seconds

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Keeps a libpq message's first line without trailing spaces or carriage returns: "ERROR:  x\nLINE
// 1: ..." gives "ERROR:  x"; a null or blank message gives kPushNoReason.
std::string FirstLine(const char* message) {
  std::string line = message ? message : "";
  const std::size_t end = line.find('\n');
  if (end != std::string::npos) line.resize(end);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line.empty() ? text::kPushNoReason : line;
}

// The schema. Identifiers are quoted: "time" and "text" are SQL words.
std::string Quoted(const char* name) { return std::string("\"") + name + "\""; }

// The exports' columns in their order, then the survey's, as the GeoPackage archive has them.
std::string RecordColumns() {
  // The order here must match the fields AppendRecordRow writes, tab by tab, since COPY pairs them
  // by position.
  std::string columns = Quoted(column::kRecord) + "," + Quoted(column::kTime);
  for (const char* const* names : {column::kRaw, column::kValue, column::kName})
    for (int c = 0; c < kChannels; ++c) columns += "," + Quoted(names[c]);
  for (const char* name : {column::kFix, column::kDiff, column::kFresh, column::kInput, column::kTags})
    columns += "," + Quoted(name);
  return columns + "," + Quoted(archive::kSurvey) + "," + Quoted(archive::kSurveyStart) + "," +
         Quoted(archive::kGeometry);
}

// Matches TagRows field for field: survey, record, text, point.
std::string TagColumns() {
  return Quoted(archive::kSurvey) + "," + Quoted(column::kRecord) + "," + Quoted(archive::kText) + "," +
         Quoted(archive::kGeometry);
}

std::string CreateTables() {
  // fid is left out of both COPY column lists; GENERATED ALWAYS makes the server number the rows.
  const std::string fid = Quoted(archive::kFid) + " bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY, ";
  const std::string survey = Quoted(archive::kSurvey) + " text NOT NULL, ";
  const std::string point = Quoted(archive::kGeometry) + " geometry(Point, 4326) NOT NULL";
  std::string records = "CREATE TABLE IF NOT EXISTS " + Quoted(archive::kRecordsTable) + " (" + fid +
                        Quoted(column::kRecord) + " integer NOT NULL, " + Quoted(column::kTime) + " timestamptz, ";
  for (int c = 0; c < kChannels; ++c) records += Quoted(column::kRaw[c]) + " integer NOT NULL, ";
  for (int c = 0; c < kChannels; ++c) records += Quoted(column::kValue[c]) + " double precision, ";
  for (int c = 0; c < kChannels; ++c) records += Quoted(column::kName[c]) + " text NOT NULL, ";
  for (const char* flag : {column::kFix, column::kDiff, column::kFresh})
    records += Quoted(flag) + " boolean NOT NULL, ";
  records += Quoted(column::kInput) + " integer, " + Quoted(column::kTags) + " text NOT NULL, " + survey +
             Quoted(archive::kSurveyStart) + " timestamptz, " + point + ");\n";
  const std::string tags = "CREATE TABLE IF NOT EXISTS " + Quoted(archive::kTagsTable) + " (" + fid + survey +
                           Quoted(column::kRecord) + " integer NOT NULL, " + Quoted(archive::kText) +
                           " text NOT NULL, " + point + ");\n";
  const std::string surveys = "CREATE TABLE IF NOT EXISTS " + Quoted(archive::kSurveysTable) + " (" +
                              Quoted(archive::kSurvey) + " text PRIMARY KEY, " + Quoted(archive::kSurveyStart) +
                              " timestamptz, records integer NOT NULL, tags integer NOT NULL, "
                              "pushed timestamptz NOT NULL DEFAULT now());\n";
  std::string indexes;
  for (const char* table : {archive::kRecordsTable, archive::kTagsTable}) {
    // One GIST index on the point of each of the two layers, named after its table, as in
    // "records_geom_idx".
    indexes += "CREATE INDEX IF NOT EXISTS " + Quoted((std::string(table) + "_geom_idx").c_str()) + " ON " +
               Quoted(table) + " USING GIST (" + Quoted(archive::kGeometry) + ");\n";
  }
  // IF NOT EXISTS lets a push that waited on the lock run the same statements after another made
  // the tables; the server then only sends notices.
  return surveys + records + tags + indexes;
}

// COPY's text format: tab between fields, \N for NULL, and backslash escapes in texts.
void AppendCopyText(std::string& out, std::string_view utf8) {
  // Only backslash, tab, newline and carriage return are escaped; a tag reading \N becomes \\N and
  // so stays text instead of turning into NULL.
  for (char c : utf8) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
}

// COPY's NULL marker, read as NULL only when it is a whole field.
constexpr const char* kNull = "\\N";

void AppendTimeOrNull(std::string& out, uint32_t seconds) {
  // A time of 0 stands for unknown and becomes NULL.
  if (seconds == 0) {
    out += kNull;
  } else {
    AppendIsoTime(out, seconds);
  }
}

// The point as hexadecimal EWKB, the text form PostGIS reads fastest: little-endian,
// Point with SRID 4326, longitude then latitude in degrees.
void AppendPoint(std::string& out, int32_t latitude, int32_t longitude) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "0101000020E6100000";
  for (const int32_t milliseconds : {longitude, latitude}) {
    // Milliseconds over 3,600,000 give degrees: 180,000,000 becomes 50.0. bit_cast takes the
    // double's bits, which are then written low byte first, two hex digits per byte, 16 digits per
    // coordinate.
    auto bits = std::bit_cast<uint64_t>(milliseconds / 3'600'000.0);
    for (int b = 0; b < 8; ++b, bits >>= 8) {
      out += kHex[(bits >> 4) & 0xF];
      out += kHex[bits & 0xF];
    }
  }
}

class Push {
 public:
  // The survey id is worked out before anything else, so every outcome, refusals included, carries
  // it.
  Push(const Survey& survey, std::span<const CalTable, kCalChannels> cal, const ExportSource& source)
      : survey_(survey), cal_(cal), source_(source) {
    result_.surveyId = SurveyId(survey.records);
  }
  PushResult Run(const std::string& connection);

 private:
  bool Connect(const std::string& connection);
  bool Exec(const std::string& sql, std::string* firstValue = nullptr);
  bool Fail(const std::string& fault);
  bool EnsureTables();
  bool ClaimSurvey(bool& claimed);
  bool Copy(const std::string& table, const std::string& columns, void (Push::*rows)(std::string&, std::size_t&));
  void RecordRows(std::string& out, std::size_t& next);
  void TagRows(std::string& out, std::size_t& next);
  void AppendRecordRow(std::string& out, int i);

  const Survey& survey_;
  std::span<const CalTable, kCalChannels> cal_;
  const ExportSource& source_;
  Connection link_{nullptr, PQfinish};
  PushResult result_;
  std::size_t tagAt_ = 0;  // the next of source_.tagOrder while the records are written
};

// Returns false so a step can end with return Fail(...); the counts go to zero because the
// transaction is not committed.
bool Push::Fail(const std::string& fault) {
  result_.outcome = PushOutcome::Failed;
  result_.fault = fault;
  result_.records = 0;
  result_.tags = 0;
  return false;
}

// The connection string is passed as libpq's dbname, so it may be keywords or a URI. What
// comes before it is a default the string may change: a server that does not answer is
// given up after a while. What comes after it stands: the texts sent are UTF-8.
bool Push::Connect(const std::string& connection) {
  const char* keywords[] = {"connect_timeout", "fallback_application_name", "dbname", "client_encoding", nullptr};
  const char* values[] = {kConnectTimeout, text::kPushApplicationName, connection.c_str(), "UTF8", nullptr};
  // The last argument 1 lets libpq expand the dbname value as a full connection string or URI.
  // Null comes back only when libpq cannot allocate the connection, so there is no message to
  // read.
  link_.reset(PQconnectdbParams(keywords, values, 1));
  if (!link_) return Fail(text::kPushNoReason);
  if (PQstatus(link_.get()) != CONNECTION_OK) return Fail(FirstLine(PQerrorMessage(link_.get())));
  // The server's notices ("already exists, skipping" when another push created the tables
  // meanwhile) are for the log, not for standard error.
  PQsetNoticeProcessor(link_.get(), [](void*, const char* notice) { DebugLog("push: %s", FirstLine(notice).c_str()); },
                       nullptr);
  DebugLog("push: survey %s to database '%s' as '%s'", result_.surveyId.c_str(), PQdb(link_.get()),
           PQuser(link_.get()));
  return true;
}

// With firstValue, stores the first column of the first row, or an empty string when the result
// has no rows.
bool Push::Exec(const std::string& sql, std::string* firstValue) {
  const Result result(PQexec(link_.get(), sql.c_str()), PQclear);
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    return Fail(FirstLine(PQerrorMessage(link_.get())));
  if (firstValue) *firstValue = PQntuples(result.get()) > 0 ? PQgetvalue(result.get(), 0, 0) : "";
  return true;
}

bool Push::EnsureTables() {
  std::string tables;
  for (const char* table : {archive::kRecordsTable, archive::kTagsTable, archive::kSurveysTable})
    tables += std::string(" AND to_regclass('") + Quoted(table) + "') IS NOT NULL";
  std::string state;
  // One query sorts the database into three states: 'none' when the geometry type is unknown,
  // 'ready' when all three tables exist, 'missing' otherwise; "WHEN TRUE" just starts the joined
  // table checks.
  if (!Exec("SELECT CASE WHEN to_regtype('geometry') IS NULL THEN 'none' WHEN TRUE" + tables +
                " THEN 'ready' ELSE 'missing' END",
            &state))
    return false;
  if (state == "none") return Fail(text::kPushNoPostgis);
  if (state == "ready") return true;
  // The advisory lock lasts until the transaction ends, so a second first push waits here, then
  // runs the creation and finds the tables made.
  return Exec(std::string("SELECT pg_advisory_xact_lock(") + kSchemaLockKey + ")") && Exec(CreateTables());
}

// The survey's row in "surveys" is the claim: its primary key lets one transaction in, and
// a second push of the same survey waits on the first one's row until that one commits
// (and then adds nothing) or rolls back (and then adds it).
bool Push::ClaimSurvey(bool& claimed) {
  std::string start;
  AppendTimeOrNull(start, survey_.header.startTime);
  // The counts of records and tags this push is about to copy, stored with the claim.
  const std::string records = std::to_string(source_.records.size());
  const std::string tags = std::to_string(source_.tagOrder.size());
  // A null value makes libpq send SQL NULL, so an unknown start is stored as NULL rather than as
  // the \N text that start holds then.
  const char* values[] = {result_.surveyId.c_str(), survey_.header.startTime ? start.c_str() : nullptr,
                          records.c_str(), tags.c_str()};
  const std::string sql = "INSERT INTO " + Quoted(archive::kSurveysTable) + " (" + Quoted(archive::kSurvey) + "," +
                          Quoted(archive::kSurveyStart) +
                          ",records,tags) VALUES ($1,$2,$3,$4) ON CONFLICT DO NOTHING";
  // Parameters go as text with no given types, so the server takes their types from the columns.
  const Result result(PQexecParams(link_.get(), sql.c_str(), 4, nullptr, values, nullptr, nullptr, 0), PQclear);
  if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) return Fail(FirstLine(PQerrorMessage(link_.get())));
  // PQcmdTuples is "1" when the row went in and "0" when ON CONFLICT skipped it because the survey
  // is already held.
  claimed = std::strcmp(PQcmdTuples(result.get()), "1") == 0;
  return true;
}

void Push::AppendRecordRow(std::string& out, int i) {
  const RecordStore& store = survey_.records;
  AppendInteger(out, i + 1);
  out += '\t';
  AppendTimeOrNull(out, store.time[i]);
  for (int c = 0; c < kChannels; ++c) {
    out += '\t';
    AppendInteger(out, store.reading[c][i]);
  }
  for (int c = 0; c < kChannels; ++c) {
    out += '\t';
    // The reading indexes the channel's lookup table directly; a non-finite entry is written as
    // NULL.
    const float value = cal_[c].lookup[store.reading[c][i]];
    if (std::isfinite(value)) {
      AppendFloat(out, value);
    } else {
      out += kNull;
    }
  }
  for (int c = 0; c < kChannels; ++c) {
    out += '\t';
    AppendCopyText(out, source_.channelName[c]);
  }
  const uint8_t flags = store.flags[i];
  // COPY reads t and f as the boolean columns' true and false.
  for (const uint8_t flag : {REC_GPS_FIX, REC_GPS_DIFF, REC_DATA_FRESH}) out += flags & flag ? "\tt" : "\tf";
  out += '\t';
  if (flags & REC_INPUT_NUMBER) {
    AppendInteger(out, store.inputNumber[i]);
  } else {
    out += kNull;
  }
  // The record's tags in table order, "; " between them; tagOrder is sorted by record.
  out += '\t';
  const std::vector<int>& order = source_.tagOrder;
  while (tagAt_ < order.size() && survey_.tags.recordIndex[order[tagAt_]] < i) ++tagAt_;
  for (bool first = true; tagAt_ < order.size() && survey_.tags.recordIndex[order[tagAt_]] == i; ++tagAt_) {
    if (!first) out += "; ";
    first = false;
    AppendCopyText(out, source_.tagText[order[tagAt_]]);
  }
  out += '\t';
  out += result_.surveyId;
  out += '\t';
  AppendTimeOrNull(out, survey_.header.startTime);
  out += '\t';
  // Latitude then longitude, as AppendPoint takes them; it writes longitude first.
  AppendPoint(out, store.latitude[i], store.longitude[i]);
  out += '\n';
}

void Push::RecordRows(std::string& out, std::size_t& next) {
  // Resumes at next and stops once the chunk reaches kCopyChunk, leaving next at the first row not
  // yet written for the following call.
  for (; next < source_.records.size() && out.size() < kCopyChunk; ++next) AppendRecordRow(out, source_.records[next]);
}

void Push::TagRows(std::string& out, std::size_t& next) {
  for (; next < source_.tagOrder.size() && out.size() < kCopyChunk; ++next) {
    const int p = source_.tagOrder[next];
    const int i = survey_.tags.recordIndex[p];
    out += result_.surveyId;
    out += '\t';
    AppendInteger(out, i + 1);
    out += '\t';
    AppendCopyText(out, source_.tagText[p]);
    out += '\t';
    AppendPoint(out, survey_.records.latitude[i], survey_.records.longitude[i]);
    out += '\n';
  }
}

// One COPY, its rows sent in chunks as they are written.
bool Push::Copy(const std::string& table, const std::string& columns,
                void (Push::*rows)(std::string&, std::size_t&)) {
  // Rows are sent only if the server answers with COPY IN.
  const Result start(PQexec(link_.get(), ("COPY " + Quoted(table.c_str()) + " (" + columns + ") FROM STDIN").c_str()),
                     PQclear);
  if (PQresultStatus(start.get()) != PGRES_COPY_IN) return Fail(FirstLine(PQerrorMessage(link_.get())));
  std::string chunk;
  std::size_t next = 0;
  bool sent = true;
  // Chunks are built and sent until the row function adds nothing; a failed send ends the loop and
  // skips PQputCopyEnd.
  do {
    chunk.clear();
    (this->*rows)(chunk, next);
    if (!chunk.empty()) sent = PQputCopyData(link_.get(), chunk.data(), static_cast<int>(chunk.size())) == 1;
  } while (sent && !chunk.empty());
  if (sent) sent = PQputCopyEnd(link_.get(), nullptr) == 1;
  // The COPY's own result, and the nullptr that ends the command's results.
  bool done = sent;
  // Every result must be read until null before the connection takes another command; any status
  // but COMMAND_OK, such as a row the server rejected, makes the COPY fail.
  for (PGresult* raw; (raw = PQgetResult(link_.get())) != nullptr;) {
    const Result result(raw, PQclear);
    if (PQresultStatus(raw) != PGRES_COMMAND_OK) done = false;
  }
  // Fail is called only when done is false, and returns false.
  return done || Fail(FirstLine(PQerrorMessage(link_.get())));
}

PushResult Push::Run(const std::string& connection) {
  // A password is refused before any connection is made.
  if (ConnectionHasPassword(connection)) {
    result_.outcome = PushOutcome::PasswordGiven;
    return result_;
  }
  if (source_.records.empty()) {
    result_.outcome = PushOutcome::NoRecords;
    return result_;
  }
  // BEGIN opens the transaction in which every later step, table creation included, runs.
  if (!Connect(connection) || !Exec("BEGIN") || !EnsureTables()) return result_;
  bool claimed = false;
  if (!ClaimSurvey(claimed)) return result_;
  // ON CONFLICT skipped the row, so the survey is already held and nothing is copied.
  if (!claimed) {
    result_.outcome = PushOutcome::AlreadyThere;
    return result_;  // the connection closes, and the server rolls the transaction back
  }
  // Reset so the record rows start matching tags from the first one in tagOrder.
  tagAt_ = 0;
  // Records go before tags; COMMIT makes both visible together, and a failure in either leaves
  // neither.
  if (!Copy(archive::kRecordsTable, RecordColumns(), &Push::RecordRows) ||
      !Copy(archive::kTagsTable, TagColumns(), &Push::TagRows) || !Exec("COMMIT"))
    return result_;
  result_.outcome = PushOutcome::Added;
  // The counts are set only after COMMIT succeeds.
  result_.records = static_cast<int>(source_.records.size());
  result_.tags = static_cast<int>(source_.tagOrder.size());
  return result_;
}

}  // namespace

bool ConnectionHasPassword(const std::string& connection) {
  char* fault = nullptr;
  // On a string libpq cannot parse, options is null and the loop does not run, so the answer is
  // false.
  PQconninfoOption* options = PQconninfoParse(connection.c_str(), &fault);
  PQfreemem(fault);
  bool password = false;
  // The option array ends with an entry whose keyword is null; val is set only for keywords the
  // string gives.
  for (PQconninfoOption* o = options; o && o->keyword; ++o) {
    if (std::strcmp(o->keyword, "password") == 0 && o->val) password = true;
  }
  PQconninfoFree(options);
  return password;
}

PushResult PushSurvey(const std::string& connection, const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                      const ExportSource& source) {
  // Each push uses a fresh Push, so its connection and tag cursor last only for this call.
  return Push(survey, cal, source).Run(connection);
}

}  // namespace orvane
