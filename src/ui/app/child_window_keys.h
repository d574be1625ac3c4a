#pragma once
// The multiple-document keys of the frame, as the desktop the program was first written
// for gives them to every such frame: Ctrl+F4 closes the active child window, Ctrl+F6
// moves to the next child window and Ctrl+Shift+F6 to the previous one. They act
// whichever child has the focus.

class QMainWindow;
class QMdiArea;

namespace orvane::ui {

void InstallChildWindowKeys(QMainWindow* frame, QMdiArea* area);

// Ctrl+F6: the window just behind the active one comes to the front and the active one
// goes to the back, so pressing it again and again visits every window in turn.
void ActivateNextChild(QMdiArea* area);

// Ctrl+Shift+F6: the window at the back comes to the front, the same round the other way.
void ActivatePreviousChild(QMdiArea* area);

}  // namespace orvane::ui
