// The game's own frame loop in a real window, worked from outside by xdotool.
#include "platform/window.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "app/frame_loop.h"
#include "app/game.h"
#include "engine/camera/view.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "engine/time/wait.h"
#include "engine/ui/button.h"
#include "engine/ui/survey.h"
#include "engine/ui/text_field.h"
#include "platform/gpu.h"
#include "platform/log.h"

namespace nine {
namespace {

// Goes into a shell command without quotes, so it may hold no spaces.
constexpr char kTitle[] = "WindowUnderTest";
constexpr float kPatience = 60;

void Xdotool(const std::string& actions) {
  // The search waits until the window is visible, and %1 in the actions then stands for the window
  // it found.
  const std::string command =
      fmt::format("xdotool search --sync --onlyvisible --name {} {}", kTitle, actions);
  // Blocks the frame loop, which runs this very code, until xdotool is done. The window's events
  // are handled in later frames, so Visit has to wait for their effect each time.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

void Click(Control& control) {
  const Size pixel(TapPixel(control).value());
  Xdotool(fmt::format("mousemove --window %1 {} {} click 1", pixel.x, pixel.y));
}

class DrawCounter final : public Overlay {
 public:
  void Draw(Painter&) override { ++frames; }
  int frames = 0;
};

class Visitor final : public Component {
 public:
  explicit Visitor(Game& game, platform::Window& window) : game(game), window(window) {}

  int clicks = 0;
  std::string typed;
  // Starts at -1 because 0 is the result hoped for: a visit that breaks off early must not pass.
  int framesWhileMinimised = -1;
  double gameSecondsWhileMinimised = -1;

 private:
  void OnStart() override {
    // If some wait in Visit never ends, this stops the loop, and the expectations fail instead of
    // the test hanging.
    After(kPatience, [this] { game.Feed(QuitEvent{}); });
    Visit();
  }

  Routine Visit() {
    Xdotool("windowsize %1 1000 800 windowfocus %1");
    co_await Until([] { return WindowSize() == Vec2(1000, 800); });
    co_await Seconds(0.1f);

    const Ref<Button> button = node->Find("playBtn")->Get<Button>();
    button->OnClick(this, [this] { ++clicks; });
    Click(*button);
    co_await Until([this] { return clicks > 0; });

    const Ref<TextField> field = node->Find("field")->Get<TextField>();
    field->edited.Connect(this, [this](const std::string& text) { typed = text; });
    Click(*field);
    // Window 0 is xdotool's name for the one with the focus. The x is typed and taken back, which
    // leaves "Zip".
    Xdotool("key --window 0 Z i p x BackSpace Return");
    co_await Until([this] { return !typed.empty(); });

    Xdotool("windowunmap %1");  // What a window manager does to minimise it.
    co_await Until([this] { return window.Minimised(); });
    // Added only once the window is minimised, so that it counts no earlier frame.
    const Ref<DrawCounter> counter = &node->Add<DrawCounter>();
    const double gameTimeThen = Time().Now();
    // Game time should stand still here, so the wait has to go by the real clock.
    co_await RealSeconds(0.3f);
    framesWhileMinimised = counter->frames;
    gameSecondsWhileMinimised = Time().Now() - gameTimeThen;
    game.Feed(QuitEvent{});
  }

  Game& game;
  platform::Window& window;
};

TEST(RealWindow, AnswersClicksAndTypingAfterBeingResizedAndRestsAndWaitsWhileMinimised) {
  platform::Window window({.title = kTitle, .size = {800, 450}});
  Game game({.windowSize = window.PixelSize(), .assetFolders = {platform::ProgramFolder() + "/test-assets"}});
  ASSERT_TRUE(game.Open("Gallery"));
  const Ref<Visitor> visitor = &World::Current().Scene().Add<Visitor>(game, window);

  platform::Gpu gpu(window);
  // Returns after the QuitEvent that the visitor feeds. The game still lives then, so the visitor
  // can be read below.
  RunFrames(game, window, gpu);
  EXPECT_EQ(visitor->clicks, 1);
  EXPECT_EQ(visitor->typed, "Zip");
  EXPECT_EQ(visitor->framesWhileMinimised, 0);
  EXPECT_EQ(visitor->gameSecondsWhileMinimised, 0);
}

}  // namespace
}  // namespace nine
