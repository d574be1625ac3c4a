#pragma once
// The shell: the one interface through which the core reaches the window system.
// The Qt user interface implements it; tests install a fake that records every call
// and answers from a script. Nothing in the core blocks on a real dialog.

#include <string>

namespace orvane {

enum class Icon { Information, Question, Exclamation, Stop };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// Who owns a message box. The box is modal to its owner.
enum class Owner { None, Frame, ActiveDialog, GpsDialog };

// Windows the core asks to repaint.
enum class View { Frame, Listing, Plot, Chart, Tags, CalibrationEditor };

// The part of a window a repaint request covers.
enum class Area {
  Whole,
  ListingCurrentValues,  // the footer line with the live controller values
  ListingRows,           // the record lines and the summary
  PlotMap,               // the plot area below the button strip
  PlotPointerBox,        // the text box with the position under the pointer
};

// One standard file dialog, as one of the seven modes builds it.
struct FileDialogRequest {
  Owner owner = Owner::Frame;  // the window the dialog is modal to
  bool save = false;
  const char* title = "";
  const char* filters[2][2] = {};  // (description, pattern) pairs
  bool hideReadOnly = true;
  bool pathMustExist = false;
  bool fileMustExist = false;
  bool overwritePrompt = false;
  std::string initialFile;
  std::string initialFolder;
};

struct FileDialogResult {
  bool confirmed = false;
  std::string path;       // the full path chosen
  std::string fileTitle;  // the file name part alone; empty means the name is unusable
};

class Shell {
 public:
  virtual ~Shell() = default;

  // Status bar part 0 (messages), 1 (recording state) or 2 (store gauge).
  // Called on the user-interface thread only; StatusMessage relays other threads.
  virtual void SetStatusText(int part, const std::string& text) = 0;

  // Any thread: ask the user-interface thread to run DrainStatusRelay() soon.
  virtual void WakeStatusRelay() = 0;

  // Switch the pointer over the frame to the hourglass or back to the arrow.
  virtual void SetBusyPointer(bool busy) = 0;

  // A modal message box titled "ORVANE"; user-interface thread; returns the answer.
  virtual Answer ShowMessage(Owner owner, const std::string& text, Icon icon, Buttons buttons) = 0;

  // Any thread: an information box shown later on the user-interface thread; never blocks.
  virtual void PostMessage(Owner owner, const std::string& text, Icon icon) = 0;

  // The standard open or save dialog; user-interface thread.
  virtual FileDialogResult ShowFileDialog(const FileDialogRequest& request) = 0;

  // Any thread: posted; ignored when that window is not open.
  virtual void RequestRepaint(View view, Area area, bool erase) = 0;

  // Any thread: posted frame request (1 initialise, 2 open port, 3 port opened, 4 reload fonts).
  virtual void PostFrameRequest(int code) = 0;

  // Posted request to the Text Tags window to rebuild its list; ignored when it is closed.
  virtual void PostTagsRebuild() = 0;

  // Open a document or a web address with the desktop's default action; false on failure.
  virtual bool OpenDocument(const std::string& pathOrUrl) = 0;

  virtual void SetFrameTitle(const std::string& title) = 0;
  virtual void SetViewTitle(View view, const std::string& title) = 0;  // ignored when closed

  // Carries out a window's own command (a Plot button, say); ignored when it is closed.
  virtual void SendViewCommand(View view, int command) = 0;

  // The frame's one-second timer; StartFrameTimer returns false when it cannot be set.
  virtual bool StartFrameTimer() = 0;
  virtual void StopFrameTimer() = 0;

  // First-run layout: maximise the frame and cascade its children.
  virtual void ApplyFirstRunLayout() = 0;
};

// Shows nothing and declines every question: the shell until a real one is installed,
// and a base for test shells that watch only a few calls.
class NullShell : public Shell {
 public:
  void SetStatusText(int, const std::string&) override {}
  void WakeStatusRelay() override;  // shows the waiting texts at once, on the caller's thread
  void SetBusyPointer(bool) override {}
  Answer ShowMessage(Owner, const std::string&, Icon, Buttons buttons) override;
  void PostMessage(Owner, const std::string&, Icon) override {}
  FileDialogResult ShowFileDialog(const FileDialogRequest&) override { return {}; }
  void RequestRepaint(View, Area, bool) override {}
  void PostFrameRequest(int) override {}
  void PostTagsRebuild() override {}
  bool OpenDocument(const std::string&) override { return false; }
  void SetFrameTitle(const std::string&) override {}
  void SetViewTitle(View, const std::string&) override {}
  void SendViewCommand(View, int) override {}
  bool StartFrameTimer() override { return false; }
  void StopFrameTimer() override {}
  void ApplyFirstRunLayout() override {}
};

// Installs the shell (nullptr: the null shell, once the windows have gone); the calling
// thread becomes the user-interface thread. Texts other threads handed to the previous
// shell and still wait on are dropped.
void InstallShell(Shell* shell);
Shell& GetShell();
bool OnUiThread();

}  // namespace orvane
