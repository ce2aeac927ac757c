// bench [SCRIPT]
// Times frames at 1280x720 through the engine, each beside the very same triangles handed straight to the
// GPU. With no script it shows a crowd of running figures; a script of playtest commands leads to any other
// moment.
#include <algorithm>
#include <chrono>
#include <fstream>

#include <SDL.h>

#include "engine/camera/backdrop.h"
#include "engine/render/graphics.h"
#include "engine/skeleton/skeleton.h"
#include "platform/window.h"
#include "playtest/console.h"

namespace nine {
namespace {

constexpr int kFrames = 1000;
constexpr int kFigures = 60;
constexpr int kFiguresInARow = 12;
constexpr int kBotSkins = 11;
constexpr float kFigureScale = 0.45f;

void RaiseCrowd() {
  Node& scene = World::Current().Scene();
  Backdrop& ground = scene.AddChild("Ground").Add<Backdrop>();
  ground.sprite = Sprite("ui/kit/gradient");
  ground.fit = Backdrop::Fit::Stretch;

  size_t parts = 0;
  for (int i = 0; i < kFigures; ++i) {
    const int row = i / kFiguresInARow, column = i % kFiguresInARow;
    Skeleton& figure = scene.AddChild("Figure").Add<Skeleton>();
    figure.node->SetPosition(Vec2(-7.7f, 2.6f) + Vec2(1.4f, -1.8f) * Vec2(column, row));
    figure.node->SetScale(kFigureScale);
    figure.SetRig("humanoid");
    figure.SetSkins({fmt::format("char/{}", 1 + i % kBotSkins)});
    figure.Play("run1", {.loop = true});
    figure.Advance(Random().Range(0.f, 1.f));
    parts += figure.Pieces().size();
  }
  fmt::print("{} animated figures of {} parts over a background\n", kFigures, parts / kFigures);
}

void RunScript(playtest::Driver& driver, const std::string& file) {
  std::ifstream script(file);
  if (!script) throw std::runtime_error("cannot read " + file);
  playtest::Console console(driver);
  for (std::string line; std::getline(script, line);) {
    const std::optional<std::string> answer = console.Run(line);
    if (!console.AllSucceeded()) throw std::runtime_error(fmt::format("{}: {}", line, *answer));
  }
}

class Timings {
 public:
  void Add(double milliseconds) {
    sorted.insert(std::ranges::upper_bound(sorted, milliseconds), milliseconds);
  }
  double Quantile(double share) const { return sorted[size_t(share * double(sorted.size() - 1))]; }
  double Median() const { return Quantile(0.5); }

 private:
  std::vector<double> sorted;
};

double MillisecondsFor(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Measure(playtest::Driver& driver) {
  platform::Window window({.offscreen = true});
  Graphics graphics(window);
  int batches = 0;
  const auto drawAndWait = [&] {
    batches = std::max(batches, graphics.Submit());
    // With no display to wait for, only reading a pixel back makes sure that the drawing is done.
    constexpr SDL_Rect kCorner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(SDL_GetRenderer(window.Native()), &kCorner, SDL_PIXELFORMAT_RGBA32, &pixel,
                         sizeof pixel);
    graphics.Present();
  };
  // The first frame loads all that is on screen, as it would behind a scene's fade.
  fmt::print("first frame        {:7.3f} ms  of own work\n", MillisecondsFor([&] { graphics.Record(); }));
  drawAndWait();

  Timings own, whole, raw;
  for (int frame = 0; frame < kFrames; ++frame) {
    const double work = MillisecondsFor([&] {
      driver.Frame();
      graphics.Record();
    });
    own.Add(work);
    whole.Add(work + MillisecondsFor(drawAndWait));
    raw.Add(MillisecondsFor(drawAndWait));
  }

  fmt::print("through the engine {:7.3f} ms\n", whole.Median());
  fmt::print("raw                {:7.3f} ms  in {} call(s) of SDL_RenderGeometry\n", raw.Median(), batches);
  fmt::print("ratio              {:7.3f}\n", whole.Median() / raw.Median());
  fmt::print("own work           {:7.3f} ms  {:.3f} of raw; at worst {:.3f} ms\n", own.Median(),
             own.Median() / raw.Median(), own.Quantile(1));
  fmt::print("99.9% of frames in {:7.3f} ms  {:.2f} medians (raw: {:.2f})\n", whole.Quantile(0.999),
             whole.Quantile(0.999) / whole.Median(), raw.Quantile(0.999) / raw.Median());
}

bool Bench(const char* script) {
  playtest::Driver driver(script ? playtest::Setup{.offline = true}
                                 : playtest::Setup{.scene = "", .offline = true});
  script ? RunScript(driver, script) : RaiseCrowd();
  Measure(driver);
  return driver.Errors().empty() && driver.Missing().empty();
}

}  // namespace
}  // namespace nine

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
    fmt::print(stderr, "usage: bench [FILE_OF_PLAYTEST_COMMANDS]\n");
    return 2;
  }
  try {
    return nine::Bench(argv[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    nine::LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
