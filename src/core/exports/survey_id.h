#pragma once
// What names a survey in an archive: a hash of its records, so that the same drive added
// twice (or once from a file and once from an upgraded copy of it) is stored once.

#include <string>

#include "data/survey.h"

namespace orvane {

constexpr int kSurveyIdLength = 16;  // hexadecimal digits

// 64-bit FNV-1a over the record count and each record's time, position, readings, flags and
// input number (when it has one), little-endian, in store order. Tags, names and the file name are left out:
// a tag typed later does not make another survey.
std::string SurveyId(const RecordStore& records);

}  // namespace orvane
