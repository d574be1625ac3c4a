#include "views/view_state.h"

namespace orvane {

namespace {

constexpr ViewState kInitialViews{
    {2, 1, 1},        {0, 0},
    {0, 0, 0, -1, 0}, {{80.0f, 60.0f, 40.0f}, 5, 1000, {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {0, 0, 0}}},
    {0, -1},
};

}  // namespace

ViewState gViews = kInitialViews;

void ResetViewState() { gViews = kInitialViews; }

}  // namespace orvane
