// bench [SCRIPT | --zombies COUNT]
// Times frames at 1280x720. With no script it shows a crowd of running figures, then Zombie with two sizes of
// horde. A script is playtest commands, with the word "measure" on a line of its own before those that are
// timed. --zombies times only Zombie, with a horde of that many, as when comparing builds. See
// docs/performance.md.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <sys/resource.h>

#include "engine/audio/audio_mixer.h"
#include "engine/camera/backdrop.h"
#include "engine/skeleton/skeleton.h"
#include "horde.h"
#include "meter.h"
#include "platform/memory.h"
#include "playtest/console.h"

namespace nine {
namespace {

constexpr float kStagedSeconds = 17;
constexpr int kHorde = 60;
constexpr int kFigures = 60;
constexpr int kFiguresInARow = 12;
constexpr int kBotSkins = 11;
constexpr float kFigureScale = 0.45f;
constexpr std::chrono::milliseconds kNap(50);
// At 50 ms a nap, this gives the sound device about five seconds to get ready.
constexpr int kMostNaps = 100;
constexpr double kSlowFrame = 3;  // In medians.

using Frames = std::vector<FrameCost>;

void RaiseCrowd() {
  Node& scene = World::Current().Scene();
  Backdrop& ground = scene.AddChild("Ground").Add<Backdrop>();
  ground.sprite = Sprite("ui/kit/gradient");
  ground.fit = Backdrop::Fit::Stretch;

  size_t parts = 0;
  for (int i = 0; i < kFigures; ++i) {
    const int row = i / kFiguresInARow, column = i % kFiguresInARow;
    Skeleton& figure = scene.AddChild("Figure").Add<Skeleton>();
    // Rows go down and columns to the right. Figure 13 is in row 1, column 1, so it stands at
    // (-7.7 + 1.4, 2.6 - 1.8), which is (-6.3, 0.8).
    figure.node->SetPosition(Vec2(-7.7f, 2.6f) + Vec2(1.4f, -1.8f) * Vec2(column, row));
    figure.node->SetScale(kFigureScale);
    figure.SetRig("humanoid");
    // Skins run from char/1 to char/11 and start over, so figure 11 wears char/1 again.
    figure.SetSkins({fmt::format("char/{}", 1 + i % kBotSkins)});
    figure.Play("run1", {.loop = true});
    // A random head start keeps the figures from running in step, so that they show different
    // poses in the same frame.
    figure.Advance(Random().Range(0.f, 1.f));
    parts += figure.Pieces().size();
  }
  fmt::print("{} animated figures of {} parts over a background\n", kFigures, parts / kFigures);
}

// Called after the timed frames, so that a run with errors or absent assets ends in an exception
// instead of a report.
void ExpectSound(const playtest::Driver& driver) {
  if (!driver.Errors().empty() || !driver.Missing().empty())
    throw std::runtime_error("the run logged an error or missed an asset");
}

// The meter is made after staging, which keeps the setup out of the times. The driver is declared
// first because the meter holds a reference to it and must go before it. The frames are copied out
// as the function returns.
Frames MeasureStaged(const std::string& scene, const std::function<void(playtest::Driver&)>& stage) {
  playtest::Driver driver({.scene = scene, .offline = true});
  stage(driver);
  const Meter meter(driver);
  driver.Step(kStagedSeconds);
  ExpectSound(driver);
  return meter.Frames();
}

void StartSound() {
  std::unique_ptr<platform::SoundDevice> device = platform::OpenSoundDevice();
  for (int naps = 0; !device->IsReady(); ++naps) {
    if (naps == kMostNaps) throw std::runtime_error("no sound device; SDL_AUDIODRIVER=dummy will do");
    std::this_thread::sleep_for(kNap);
  }
  Audio().SetDevice(std::move(device));
}

// With saves that go to the disk and sounds that go to the device, as a player's do.
Frames MeasureScript(const std::string& file) {
  std::ifstream script(file);
  if (!script) throw std::runtime_error("cannot read " + file);
  const platform::TemporaryFolder dataFolder;
  playtest::Driver driver({.dataFolder = dataFolder.Path()});
  playtest::Console console(driver);
  // Empty until the script says "measure", so the commands before that run untimed. A second
  // "measure" replaces the meter, and the frames of the first are dropped.
  std::optional<Meter> meter;
  for (std::string line; std::getline(script, line);) {
    if (line == "measure") {
      meter.emplace(driver);
      StartSound();
      continue;
    }
    const std::optional<std::string> answer = console.Run(line);
    if (!console.AllSucceeded()) throw std::runtime_error(fmt::format("{}: {}", line, *answer));
  }
  // Refuses a script that never says "measure" or steps no frame after it. Report relies on this,
  // since Quantile cannot take an empty list.
  if (!meter || meter->Frames().empty()) throw std::runtime_error(file + " measures nothing");
  ExpectSound(driver);
  return meter->Frames();
}

// Takes its own copy of the frames, because it sorts them by the chosen field. The rank is rounded
// up, so the answer is a value that really occurred: of 10 frames, a share of 0.5 gives index 4,
// the fifth smallest, and a share of 1 gives the largest. It needs at least one frame and a share
// above 0.
template <class Value>
double Quantile(Frames frames, Value FrameCost::* value, double share) {
  std::ranges::sort(frames, {}, value);
  return frames[size_t(std::ceil(share * double(frames.size()))) - 1].*value;
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux counts ru_maxrss in kilobytes.
  return usage.ru_maxrss / 1024;
}

// One line a frame, for a closer look: BENCH_FRAMES=FILE.
void WriteFrames(const Frames& frames, const std::string& file) {
  std::ofstream out(file);
  out << "frame\tstart\town\tcpu\twhole\traw\tfaults\twaits\tpreempted\tsteal\tbatches\toverdraw\tsounds\n";
  for (size_t i = 0; i < frames.size(); ++i) {
    const FrameCost& f = frames[i];
    out << fmt::format("{}\t{:.6f}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{}\t{}\t{}\t{:.0f}\t{}\t{:.2f}\t{}\n", i,
                       f.start, f.own, f.ownCpu, f.whole, f.raw, f.faults, f.waits, f.preempted, f.steal,
                       f.batches, f.overdraw, f.sounds);
  }
}

void Report(const Frames& frames) {
  const auto median = [&](auto value) { return Quantile(frames, value, 0.5); };
  const auto most = [&](auto value) { return Quantile(frames, value, 1); };
  // Relative to the median of the same field: 1.5 means that all but about one frame in a thousand
  // stayed within one and a half times the usual.
  const auto tail = [&](auto value) { return Quantile(frames, value, 0.999) / median(value); };
  const double own = median(&FrameCost::own), whole = median(&FrameCost::whole),
               raw = median(&FrameCost::raw);

  fmt::print("frames    {}\n", frames.size());
  fmt::print("raw       {:.2f} ms\n", raw);
  fmt::print("whole     {:.2f} ms, {:.3f} of raw\n", whole, whole / raw);
  fmt::print("own work  {:.2f} ms, {:.3f} of raw; at worst {:.1f} ms, and {:.1f} ms on a core\n", own,
             own / raw, most(&FrameCost::own), most(&FrameCost::ownCpu));
  fmt::print("99.9%     within {:.2f} medians; by the quicker drawing {:.2f}; raw alone {:.2f}\n",
             tail(&FrameCost::whole), tail(&FrameCost::calm), tail(&FrameCost::raw));
  fmt::print("batches   {} at most\n", most(&FrameCost::batches));
  fmt::print("overdraw  {:.1f} windows; at most {:.1f}\n", median(&FrameCost::overdraw),
             most(&FrameCost::overdraw));
  fmt::print("memory    {} MB at most\n", PeakMegabytes());
  long faults = 0;
  double steal = 0;
  for (const FrameCost& frame : frames) faults += frame.faults, steal += frame.steal;
  fmt::print("faults    {:.1f} a frame in own work; at most {}\n", double(faults) / double(frames.size()),
             most(&FrameCost::faults));
  fmt::print("stolen    {:.0f} ms of the machine's cores by its host, over all frames\n", steal);
  for (size_t i = 0; i < frames.size(); ++i) {
    const FrameCost& frame = frames[i];
    // A frame is passed over only if both its times are ordinary. With medians of 4 ms for `whole`
    // and 1 ms for `own`, it is listed once `calm` exceeds 12 ms or `own` exceeds 3 ms.
    if (frame.calm <= kSlowFrame * whole && frame.own <= kSlowFrame * own) continue;
    fmt::print(
        "slow      frame {}: {:.1f} ms, {:.1f} of it own work ({:.1f} on a core, {} faults, {} waits, {} "
        "preempted), {:.1f} windows, {:.0f} ms stolen{}{}\n",
        i, frame.calm, frame.own, frame.ownCpu, frame.faults, frame.waits, frame.preempted, frame.overdraw,
        frame.steal, frame.sounds.empty() ? "" : "; sounds ", frame.sounds);
  }
  // Without the variable getenv gives null, and no file is written.
  if (const char* file = std::getenv("BENCH_FRAMES")) WriteFrames(frames, file);
}

// Gives the median of the game's own work.
double BenchHorde(int zombies) {
  const Frames frames = MeasureStaged("Empty", [zombies](auto& driver) { RaiseHorde(driver, zombies); });
  Report(frames);
  return Quantile(frames, &FrameCost::own, 0.5);
}

void BenchCrowds() {
  Report(MeasureStaged("", [](auto&) { RaiseCrowd(); }));
  const double horde = BenchHorde(kHorde);
  // The smaller horde is measured first and kept as the divisor. A result near 4 means that the
  // work grows in step with the zombies, and one near 16 that it grows with their square. The
  // second report is printed before this line, as its result is an argument here.
  fmt::print("\nFour times the zombies take {:.2f} times the own work\n", BenchHorde(4 * kHorde) / horde);
}

}  // namespace
}  // namespace nine

int main(int argc, char** argv) {
  nine::platform::HandBackLargeBlocks();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const bool horde = args.size() == 2 && args[0] == "--zombies";
  int zombies = 0;
  if (horde) std::from_chars(args[1].data(), args[1].data() + args[1].size(), zombies);
  // from_chars leaves `zombies` at 0 when the text does not begin with a number or the number
  // overflows, so the check for 0 or less covers those too. Without a valid --zombies pair, at
  // most one argument is taken, and one that starts with a dash counts as a mistaken option, not
  // as a file.
  if ((horde && zombies <= 0) || (!horde && (args.size() > 1 || (args.size() == 1 && args[0][0] == '-')))) {
    fmt::print(stderr, "usage: bench [FILE_OF_PLAYTEST_COMMANDS | --zombies COUNT]\n");
    return 2;
  }
  try {
    if (horde) {
      nine::BenchHorde(zombies);
    } else {
      args.size() == 1 ? nine::Report(nine::MeasureScript(argv[1])) : nine::BenchCrowds();
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    nine::LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
