#pragma once
// The Text Tags window and the tag dialog "AddEditTagTextBox": control ids and texts.

namespace orvane {

// Text Tags window
constexpr int kTagsList = 4251;
constexpr int kTagsShow = 4252;
constexpr int kTagsHide = 4253;
constexpr int kTagsAdd = 4254;
constexpr int kTagsEdit = 4255;
constexpr int kTagsDelete = 4256;

// Tag dialog
constexpr int kTagIndexEdit = 1190;
constexpr int kTagTextEdit = 1191;
constexpr int kTagEditLength = 49;  // characters either edit takes

}  // namespace orvane

namespace orvane::text {

constexpr const char* kTagsTitle = "Text Tags";
constexpr const char* kTagsShowLabel = "Show";
constexpr const char* kTagsHideLabel = "Hide";
constexpr const char* kTagsAddLabel = "Add";
constexpr const char* kTagsEditLabel = "Edit";
constexpr const char* kTagsDeleteLabel = "Delete";
constexpr const char* kTagListLine = "%ld - %s";

constexpr const char* kTagBoxTitle = "Add/Edit Tag Text";
constexpr const char* kTagIndexLabel = "Index";
constexpr const char* kTagTextLabel = "Text";
constexpr const char* kNoRecordsToTag = "No records to tag";
constexpr const char* kMaximumTags = "Maximum number of text tags reached";
constexpr const char* kInvalidTagIndex = "Invalid index\n(whole number, Range 1 - %d)";

}  // namespace orvane::text
