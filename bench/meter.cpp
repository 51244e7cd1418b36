/*
 * Measures the processor time and the instructions between Begin and End, less what Leave objects
 * spent in between. Instructions come from callgrind when running under it, otherwise from the
 * processor's counter if there is one. The left-out amounts are running totals for the whole file,
 * so Begin notes where they stand and End subtracts only what was added since.
 */
#include "meter.h"

#include <fmt/format.h>
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_START_INSTRUMENTATION
#endif

#include "engine/render/sprite.h"

namespace {

double left_ms = 0;  // by every `Leave` so far
double left_instructions = 0;
int dumps = 0;  // of the profile, under callgrind

// The processor's count of this thread's instructions, outside the kernel; -1 where it has none.
int CounterFile() {
  static const int file = [] {
    perf_event_attr attributes;
    std::memset(&attributes, 0, sizeof(attributes));
    attributes.type = PERF_TYPE_HARDWARE;
    attributes.size = sizeof(attributes);
    attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
    attributes.exclude_kernel = 1;
    attributes.exclude_hv = 1;
    // Opened once, for the thread that asks first, on whichever processor it runs.
    return static_cast<int>(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
  }();
  return file;
}

double CountedSoFar() {
  long long count = 0;
  if (CounterFile() < 0 || read(CounterFile(), &count, sizeof(count)) != sizeof(count)) return 0;
  return static_cast<double>(count);
}

// The instructions of the dump just made.
double ReadDump(int number) {
  std::ifstream file(fmt::format("callgrind.out.{}.{}", getpid(), number));
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("summary: ")) return std::stod(line.substr(9));
  }
  return -1;
}

}  // namespace

bool Meter::UnderCallgrind() { return RUNNING_ON_VALGRIND != 0; }

void Meter::Instrument() {
  if (UnderCallgrind()) CALLGRIND_START_INSTRUMENTATION;
}

double Meter::ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  // A waiting thread uses no processor time, so `msWaited` is added on top.
  return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e6 + Sprite::Rasters().msWaited;
}

double Meter::LeftMs() { return left_ms; }

bool Meter::Counts() { return UnderCallgrind() || CounterFile() >= 0; }

void Meter::Begin() {
  leftMs = left_ms;
  leftInstructions = left_instructions;
  if (UnderCallgrind()) CALLGRIND_ZERO_STATS;
  instructions = CountedSoFar();
  // The clock is read last here and first in End, which keeps the meter's own work out of the
  // span.
  ms = ThreadMs();
}

Meter::Reading Meter::End(std::string_view what) {
  Reading reading;
  reading.ms = ThreadMs() - ms - (left_ms - leftMs);
  if (UnderCallgrind()) {
    CALLGRIND_DUMP_STATS_AT(std::string(what).c_str());
    // Must keep step with callgrind's own numbering of its files: one dump for each End, the first
    // being 1.
    reading.instructions = ReadDump(++dumps);
  } else if (CounterFile() >= 0) {
    reading.instructions = CountedSoFar() - instructions - (left_instructions - leftInstructions);
  }
  return reading;
}

// Not to be nested: the inner span would be subtracted twice, and the second toggle would turn
// collecting back on.
Meter::Leave::Leave() : ms(ThreadMs()), instructions(CountedSoFar()) {
  if (UnderCallgrind()) CALLGRIND_TOGGLE_COLLECT;
}

Meter::Leave::~Leave() {
  if (UnderCallgrind()) CALLGRIND_TOGGLE_COLLECT;
  left_instructions += CountedSoFar() - instructions;
  left_ms += ThreadMs() - ms;
}
