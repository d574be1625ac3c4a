#pragma once
// The bodies of the frame's menu commands that concern the survey, the files and the
// controller. The window system carries out the rest (arranging and showing windows) and
// dispatches every command through CarryOutFrameCommand first.

namespace orvane {

// Carries out command id when it is the core's to carry out and its menu entry is
// enabled now. Returns false for a command the window system must carry out itself
// (the Window menu's arrangement and Show entries, Exit, and the dialogs it opens once
// the core has put up their status text); true otherwise, including when the command
// was refused because its entry is disabled.
bool CarryOutFrameCommand(int id);

// When the store has changed, asks "Current data has changed\nSave data ?" and saves on Yes.
// True when the user chose not to save.
bool AskToSave();

// After a survey was loaded (or a file found damaged): every view starts again from the
// top of the new survey, and the Plot fits it.
void ShowLoadedSurvey();

// "ORVANE", or "ORVANE [ name ]" with the displayed data file name.
void UpdateFrameTitle();

// Opens the data file at path as the current survey, whatever chose it (the Open dialog, the
// command line, a later start): the changed flag cleared, the file read, the views started
// again and the title naming the file. When it cannot be read, a message box says why and
// the store is left empty and detached. A 1.2 to 1.4 file damaged after whole records asks
// whether to read them: they then come as unsaved data attached to no file. True when the
// file was read (whole, cut short or those whole records). Asking to save the store first
// is the caller's.
bool OpenDataFile(const char* path);

void OpenCommand();
void SaveCommand();
void SaveAsCommand();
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
void RunExitSequence(const FrameLayout& layout, ExitRequest request);

}  // namespace orvane
