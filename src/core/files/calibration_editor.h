#pragma once
// The calibration editor "CalibrationBox": each channel's list of calibration points,
// edited as lines of text, and the calibration files it opens and saves. The list is not
// the channel's point table: the table takes the list when the list is saved, and the
// lookups of all four channels are rebuilt when the editor closes.
//
// One instance, gCalEditor, owned here; only the user-interface thread touches it. Whether
// the editor is open is gLink.calEditorOpen alone: the reader thread asks it, to have the
// curve drawn again after every reading, and so does the window system. The dialog copies
// its two edits into powerEdit and valueEdit before a command and shows every field again
// after it.

#include <string>

#include "data/calibration.h"

namespace orvane {

constexpr int kCalEditorMaxPoints = 255;  // Add refuses more; a file may hold 256
constexpr int kCalLineTextSize = 64;      // "%03d\t%.3f" of any float fits

// A list line: its text, and beside it the point as read or typed, so that a value is
// never rounded to the three decimals shown and a point's padding goes back as it came.
struct CalEditorLine {
  CalPoint point;
  char text[kCalLineTextSize];
};

struct CalEditor {
  int channel;       // 0..3, the channel whose list is shown
  bool listChanged;  // edits not yet saved
  int selected;      // the highlighted line, -1 for none
  int count;
  CalEditorLine lines[kCalCapacity];  // in ascending order of their text, so of power
  std::string powerEdit;
  std::string valueEdit;
};

extern CalEditor gCalEditor;

// As the program starts: closed, no lines, nothing changed.
void ResetCalEditor();

// Opening: "CA 1" to the controller, channel 1's list, nothing changed.
void OpenCalEditor();

// Done or the close box: after the save question, every lookup is rebuilt and "OP 1"
// sent. False when the user wanted to save and the list was not saved: it stays open. An
// emptied list has nothing to save: "No data to save", and it closes writing nothing.
bool CloseCalEditor();

// "ORVANE - Calibration [ name ]" for the channel's calibration file.
std::string CalEditorTitle();

// A channel button: after the save question, that channel's list. False when the switch
// stopped because the list was not saved; the editor stays on its channel.
bool CalEditorSelectChannel(int channel);

// A line highlighted: the edits take its power and value.
void CalEditorSelectLine(int line);

// Insert Power: the power edit takes the channel's live raw reading.
void CalEditorInsertPower();

// Add, Change and Delete: true when the list changed; otherwise the reason was shown.
bool CalEditorAdd();
bool CalEditorChange();
bool CalEditorDelete();

// The file commands. New, Open and Save As choose a file through the file dialog; the
// channel's settings key names a file only once it was read or written.
void CalEditorNew();
void CalEditorOpenFile();
bool CalEditorSave();
bool CalEditorSaveAs();

// The line text of a point: the power as three digits, a TAB, the value with three decimals.
void CalLineText(const CalPoint& point, char (&text)[kCalLineTextSize]);

}  // namespace orvane
