/*
 * Starts a throwaway PostgreSQL server with PostGIS for the tests and runs admin statements
 * against it. Start makes the temporary folder, initialises the cluster, starts it on a socket in
 * that folder, then creates the role, the databases and the extension; Stop, also run by the
 * destructor, kills the server and removes the folder. Every server program goes through Run,
 * which appends its output to a log in the folder and, under root, switches to the server's user.
 */
#include "private_postgres.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "test_environment.h"

namespace orvane::test {
namespace {

const std::string kBin = "/usr/lib/postgresql/15/bin/";
constexpr const char* kPostgisControl = "/usr/share/postgresql/15/extension/postgis.control";
constexpr const char* kServerUser = "postgres";
constexpr int kPort = 5432;  // names the socket only: the server listens on no network

bool AsRoot() { return geteuid() == 0; }

}  // namespace

std::string PrivatePostgres::MissingReason() {
  if (!std::filesystem::exists(kBin + "initdb")) return "no PostgreSQL 15 server binaries in " + kBin;
  if (!std::filesystem::exists(kPostgisControl)) return "no PostGIS for PostgreSQL 15";
  if (AsRoot() && !getpwnam(kServerUser)) return "running as root, and no system user 'postgres' to run the server";
  return "";
}

// Through a shell, so that the server's user runs it under root.
bool PrivatePostgres::Run(const std::string& program, const std::string& arguments, std::string& fault) const {
  std::string command = kBin + program + " " + arguments + " >>" + folder_ + "/commands.log 2>&1";
  if (AsRoot()) command = "runuser -u " + std::string(kServerUser) + " -- sh -c '" + command + "'";
  if (std::system(command.c_str()) == 0) return true;
  // On failure both logs are joined into fault, so the test shows why the program stopped.
  fault = program + " failed: " + ReadWholeFile(folder_ + "/commands.log") + ReadWholeFile(folder_ + "/server.log");
  return false;
}

bool PrivatePostgres::Start(std::string& fault) {
  char pattern[] = "/tmp/orvane-pg-XXXXXX";
  if (!mkdtemp(pattern)) return false;
  folder_ = pattern;
  if (AsRoot()) {
    const passwd* user = getpwnam(kServerUser);
    // The folder must belong to the server's user, or initdb run as that user could not write in
    // it.
    if (!user || chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0) {
      fault = "cannot give the folder to the postgres user";
      return false;
    }
  }
  const std::string data = folder_ + "/data";
  if (!Run("initdb", "-D " + data + " -U admin --auth=trust --no-sync -E UTF8 --locale=C", fault)) return false;
  // Replaces the generated rules: admin logs in over the socket with no password, and every other
  // role must give a SCRAM password.
  WriteWholeFile(data + "/pg_hba.conf", "local all admin trust\nlocal all all scram-sha-256\n");
  const std::string options = "-k " + folder_ + " -p " + std::to_string(kPort) +
                              " -c listen_addresses= -c fsync=off -c synchronous_commit=off";
  if (!Run("pg_ctl", "-D " + data + " -l " + folder_ + "/server.log -w -o \"" + options + "\" start", fault))
    return false;
  running_ = true;
  // These run in the "postgres" database, since the databases they create do not exist yet.
  for (const char* sql : {"CREATE ROLE pusher LOGIN PASSWORD 'Sesame-7q'", "CREATE DATABASE archive OWNER pusher",
                          "CREATE DATABASE bare OWNER pusher"}) {
    const std::string answer = Query(sql, "postgres");
    if (answer.rfind("ERROR", 0) == 0) {
      fault = answer;
      return false;
    }
  }
  // Query answers "" for a statement without rows, so an empty fault means the extension was
  // created in archive.
  fault = Query("CREATE EXTENSION postgis");
  return fault.empty();
}

void PrivatePostgres::Stop() {
  std::string fault;
  // Immediate mode aborts the server at once, without a clean shutdown, which is enough for a
  // folder about to be removed.
  if (running_) Run("pg_ctl", "-D " + folder_ + "/data -m immediate stop", fault);
  running_ = false;
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
  folder_.clear();
}

std::string PrivatePostgres::Connection(const std::string& database, const std::string& user) const {
  return "host=" + folder_ + " port=" + std::to_string(kPort) + " dbname=" + database + " user=" + user;
}

std::string PrivatePostgres::Query(const std::string& sql, const std::string& database) const {
  return AdminSession(*this, database).Query(sql);
}

AdminSession::AdminSession(const PrivatePostgres& server, const std::string& database)
    : link_(PQconnectdb((server.Connection(database, "admin") + " options='-c TimeZone=UTC -c client_min_messages=warning'").c_str())) {}

AdminSession::~AdminSession() { PQfinish(link_); }

std::string AdminSession::Query(const std::string& sql) {
  // A failed connection comes back as "ERROR: " text, like a failed statement, so callers check
  // one prefix.
  if (PQstatus(link_) != CONNECTION_OK) return std::string("ERROR: ") + PQerrorMessage(link_);
  const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(link_, sql.c_str()), PQclear);
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) return std::string("ERROR: ") + PQerrorMessage(link_);
  // Only the first column of the first row is returned; a command without rows gives "".
  return PQntuples(result.get()) > 0 ? PQgetvalue(result.get(), 0, 0) : "";
}

}  // namespace orvane::test
