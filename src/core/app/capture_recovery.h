#pragma once
// Offering back the records of a survey that an earlier run recorded and never saved (the
// capture journal, files/capture_journal.h). The question comes once, after the sign-on
// picture and before the port opens.

#include "files/capture_journal.h"

namespace orvane {

// Where start-up stands with the question; owned by this module alone, user-interface thread
// only.
struct RecoveryState {
  bool signOnClosed = false;
  bool pending = false;  // records wait for the question
  JournalScan found{JournalFound::Nothing, 0, 0};
};

// Where it stands, to be looked at; only the routines here change it.
const RecoveryState& RecoveryStatus();

// No question pending, the sign-on picture of this start not yet closed.
void ResetRecovery();

// The end of initialisation: looks at the capture journal. The port is asked for at once
// when the journal holds no records, else once the question is answered.
void PrepareRecovery();

// The sign-on picture has closed: the question may come now. Start-up is over once it is
// answered, or at once when there is none (a data file named from outside opens then).
void SignOnClosed();

}  // namespace orvane
