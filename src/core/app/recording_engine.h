#pragma once
// The recording engine: the frame's one-second tick, Start, Stop and Take a Reading, and
// the one way a record enters the store and the views.

#include <cstdint>

#include "data/record_store.h"

namespace orvane {

struct RecordingSettings {
  int32_t intervalSeconds;  // "Record Interval Seconds"
  int32_t intervalMeters;   // "Record Interval Meters"
  int32_t earthRadiusKm;    // "Earth Radius (km)"
  int32_t autosaveMinutes;  // "Autosave Interval"
};

struct RecordingCountdowns {
  int32_t record;    // seconds to the next time-mode record
  int32_t autosave;  // seconds to the next autosave
};

// The engine's state, owned by this module; user-interface thread only.
struct RecordingEngine {
  RecordingSettings settings;
  RecordingCountdowns countdowns;
};

extern RecordingEngine gRecording;

// The settings a start with nothing stored reads, no countdown running.
void ResetRecordingEngine();

// One tick of the frame timer: gauge, link upkeep, recording, input stepping, autosave,
// capture journal.
void FrameTimerTick();

// The frame commands Start (F1), Stop (F2) and Take a Reading (F3).
void StartRecording();
void StopRecording();
void TakeReading();

// Appends a record, writes it to the capture journal, shows it in the views and, when the
// store is or becomes full, says so and stops recording. True when the record was stored
// and another one fits.
bool StoreRecord(RecordSource source);

// True when a record is due in distance mode.
bool DistanceTest();

// The store gauge text of status bar part 2.
void ShowStoreGauge();

}  // namespace orvane
