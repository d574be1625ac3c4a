#pragma once
// SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C in a terminal, the terminal
// closing) reach the user-interface thread as EndRequested, so the program ends through
// its exit steps rather than where the signal found it.

#include <QObject>
#include <csignal>

class QSocketNotifier;

namespace orvane::ui {

class TerminationSignals final : public QObject {
  Q_OBJECT

 public:
  // Catches the three signals from now on. One instance at a time.
  TerminationSignals();
  // Gives the signals back to the handlers they had before.
  ~TerminationSignals() override;

 signals:
  // Once per instance: a second signal after it ends the program at once, the way the
  // signal would have without this class, in case the exit steps themselves hang.
  void EndRequested();

 private:
  void Restore();

  static constexpr int kSignals[3] = {SIGTERM, SIGINT, SIGHUP};
  struct sigaction previous_[3] = {};
  bool caught_ = false;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace orvane::ui
