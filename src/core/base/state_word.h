/*
 * Keeps the program-wide state word as one atomic 32-bit value, with named single-bit masks and
 * helpers that test, set and clear them. Each helper is a single atomic load, fetch_or or
 * fetch_and, so changing one bit never loses another bit changed at the same time.
 */
#pragma once
// The application state word: 32 independent bits that every subsystem tests.
// Written on the user-interface thread; the reader thread only reads it.

#include <atomic>
#include <cstdint>

namespace orvane {

constexpr uint32_t STATE_CHANGED = 0x0001;
constexpr uint32_t STATE_SHOW_PATH = 0x0002;
constexpr uint32_t STATE_RECORDING = 0x0004;
constexpr uint32_t STATE_AUTOSAVE = 0x0008;
constexpr uint32_t STATE_LOAD_STORED_DATA = 0x0020;
constexpr uint32_t STATE_CHECK_STORED_DATA = 0x0040;
constexpr uint32_t STATE_PLOT_CURRENT_POSITION = 0x0080;
constexpr uint32_t STATE_VSX_MODE = 0x0100;
constexpr uint32_t STATE_VSX_INCREMENT = 0x0200;
constexpr uint32_t STATE_AR3000A_MODE = 0x0400;
constexpr uint32_t STATE_GPS_DIFF_MODE = 0x0800;
constexpr uint32_t STATE_AVERAGING = 0x1000;
constexpr uint32_t STATE_DISTANCE_INTERVAL = 0x2000;
constexpr uint32_t STATE_PLOT_SUSPENDED = 0x4000;

extern std::atomic<uint32_t> gStateWord;

inline void ResetStateWord() { gStateWord = 0; }

// True when any bit of the mask is set, so TestState(STATE_VSX_MODE | STATE_AR3000A_MODE) tests
// either mode.
inline bool TestState(uint32_t bits) { return (gStateWord.load() & bits) != 0; }
inline void SetState(uint32_t bits) { gStateWord.fetch_or(bits); }
inline void ClearState(uint32_t bits) { gStateWord.fetch_and(~bits); }
// Sets the bits when on is true and clears them when it is false, as one atomic step.
inline void SetStateIf(uint32_t bits, bool on) { on ? SetState(bits) : ClearState(bits); }

}  // namespace orvane
