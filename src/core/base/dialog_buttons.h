#pragma once
// The buttons every dialog of the program shares, under the same ids and words in each.

namespace orvane {

namespace ctl {
constexpr int kOk = 1;  // "OK", or "Done" in the GPS dialog
constexpr int kCancel = 2;
constexpr int kHelp = 1028;  // opens the help document
}  // namespace ctl

namespace text {
constexpr const char* kOkButton = "OK";
constexpr const char* kCancelButton = "Cancel";
constexpr const char* kHelpButton = "&Help";
}  // namespace text

}  // namespace orvane
