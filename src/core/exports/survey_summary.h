#pragma once
// What a survey covers: how many records, the span of their times and the box around their
// positions.

#include <cstdint>

#include "data/survey.h"

namespace orvane {

struct SurveySummary {
  int32_t records = 0;
  bool hasTimes = false;   // some record has a time (files before version 1.3 have none)
  uint32_t firstTime = 0;  // the earliest and latest record times above 0
  uint32_t lastTime = 0;
  int32_t south = 0;  // the bounding box in milliseconds of arc; all 0 without one
  int32_t north = 0;
  int32_t west = 0;
  int32_t east = 0;
  bool hasBox = false;  // some position is in the box
};

enum class BoxOf { AllPositions, PossiblePositions };

// The box takes the positions that ImpossiblePosition allows when asked to.
SurveySummary SummariseSurvey(const Survey& survey, BoxOf box = BoxOf::AllPositions);

}  // namespace orvane
