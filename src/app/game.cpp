/*
 * Sets up one World and passes events and time to it. The constructor puts the device, window
 * size, calendar, asset folders and component types in place before it instantiates the
 * "persistent" prefab, so that order matters. After that, Feed hands events to the input, and Step
 * begins an input frame before it steps the world.
 */
#include "app/game.h"

#include "core/register.h"
#include "engine/camera/view.h"
#include "engine/data/assets.h"
#include "engine/input/input.h"
#include "engine/register.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/scene/registry.h"
#include "engine/time/clock.h"
#include "framework/register.h"
#include "home/register.h"
#include "modes/combat/battle/register.h"
#include "modes/combat/common/register.h"
#include "modes/combat/zombie/register.h"
#include "modes/playground/common/register.h"
#include "modes/playground/dalgona_candy/register.h"
#include "modes/playground/glass_bridge/register.h"
#include "modes/playground/marbles/register.h"
#include "modes/playground/red_green_light/register.h"
#include "modes/playground/tug_of_war/register.h"
#include "modes/rope_and_run/building/register.h"
#include "modes/rope_and_run/rope_rescue/register.h"
#include "modes/rope_and_run/run/register.h"
#include "modes/rope_and_run/tsunami/register.h"

namespace nine {
namespace {

void RegisterComponents(Registry& registry) {
  // Floor by floor, from the bottom.
  RegisterEngine(registry);
  RegisterFramework(registry);
  RegisterCore(registry);
  RegisterPlayground(registry);
  RegisterRedGreenLight(registry);
  RegisterMarbles(registry);
  RegisterTugOfWar(registry);
  RegisterGlassBridge(registry);
  RegisterDalgonaCandy(registry);
  RegisterCombat(registry);
  RegisterZombie(registry);
  RegisterBattle(registry);
  RegisterRopeRescue(registry);
  RegisterRun(registry);
  RegisterTsunami(registry);
  RegisterBuilding(registry);
  RegisterHome(registry);
}

void InstallCalendar(std::optional<DateTime> start) {
  if (!start) return Time().SetCalendar(platform::LocalDateTime);
  // The start date is captured by value, since the function outlives this call. Fractions of a
  // second are cut off: at 90.7 seconds the date has moved on by 90.
  Time().SetCalendar([start] { return start->PlusSeconds(int64_t(Time().RealNow())); });
}

}  // namespace

Game::Game(const GameSetup& setup) : world(setup.seed) {
  world.Provide<Device>(std::make_unique<Device>(setup.device));
  SetWindowSize(setup.windowSize);
  InstallCalendar(setup.startDate);
  Assets().AddFolder(platform::ProgramFolder() + "/assets");
  for (const std::string& folder : setup.assetFolders) Assets().AddFolder(folder);
  RegisterComponents(PerRun<Registry>());
  // By now the built-in device and the component types are in place, but nothing has been
  // instantiated here.
  if (setup.prepare) setup.prepare(world);
  Instantiate("persistent", &world.Persistent());
}

Game::~Game() { world.Quit(); }

void Game::Feed(const Event& event) {
  // Once set it stays set, whatever events follow.
  wantsToQuit |= std::holds_alternative<QuitEvent>(event);
  if (const auto* resize = std::get_if<ResizeEvent>(&event)) SetWindowSize(resize->pixels);
  Input().Feed(event);
}

void Game::Step(float realSeconds) {
  const bool wasFocused = Input().Focused();
  Input().BeginFrame();
  // Focus is compared across BeginFrame, so the world hears only of a change, and before it steps.
  // The new state is simply the opposite of the old.
  if (Input().Focused() != wasFocused) world.SetFocus(!wasFocused);
  world.Step(realSeconds);
}

}  // namespace nine
