#pragma once
// The bodies of the frame's menu commands that concern the survey, the files and the
// controller. The window system dispatches every command through CarryOutFrameCommand first
// and carries out the rest (dialogs, arranging and showing windows) by their WindowTask.

namespace orvane {

// Carries out command id by its row of the menu table (app/frame_menu.h) when its entry is
// enabled now: the row's status text, then its core handler. Returns false for a command
// the window system must carry out itself (the row's WindowTask: a dialog, a window task,
// Exit) or an id not in the menu; true otherwise, including when the command was refused
// because its entry is disabled.
bool CarryOutFrameCommand(int id);

// What became of changed data once the user was asked whether to save it.
enum class SaveAnswer {
  NotAsked,  // nothing had changed
  Declined,  // answered No
  Saved,     // answered Yes and saved, or there were no records to save
  NotSaved,  // answered Yes, but the file dialog was cancelled or the write failed
};

// When the store has changed, asks "Current data has changed\nSave data ?" and saves on Yes.
// A command that would empty the store stops on NotSaved: the user wanted the data kept.
SaveAnswer AskToSave();

// After a survey was loaded (or a file found damaged): every view starts again from the
// top of the new survey, and the Plot fits it.
void ShowLoadedSurvey();

// "ORVANE", or "ORVANE [ name ]" with the displayed data file name; while the controller's
// port is lost, followed by " - << PC port lost >>".
void UpdateFrameTitle();
// Sets the title again when the port was lost or came back since it was last set.
void FollowPortInTitle();

// Opens the data file at path as the current survey, whatever chose it (the Open dialog, the
// command line, a later start): the changed flag cleared, the file read, the views started
// again and the title naming the file. When it cannot be read, a message box says why and
// the survey is left empty, as Clear leaves it, and detached. A 1.2 to 1.4 file damaged
// after whole records asks whether to read them: they then come as unsaved data attached
// to no file. True when the file was read (whole, cut short or those whole records).
// Asking to save the store first is the caller's.
bool OpenDataFile(const char* path);

void OpenCommand();
// Save and Save As: false when the store still holds records not saved (the file dialog
// was cancelled or the write failed). Save with no records does nothing and succeeds.
bool SaveCommand();
bool SaveAsCommand();
void CloseCommand();
void ClearCommand();
void ResetControllerCommand();
void AboutCommand();
void LicenceCommand();
void WebsiteCommand();
void ShowHelp();

// What the window system knows of its windows at exit.
struct FrameLayout {
  bool listingOpen;
  bool plotOpen;
  bool chartOpen;
  bool tagsOpen;
  bool minimised;
  bool maximised;
  int x;  // the frame's screen rectangle
  int y;
  int width;
  int height;
};

// Who ends the program. The user (File > Exit, the close box) is offered to save changed
// data; the system (a termination signal, a lost display) is asked nothing, since nobody
// may be there to answer and a question would keep the program from ending.
enum class ExitRequest { User, System };

// The exit sequence up to the destruction of the frame: "Exiting...", recording flag
// cleared, timer stopped, port closed, offer to save (the user's exit only), layout written.
// False when the user wanted to save and the data was not saved (the file dialog cancelled,
// the write failed): the exit stops there, the port open again if it was, the recording
// flag as it was and the timer running, and the program goes on.
bool RunExitSequence(const FrameLayout& layout, ExitRequest request);

}  // namespace orvane
