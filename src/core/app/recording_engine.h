#pragma once
// The recording engine: the frame's one-second tick, Start, Stop and Take a Reading.

#include <cstdint>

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

extern RecordingSettings gRecordingSettings;
extern RecordingCountdowns gRecordingCountdowns;

// One tick of the frame timer: gauge, link upkeep, recording, input stepping, autosave.
void FrameTimerTick();

// The frame commands Start (F1), Stop (F2) and Take a Reading (F3).
void StartRecording();
void StopRecording();
void TakeReading();

// 1 when a record is due in distance mode.
int DistanceTest();

// The store gauge text of status bar part 2.
void ShowStoreGauge();

}  // namespace orvane
