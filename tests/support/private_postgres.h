#pragma once
// A PostgreSQL server with PostGIS of the test's own, in a temporary folder, reached only
// through a Unix socket there: the superuser "admin" logs in without a password, the role
// "pusher" with kPassword (SCRAM), and owns the database "archive", which has PostGIS.
// PostgreSQL refuses to run as root, so under root the server runs as the "postgres"
// system user in a folder that user owns. The folder goes with the server.

#include <string>

struct pg_conn;

namespace orvane::test {

class PrivatePostgres {
 public:
  static constexpr const char* kPassword = "Sesame-7q";

  ~PrivatePostgres() { Stop(); }

  // Why no server can be started here ("" when one can): the binaries are missing.
  static std::string MissingReason();

  // True when the server runs with the role and the database; else fault says why.
  bool Start(std::string& fault);
  void Stop();  // the server killed, its folder removed; also when it never started

  // A connection string without a password, for the role given.
  std::string Connection(const std::string& database = "archive", const std::string& user = "pusher") const;

  // The first value of the statement's result as admin ("" when none), in UTC;
  // "ERROR: ..." when it fails.
  std::string Query(const std::string& sql, const std::string& database = "archive") const;

 private:
  friend class AdminSession;
  bool Run(const std::string& program, const std::string& arguments, std::string& fault) const;

  std::string folder_;
  bool running_ = false;
};

// A session of admin's own that stays open between statements: a transaction, or a lock,
// held while a push runs.
class AdminSession {
 public:
  AdminSession(const PrivatePostgres& server, const std::string& database = "archive");
  ~AdminSession();
  AdminSession(const AdminSession&) = delete;
  AdminSession& operator=(const AdminSession&) = delete;
  std::string Query(const std::string& sql);  // as PrivatePostgres::Query answers

 private:
  pg_conn* link_;
};

}  // namespace orvane::test
