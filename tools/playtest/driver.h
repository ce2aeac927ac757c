// Plays the real game with no window, on a simulated clock, as fast as it will go. It acts as a player does,
// through events. Whatever cannot be done throws a Failure.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "app/options.h"
#include "engine/base/random.h"
#include "engine/base/signal.h"
#include "platform/image.h"
#include "platform/log.h"
#include "playtest/failure.h"

namespace nine::playtest {

inline constexpr float kFrameSeconds = 1.f / 60;
int FramesIn(float seconds);

struct Setup {
  std::string scene = Options().scene;  // Empty: an empty scene, for a test to fill or replace.
  uint64_t seed = 1;
  Size size = Options().size;
  std::string dataFolder;  // Empty: a fresh temporary one.
  std::string deviceId;    // Empty: the data folder's own.
  DateTime date = DateTime::From({.year = 2025, .month = 6, .day = 2, .hour = 12}).value();
  bool offline = false;
  platform::FileSystem* files = nullptr;  // To inject faults.
  std::function<void(World&)> prepare;    // See GameSetup.
};

// Only one can exist at a time. While it does, its World is the current one, so a test may look at anything.
class Driver final : public Object {
 public:
  explicit Driver(const Setup& setup = {});
  ~Driver();

  // --- Time

  void Frame();
  void Step(float seconds);
  // Steps until `done`, for at most `seconds`, and gives whether it came true.
  bool StepUntil(const std::function<bool()>& done, float seconds);
  // Steps until that screen ("Popup/WinPopup") is open, and fails after `seconds`.
  void Until(std::string_view screen, float seconds);

  Signal<> frameBegan;
  Signal<> frameEnded;

  // --- The player. Positions are window pixels; each call runs at least one frame.

  void Down(Vec2 position, int pointer = kMousePointer);
  void Move(Vec2 position, int pointer = kMousePointer);
  void Up(int pointer = kMousePointer);
  void TapAt(Vec2 position);
  // Taps the widget of that name, scrolling it into view first. Fails if it is hidden, disabled or covered.
  void Tap(std::string_view widget);
  // The same, after waiting up to `seconds` for it to come within reach.
  void TapWhenReady(std::string_view widget, float seconds = 10);
  void Drag(Vec2 from, Vec2 to, float seconds);
  void Press(Key key, float seconds = 0);
  void Type(std::string text);
  // Runs no frame, so that several things can happen in the next one.
  void Send(const Event& event);

  // --- The hub

  // Waits for it, and taps away whatever covers it.
  void Hub();
  // Then taps the card of that mode, twice if it is locked, and waits until its scene has faded in.
  void Enter(int mode);
  // Taps the button that dismisses the top popup, if one is within reach.
  void TapWayOut();

  // --- The window manager

  void Focus(bool focused);
  void Resize(Size size);

  // --- Pictures. The first one starts the GPU; until then nothing is drawn or loaded for drawing.

  platform::Image Picture();
  void Shot(const std::string& pngFile);
  // One picture of `frames` frames, `secondsApart` from each other, in rows.
  void Film(const std::string& pngFile, int frames, float secondsApart);
  // The batches that the last picture took.
  int DrawCalls() const { return drawCalls; }

  // --- What has happened since the start

  std::vector<std::string> Errors() const;
  const std::vector<std::string>& Missing() const;
  const std::vector<std::string>& Sounds() const { return sounds; }
  const std::vector<std::string>& Events() const { return events; }  // Of the analytics.
  const std::vector<platform::Haptic>& Haptics() const { return haptics.played; }
  const std::vector<std::string>& OpenedLinks() const { return links.opened; }

  // For monkeys and pilots: seeded like the game's generator but apart from it, so it never shifts the game's
  // luck.
  Generator& Dice() { return dice; }

 private:
  struct Studio;

  struct HapticLog : platform::HapticDevice {
    void Play(platform::Haptic haptic) override { played.push_back(haptic); }
    std::vector<platform::Haptic> played;
  };

  struct LinkLog : platform::LinkOpener {
    bool Launch(const std::string& address) override;
    std::vector<std::string> opened;
  };

  GameSetup GameSetupFor(const Setup& setup);
  void Prepare(World& world, const Setup& setup);
  void Hear(LogLevel level, std::string_view message);

  mutable std::mutex errorsMutex;  // Any thread may log.
  std::vector<std::string> errors;
  LogListener logListener;
  std::vector<std::string> sounds;
  std::vector<std::string> events;
  HapticLog haptics;
  LinkLog links;
  Generator dice;
  std::map<int, Vec2> pointerPositions;
  Game game;
  std::unique_ptr<Studio> studio;
  int drawCalls = 0;
};

}  // namespace nine::playtest
