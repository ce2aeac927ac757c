/*
 * Carries out one line of text at a time and answers in JSON. Console::Run splits the line into
 * words, CarryOut looks up the first one in kCommands, and the handler found there takes its
 * arguments from the remaining words in order, acts on the Driver and may add fields to the
 * answer. An exception on the way becomes the answer instead. Between lines the Console keeps only
 * how much `state` has told and whether anything has failed.
 */
#include "playtest/console.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/names.h"
#include "engine/time/clock.h"
#include "engine/ui/survey.h"
#include "playtest/adverts.h"
#include "playtest/monkey.h"
#include "playtest/pilot.h"
#include "playtest/record.h"
#include "playtest/shortcuts.h"
#include "playtest/sight.h"
#include "playtest/words.h"

namespace nine::playtest {
namespace {

using Json = nlohmann::ordered_json;

// One command being carried out.
struct Call {
  Driver& driver;
  // Belongs to the Console, so that what `state` has told is remembered from one line to the next.
  Told& told;
  Words words;
  Json answer = {{"ok", true}};

  // Optional, and recognised by words being left over, so it must be read after all the other
  // arguments.
  int Finger() { return words.Empty() ? kMousePointer : words.Count("a finger's number"); }
};

void Step(Call& call) { call.driver.Step(call.words.Seconds()); }

void Down(Call& call) {
  // Read in a statement of its own, because C++ does not fix the order in which the arguments of a
  // call are evaluated. The other handlers that take several words do the same.
  const Vec2 position = call.words.Point();
  call.driver.Down(position, call.Finger());
}

void Move(Call& call) {
  const Vec2 position = call.words.Point();
  call.driver.Move(position, call.Finger());
}

void Up(Call& call) { call.driver.Up(call.Finger()); }

void PressKey(Call& call) {
  const std::string name = call.words.Word("a key");
  const std::optional<Key> key = KeyNamed(name);
  if (!key) throw Failure("there is no key \"{}\"", name);
  // With no time given the key is still held for one frame, the least that Driver::Press allows.
  call.driver.Press(*key, call.words.Empty() ? 0 : call.words.Seconds());
}

void Type(Call& call) { call.driver.Type(call.words.Rest("some text")); }

void Tap(Call& call) { call.driver.Tap(call.words.Rest("the name of a widget")); }

void Hub(Call& call) { call.driver.Hub(); }

void Enter(Call& call) { call.driver.Enter(call.words.Count("the number of a mode")); }

void LetMonkeyLoose(Call& call) { Monkey(call.driver, call.words.Count("a number of actions")); }

void Until(Call& call) {
  const std::string screen = call.words.Word("a screen");
  call.driver.Until(screen, call.words.Seconds());
}

void LetPilotPlay(Call& call) {
  const Outcome goal = call.words.Either("win", "lose") ? Outcome::Win : Outcome::Lose;
  Autoplay(call.driver, goal, call.words.Seconds());
}

void Attempt(Call& call) {
  // A lost attempt is a result and not an error: `ok` stays true and only `won` is false.
  call.answer["won"] = Fly(call.driver, {.seconds = call.words.Seconds()}) == Outcome::Win;
}

void Advert(Call& call) {
  call.words.Either("watch", "skip") ? WatchAdvert(call.driver) : SkipAdvert(call.driver);
}

void Focus(Call& call) { call.driver.Focus(call.words.Either("on", "off")); }

void Resize(Call& call) {
  const std::optional<Size> size = ParseSize(call.words.Word("a size"));
  if (!size) throw Failure("expected a size such as 1280x720");
  call.driver.Resize(*size);
}

void Set(Call& call) {
  const std::string key = call.words.Word("a field");
  // The value is the rest of the line, so its JSON may contain spaces.
  SetRecordField(key, call.words.Rest("a JSON value"));
}

template <class Enum>
Enum Named(Call& call, std::string_view what) {
  // `what` serves both as the prompt for a missing word and as the end of the error, as in "x" is
  // not a mode.
  const std::string name = call.words.Word(what);
  if (const auto value = EnumNamed<Enum>(name)) return *value;
  throw Failure("\"{}\" is not {}", name, what);
}

void Load(Call& call) { LoadMode(call.driver, Named<ModeGameType>(call, "a mode")); }

void Item(Call& call) { WinItem(call.driver, Named<ItemGameType>(call, "an item")); }

void Shot(Call& call) { call.driver.Shot(call.words.Rest("a file")); }

void Film(Call& call) {
  const std::string file = call.words.Word("a file");
  const int frames = call.words.Count("a number of frames");
  call.driver.Film(file, frames, call.words.Seconds());
}

void Tree(Call& call) { call.answer["tree"] = Outline(call.words.Empty() ? "" : call.words.Rest("a node")); }

// Returns what was added since the last call and moves `told` to the end. With 3 told of 5 it
// returns the last two and stores 5. The list must never shrink, or the start would lie beyond its
// end.
std::vector<std::string> News(const std::vector<std::string>& all, size_t& told) {
  return {all.begin() + std::ptrdiff_t(std::exchange(told, all.size())), all.end()};
}

// Whole pixels, measured where a tap would land.
Json Buttons() {
  Json buttons = Json::array();
  for (const auto& [control, pixel] : TapTargets()) {
    buttons.push_back(
        {{"name", control->node->name}, {"x", std::lround(pixel.x)}, {"y", std::lround(pixel.y)}});
  }
  return buttons;
}

void State(Call& call) {
  Json& state = call.answer;
  state["scene"] = World::Current().SceneName();
  // Rounded to milliseconds: 1.23456 becomes 1.235.
  state["time"] = std::round(Time().RealNow() * 1000) / 1000;
  state["screens"] = OpenScreens();
  state["texts"] = VisibleTexts();
  state["buttons"] = Buttons();
  // Parsed again so that the record nests as JSON instead of as one quoted string.
  state["record"] = Json::parse(RecordText());
  state["sounds"] = News(call.driver.Sounds(), call.told.sounds);
  state["events"] = News(call.driver.Events(), call.told.events);
  // Unlike the sounds and events above, errors and missing assets are listed in full each time.
  state["errors"] = call.driver.Errors();
  state["missing"] = call.driver.Missing();
  state["nodes"] = World::Current().NodeCount();
  state["drawCalls"] = call.driver.DrawCalls();
}

struct Command {
  std::string_view name;
  void (*run)(Call&);
  // An upper limit only; a handler finds out by itself when a word is missing.
  int mostWords;  // After its name.
};

// For commands whose last argument is the rest of the line, spaces included.
constexpr int kWholeLine = std::numeric_limits<int>::max();

constexpr Command kCommands[] = {
    {"step", Step, 1},
    {"down", Down, 3},
    {"move", Move, 3},
    {"up", Up, 1},
    {"key", PressKey, 2},
    {"type", Type, kWholeLine},
    {"focus", Focus, 1},
    {"resize", Resize, 1},
    {"tap", Tap, kWholeLine},
    {"monkey", LetMonkeyLoose, 1},
    {"advert", Advert, 1},
    {"until", Until, 2},
    {"autoplay", LetPilotPlay, 2},
    {"attempt", Attempt, 1},
    {"set", Set, kWholeLine},
    {"load", Load, 1},
    {"item", Item, 1},
    {"shot", Shot, kWholeLine},
    {"film", Film, 3},
    {"tree", Tree, kWholeLine},
    {"state", State, 0},
    {"hub", Hub, 0},
    {"enter", Enter, 1},
};

void CarryOut(Call& call) {
  const std::string name = call.words.Word("a command");
  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw Failure("there is no command \"{}\"", name);
  // Comes after the name has been taken, so only arguments count, and before the handler, so that
  // a surplus word stops the command before it touches the game.
  call.words.ExpectAtMost(command->mostWords);
  command->run(call);
}

}  // namespace

std::optional<std::string> Console::Run(std::string_view line) {
  Call call{driver, told, Words(line)};
  // The # must be the very first character. Such lines leave `allSucceeded` alone.
  if (call.words.Empty() || line.starts_with('#')) return std::nullopt;
  try {
    CarryOut(call);
  } catch (const std::exception& error) {
    // Replaces the whole answer, dropping fields that the handler had already filled in.
    call.answer = {{"ok", false}, {"error", error.what()}};
    // Never set back, so one failed line marks the whole session.
    allSucceeded = false;
  }
  // An indent of -1 keeps the answer on one line. Text that is not valid UTF-8 gets replacement
  // characters, where the default would throw, and this call is outside the try.
  return call.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace nine::playtest
