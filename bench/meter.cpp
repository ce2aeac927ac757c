/*
 * Times the driver's frames by listening for their beginning and end. BeginFrame starts the clock,
 * the driver steps the game, and FinishFrame collects the triangles and draws them twice. Each Lap
 * closes one interval and opens the next, so moving work across a Lap changes which time it counts
 * towards.
 */
#include "meter.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <utility>

#include <sys/resource.h>
#include <unistd.h>

namespace nine {
namespace {

// The host's share of every core since the machine started, from /proc/stat, in milliseconds.
double StolenMilliseconds() {
  std::ifstream stat("/proc/stat");
  std::string cpu;
  long long user, nice, system, idle, iowait, irq, softirq, steal;
  if (!(stat >> cpu >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal)) return 0;
  // The kernel counts in clock ticks: at 100 a second, 50 ticks are 500 ms.
  return double(steal) * 1000 / double(sysconf(_SC_CLK_TCK));
}

}  // namespace

Meter::Meter(playtest::Driver& driver) : driver(driver) {
  // As at a change of scene: the first frame loads all that is on screen, behind the curtain.
  graphics.StartAfresh();
  graphics.Record();
  DrawAndWait();
  soundsBefore = driver.Sounds().size();
  stealBefore = StolenMilliseconds();
  // Connected last, so the warm-up drawing above is not among the frames.
  driver.frameBegan.Connect(this, &Meter::BeginFrame);
  driver.frameEnded.Connect(this, &Meter::FinishFrame);
}

Meter::Sample Meter::Take() {
  Sample sample;
  timespec cpu{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  sample.cpu = double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6;
  rusage self{}, thread{};
  getrusage(RUSAGE_SELF, &self);
  getrusage(RUSAGE_THREAD, &thread);
  sample.faults = self.ru_minflt + self.ru_majflt;
  sample.waits = thread.ru_nvcsw;
  sample.preempted = thread.ru_nivcsw;
  return sample;
}

void Meter::BeginFrame() {
  // The counters are read before the clock starts, which keeps the reading itself out of `own`.
  began = Take();
  Lap();
}

void Meter::FinishFrame() {
  FrameCost frame;
  // Read before Lap moves lapStart on.
  frame.start = std::chrono::duration<double>(lapStart.time_since_epoch()).count();
  graphics.Record();
  frame.own = Lap();
  const Sample ended = Take();
  frame.ownCpu = ended.cpu - began.cpu;
  frame.faults = ended.faults - began.faults;
  frame.waits = ended.waits - began.waits;
  frame.preempted = ended.preempted - began.preempted;
  frame.batches = DrawAndWait();
  frame.whole = frame.own + Lap();
  DrawAndWait();
  frame.raw = Lap();
  // With 2 ms of own work and drawings of 7 and 3 ms, `whole` is 9 and `calm` is 5.
  frame.calm = std::min(frame.whole, frame.own + frame.raw);
  frame.overdraw = graphics.Overdraw();
  const double steal = StolenMilliseconds();
  frame.steal = steal - std::exchange(stealBefore, steal);
  const std::vector<std::string>& sounds = driver.Sounds();
  for (size_t i = std::exchange(soundsBefore, sounds.size()); i < sounds.size(); ++i)
    frame.sounds += (frame.sounds.empty() ? "" : " ") + sounds[i];
  frames.push_back(std::move(frame));
}

int Meter::DrawAndWait() {
  const int batches = graphics.Submit();
  gpu.Finish();
  graphics.Present();
  return batches;
}

double Meter::Lap() {
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<double, std::milli>(now - std::exchange(lapStart, now)).count();
}

}  // namespace nine
