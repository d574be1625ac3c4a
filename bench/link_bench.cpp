// Frames through the reader thread's work: line assembly, checksum and reply handling.
// The serial line carries at most about 60 frames a second (9600 baud, 10 bits a byte,
// frames of 16 bytes or more); the ratio counter says how many times faster the
// program takes them in.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "controller/frame_codec.h"
#include "controller/link.h"

namespace {

constexpr double kLineFramesPerSecond = 60.0;

std::string Frame(const std::string& body) {
  char frame[orvane::kFrameBufferSize];
  const std::size_t length = orvane::FormatFrame(body.c_str(), frame);
  return std::string(frame, length);
}

// One second of a controller's reports: position, readings and a keep-alive.
std::string ReportChunk() { return Frame("RP 187234567 -1234567") + Frame("RA 112 97 0 0 3") + Frame("KA"); }

void BM_AssembleAndHandleFrames(benchmark::State& state) {
  const std::string chunk = ReportChunk();
  for (auto _ : state) {
    orvane::AssembleLines(chunk.data(), chunk.size());
  }
  state.SetItemsProcessed(state.iterations() * 3);
  state.counters["frames_per_s"] = benchmark::Counter(state.iterations() * 3.0, benchmark::Counter::kIsRate);
  state.counters["times_line_rate"] =
      benchmark::Counter(state.iterations() * 3.0 / kLineFramesPerSecond, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AssembleAndHandleFrames);

// The same frames arriving a few bytes at a time, as a slow line delivers them.
void BM_AssembleFramesInSmallChunks(benchmark::State& state) {
  const std::string chunk = ReportChunk();
  for (auto _ : state) {
    for (std::size_t at = 0; at < chunk.size(); at += 7) {
      const std::size_t count = chunk.size() - at < 7 ? chunk.size() - at : 7;
      orvane::AssembleLines(chunk.data() + at, count);
    }
  }
  state.counters["frames_per_s"] = benchmark::Counter(state.iterations() * 3.0, benchmark::Counter::kIsRate);
  state.counters["times_line_rate"] =
      benchmark::Counter(state.iterations() * 3.0 / kLineFramesPerSecond, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AssembleFramesInSmallChunks);

}  // namespace

BENCHMARK_MAIN();
