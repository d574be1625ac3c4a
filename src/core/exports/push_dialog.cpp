/*
 * Carries the PushBox's OK through to the archive. ApplyPush refuses an empty connection string,
 * one holding a password, or an empty store, each with a box. Otherwise it saves the string in the
 * Export settings and calls PushStoredSurvey. PushStoredSurvey prepares the export source from the
 * global survey, pushes it with the current calibration, and turns the result's outcome into one
 * message. That message goes to a box and, for informational outcomes only, to the status line.
 * CurrentPushConnection reads back the string ApplyPush saved.
 */
#include "exports/push_dialog.h"

#include "base/busy.h"
#include "base/message_text.h"
#include "base/status_line.h"
#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "exports/exports_texts.h"
#include "exports/push_texts.h"

namespace orvane {

std::string CurrentPushConnection() { return ReadSettingText(keys::kExport, keys::kArchiveConnection, ""); }

PushResult PushStoredSurvey(const std::string& connection, Owner owner) {
  BusyGuard busy;
  StatusMessage("%s", text::kPushStatus);
  ExportSource source;
  // PrepareExportSource fills source before the push; its leftOut count is reported only after an
  // Added outcome.
  PrepareExportSource(gSurvey, source);
  const PushResult pushed = PushSurvey(connection, gSurvey, gCal, source);
  std::string said;
  Icon icon = Icon::Information;
  switch (pushed.outcome) {
    case PushOutcome::Added:
      said = MessageText(text::kPushAdded, pushed.records, pushed.tags, pushed.surveyId.c_str());
      // With leftOut 3, the message gains "; " followed by the kExportLeftOut text formatted with
      // 3.
      if (source.leftOut > 0) said += "; " + MessageText(text::kExportLeftOut, source.leftOut);
      break;
    case PushOutcome::AlreadyThere:
      said = MessageText(text::kPushAlreadyThere, pushed.surveyId.c_str());
      break;
    case PushOutcome::NoRecords:
      said = text::kPushNoRecords;
      icon = Icon::Exclamation;
      break;
    case PushOutcome::PasswordGiven:
      said = text::kPushPasswordBox;
      icon = Icon::Exclamation;
      break;
    case PushOutcome::Failed:
      said = MessageText(text::kPushFailed, pushed.fault.c_str());
      icon = Icon::Exclamation;
      break;
  }
  // Warnings clear the status line instead of repeating there; only a message shown with the
  // Information icon stays on it.
  StatusMessage("%s", icon == Icon::Information ? said.c_str() : "");
  GetShell().ShowMessage(owner, said, icon, Buttons::Ok);
  return pushed;
}

bool ApplyPush(const std::string& connection) {
  // The tests run in this order, so the first one that fails names the refusal: an empty string is
  // reported as missing before any password test.
  const char* refusal = connection.empty()            ? text::kPushNoConnection
                        : ConnectionHasPassword(connection) ? text::kPushPasswordBox
                        : gSurvey.records.count <= 0        ? text::kPushNoSurvey
                                                            : nullptr;
  if (refusal) {
    GetShell().ShowMessage(Owner::ActiveDialog, refusal, Icon::Exclamation, Buttons::Ok);
    return false;
  }
  // The string is saved before the push starts, so it is remembered even when the push then fails.
  WriteSetting(keys::kExport, keys::kArchiveConnection, connection.c_str());
  const PushOutcome outcome = PushStoredSurvey(connection, Owner::ActiveDialog).outcome;
  return outcome == PushOutcome::Added || outcome == PushOutcome::AlreadyThere;
}

}  // namespace orvane
