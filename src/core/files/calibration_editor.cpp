#include "files/calibration_editor.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/file_names.h"
#include "base/message_text.h"
#include "base/shell.h"
#include "base/status_line.h"
#include "base/typed_text.h"
#include "controller/command_set.h"
#include "controller/link.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "files/cal_file.h"
#include "files/calibration_editor_texts.h"
#include "files/file_dialog.h"
#include "files/text_file.h"

namespace orvane {

CalEditor gCalEditor;

void ResetCalEditor() { gCalEditor = CalEditor{}; }

namespace {

CalEditor& Editor() { return gCalEditor; }

void Tell(const std::string& text, Icon icon) {
  GetShell().ShowMessage(Owner::ActiveDialog, text, icon, Buttons::Ok);
}

bool Ask(const std::string& text) {
  return GetShell().ShowMessage(Owner::ActiveDialog, text, Icon::Question, Buttons::YesNo) == Answer::Yes;
}

std::string StoredName(int channel) {
  return ReadSettingText(keys::kCalibration, keys::kChannelFileName[channel], "", kPathSize);
}

void ClearEdits() {
  Editor().powerEdit.clear();
  Editor().valueEdit.clear();
}

// Places the point among the lines in order of their text and returns its line.
int InsertLine(const CalPoint& point) {
  CalEditor& editor = Editor();
  CalEditorLine line;
  line.point = point;
  CalLineText(point, line.text);
  int at = editor.count;
  while (at > 0 && std::strcmp(editor.lines[at - 1].text, line.text) > 0) {
    editor.lines[at] = editor.lines[at - 1];
    --at;
  }
  editor.lines[at] = line;
  ++editor.count;
  return at;
}

void RemoveLine(int line) {
  CalEditor& editor = Editor();
  for (int k = line + 1; k < editor.count; ++k) editor.lines[k - 1] = editor.lines[k];
  --editor.count;
}

int FindPower(int power) {
  for (int k = 0; k < Editor().count; ++k) {
    if (Editor().lines[k].point.power == power) return k;
  }
  return -1;
}

// The list from the channel's point table.
void FillList() {
  CalEditor& editor = Editor();
  const CalTable& table = gCal[editor.channel];
  editor.count = 0;
  editor.selected = -1;
  ClearEdits();
  const int count = table.count < 0 ? 0 : table.count > kCalCapacity ? kCalCapacity : table.count;
  for (int k = 0; k < count; ++k) InsertLine(table.points[k]);
}

// The channel's point table takes the list, the file is written and the lookup rebuilt
// (also when the write failed: the table is what the editor shows). True when written.
bool StoreAndSave(const char* name) {
  CalEditor& editor = Editor();
  CalTable& table = gCal[editor.channel];
  for (int k = 0; k < editor.count; ++k) table.points[k] = editor.lines[k].point;
  table.count = editor.count;
  const bool written = WriteCalFile(name, editor.channel);
  BuildCalLookup(editor.channel);
  if (written) editor.listChanged = false;
  return written;
}

// Before New, Open, a channel switch and closing. True when the step may go on: nothing
// was changed, the user declined to save, or the list was saved. A save the user wanted
// but that did not happen (cancelled, failed) stops the step and keeps the edits. An
// emptied list has nothing a file could hold: after "No data to save" the step goes on as
// after No, rather than leave No as the only way on.
bool AskToSaveList() {
  CalEditor& editor = Editor();
  if (!editor.listChanged) return true;
  if (Ask(MessageText(text::kCalSaveQuestion, editor.channel + 1)) && !CalEditorSaveAs() &&
      editor.count > 0) {
    return false;
  }
  editor.listChanged = false;
  return true;
}

enum class Edit { Add, Change };

bool AddOrChange(Edit edit) {
  CalEditor& editor = Editor();
  if (edit == Edit::Add && editor.count >= kCalEditorMaxPoints) {
    Tell(text::kCalMaximumEntries, Icon::Stop);
    return false;
  }
  int64_t power = 0;
  if (ReadTypedInteger(editor.powerEdit, power) != TypedNumber::Number || power < 0 || power > 255) {
    Tell(text::kCalInvalidPower, Icon::Stop);
    return false;
  }
  double number = 0.0;
  if (ReadTypedReal(editor.valueEdit, number) != TypedNumber::Number ||
      !std::isfinite(static_cast<float>(number))) {
    Tell(text::kCalInvalidValue, Icon::Stop);
    return false;
  }
  CalPoint point{};
  point.power = static_cast<uint8_t>(power);
  point.value = static_cast<float>(number);
  CalEditorLine removed{};
  if (edit == Edit::Change) {
    if (editor.selected < 0 || editor.selected >= editor.count) {
      Tell(text::kCalNoEntryToChange, Icon::Exclamation);
      return false;
    }
    removed = editor.lines[editor.selected];
    RemoveLine(editor.selected);
    editor.selected = -1;
  }
  if (const int found = FindPower(point.power); found >= 0) {
    if (edit == Edit::Change) InsertLine(removed.point);
    editor.selected = FindPower(point.power);
    Tell(MessageText(text::kCalEntryExists, point.power), Icon::Exclamation);
    return false;
  }
  if (edit == Edit::Change) {
    // A changed point is still that point: its padding stays, and a value left as shown
    // keeps all its digits.
    std::memcpy(point.padding, removed.point.padding, sizeof point.padding);
    char shown[kCalLineTextSize];
    CalLineText(removed.point, shown);
    if (editor.valueEdit == std::string(shown + 4)) point.value = removed.point.value;
  }
  editor.selected = InsertLine(point);
  editor.listChanged = true;
  return true;
}

}  // namespace

void CalLineText(const CalPoint& point, char (&text)[kCalLineTextSize]) {
  std::snprintf(text, sizeof text, "%03d\t", point.power);
  // The decimal point is a point whatever the desktop's locale.
  const auto end =
      std::to_chars(text + 4, text + sizeof text - 1, point.value, std::chars_format::fixed, 3).ptr;
  *end = '\0';
}

void OpenCalEditor() {
  CalEditor& editor = Editor();
  SendCommand(cmd::kCalibrate);
  gLink.calEditorOpen = true;
  editor.listChanged = false;
  editor.channel = 0;
  FillList();
}

bool CloseCalEditor() {
  if (!AskToSaveList()) return false;
  for (int c = 0; c < kCalChannels; ++c) BuildCalLookup(c);
  SendCommand(cmd::kOutputOn);
  gLink.calEditorOpen = false;
  return true;
}

std::string CalEditorTitle() {
  std::string name = StoredName(Editor().channel);
  if (name.empty()) name = gPaths.programFolder + "/" + kDefaultCalibrationName;
  return MessageText(text::kCalEditorTitle, DisplayFileName(name).c_str());
}

bool CalEditorSelectChannel(int channel) {
  CalEditor& editor = Editor();
  if (channel < 0 || channel >= kCalChannels) return false;
  if (channel == editor.channel) return true;
  if (!AskToSaveList()) return false;
  editor.channel = channel;
  editor.listChanged = false;
  FillList();
  return true;
}

void CalEditorSelectLine(int line) {
  CalEditor& editor = Editor();
  if (line < 0 || line >= editor.count) {
    editor.selected = -1;
    return;
  }
  editor.selected = line;
  const char* text = editor.lines[line].text;
  editor.powerEdit.assign(text, 3);
  editor.valueEdit = text + 4;
}

void CalEditorInsertPower() {
  int reading = 0;
  {
    std::lock_guard guard(gReading.lock);
    reading = gReading.current.reading[Editor().channel];
  }
  char text[8];
  std::snprintf(text, sizeof text, "%03d", reading);
  Editor().powerEdit = text;
}

bool CalEditorAdd() { return AddOrChange(Edit::Add); }

bool CalEditorChange() { return AddOrChange(Edit::Change); }

bool CalEditorDelete() {
  CalEditor& editor = Editor();
  if (editor.selected < 0 || editor.selected >= editor.count) {
    Tell(text::kCalNoEntryToDelete, Icon::Exclamation);
    return false;
  }
  RemoveLine(editor.selected);
  editor.selected = -1;
  editor.listChanged = true;
  return true;
}

void CalEditorNew() {
  if (!AskToSaveList()) return;
  char name[kPathSize] = "";
  if (!ShowFileDialog(Owner::ActiveDialog, name, sizeof name, FileDialogMode::NewCal)) return;
  if (FileExists(name) && !Ask(MessageText(text::kCalReplaceQuestion, DisplayFileName(name).c_str()))) return;
  if (!WriteCalPoints(name, nullptr, 0)) return;
  CalEditor& editor = Editor();
  WriteSetting(keys::kCalibration, keys::kChannelFileName[editor.channel], name);
  gCal[editor.channel].count = 0;
  BuildCalLookup(editor.channel);
  editor.listChanged = false;
  FillList();
}

void CalEditorOpenFile() {
  if (!AskToSaveList()) return;
  char name[kPathSize] = "";
  if (!ShowFileDialog(Owner::ActiveDialog, name, sizeof name, FileDialogMode::OpenCal)) return;
  CalEditor& editor = Editor();
  if (LoadCalFile(name, editor.channel)) {
    WriteSetting(keys::kCalibration, keys::kChannelFileName[editor.channel], name);
  }
  editor.listChanged = false;
  FillList();
}

bool CalEditorSave() {
  const std::string name = StoredName(Editor().channel);
  // With no file named, a save would land in whatever the current folder is.
  if (name.empty()) return CalEditorSaveAs();
  return StoreAndSave(name.c_str());
}

bool CalEditorSaveAs() {
  CalEditor& editor = Editor();
  if (editor.count == 0) {
    Tell(text::kCalNoDataToSave, Icon::Stop);
    return false;
  }
  char name[kPathSize];
  std::snprintf(name, sizeof name, "%s", StoredName(editor.channel).c_str());
  if (!ShowFileDialog(Owner::ActiveDialog, name, sizeof name, FileDialogMode::SaveCal)) return false;
  if (!StoreAndSave(name)) return false;
  WriteSetting(keys::kCalibration, keys::kChannelFileName[editor.channel], name);
  return true;
}

}  // namespace orvane
