#pragma once
// The rules of the plot colours dialog ColoursBox: what its spin bars step and what OK
// accepts. The dialog shows the texts and passes them in.

#include <string>

namespace orvane {

// Control ids.
constexpr int kColoursBreak1Edit = 1097;
constexpr int kColoursBreak1Spin = 1104;
constexpr int kColoursBreak2Edit = 1098;
constexpr int kColoursBreak2Spin = 1106;
constexpr int kColoursBreak3Edit = 1101;
constexpr int kColoursBreak3Spin = 1107;
constexpr int kColoursDotSizeEdit = 1113;
constexpr int kColoursDotSizeSpin = 1108;
constexpr int kDialogHelpButton = 1028;

constexpr int kDotSizeMin = 1;
constexpr int kDotSizeMax = 50;

// The four edits, in the order break 1, break 2, break 3, dot size.
struct ColoursEdits {
  std::string text[4];
};

// The edits as the dialog opens: the breaks with "%.3f", the dot size with "%d".
ColoursEdits ColoursBoxInitialEdits();

// One arrow of a spin bar: steps its edit, keeping break 1 > break 2 > break 3 and the dot
// size within 1 to 50, and returns the edits with the stepped one rewritten.
ColoursEdits StepColoursEdit(const ColoursEdits& edits, int spinId, bool up);

// OK: refuses a break sequence that does not fall or leaves -1000 to 1000 (infinity
// included) or a dot size outside 1 to 50 with a message owned by the dialog and returns
// false; otherwise keeps and writes the values, repaints the plot area and returns true.
bool AcceptColoursBox(const ColoursEdits& edits);

}  // namespace orvane
