#pragma once
// Requests posted to the frame window (and, code 0, to the Text Tags window).

namespace orvane {

constexpr int REQ_TAGS_REBUILD = 0;
constexpr int REQ_INITIALISE = 1;
constexpr int REQ_OPEN_PORT = 2;
constexpr int REQ_PORT_OPENED = 3;
constexpr int REQ_RELOAD_FONTS = 4;

}  // namespace orvane
