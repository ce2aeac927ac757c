// The driver's way through the hub, by taps alone.
#include <fmt/format.h>

#include "core/flow/global_ui_info.h"
#include "core/flow/scene_load_manager.h"
#include "core/level/mode_table.h"
#include "engine/ui/survey.h"
#include "framework/ui/canvas_manager.h"
#include "framework/ui/transition_fx.h"
#include "home/mode_select/select_mode_popup.h"
#include "playtest/adverts.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace nine::playtest {
namespace {

constexpr float kPatienceSeconds = 30;
constexpr float kGlanceSeconds = 0.25f;  // Long enough for the hub to open whatever it has in store.

Ref<SelectModePopup> OpenHub() {
  const Ref<BaseUIMenu> screen = CanvasManager::IsSpecificUIShown(GlobalUIInfo::SelectModePopup);
  return screen ? screen->node->Get<SelectModePopup>() : nullptr;
}

bool IsSceneSettled() { return !SceneLoadManager::Instance().IsLoading() && TransitionFX::FadeDone(); }

// One card's button stands for the whole hub: if a tap would reach it, nothing lies over it. The
// test for an open hub has to come first, since OpenHub gives null otherwise and the last test
// dereferences it.
bool IsHubClear() {
  return OpenHub() && IsSceneSettled() && TapPixel(*OpenHub()->CardOf(ModeGameType::Marbles).button);
}

void TapCoverAway(Driver& driver) {
  SkipAdvert(driver);
  const bool showsOtherGame = FindButton("downloadBtn").has_value();
  if (showsOtherGame || (OpenHub() && OpenScreens().back() != GlobalUIInfo::SelectModePopup))
    driver.TapWayOut();
}

}  // namespace

void Driver::TapWayOut() {
  constexpr std::array kWaysOut{"okButton", "nothankButton",  "getstkinBtn",  "claimButton", "closeButton",
                                "closeBtn", "noThanksButton", "resumeButton", "btnGetMore",  "btnGet"};
  // Elsewhere a button of this name asks for a video.
  if (IsOpen(GlobalUIInfo::SpinPopup) && FindButton("getButton")) return Tap("getButton");
  // The first of these within reach is tapped and the rest are left alone, so the order decides
  // when a popup shows several. With none in reach, no tap is made and no frame runs.
  for (const char* name : kWaysOut) {
    if (const std::optional<Vec2> pixel = FindButton(name)) return TapAt(*pixel);
  }
}

// The hub has to be clear at two looks a quarter of a second apart, because a popup may still open
// just after the first. That allows 120 rounds; time spent on tapping covers away is not counted.
void Driver::Hub() {
  for (float waited = 0; waited < kPatienceSeconds; waited += kGlanceSeconds) {
    const bool wasClear = IsHubClear();
    if (!wasClear) TapCoverAway(*this);
    Step(kGlanceSeconds);
    if (wasClear && IsHubClear()) return;
  }
  throw Failure("the hub is not open, or stays covered; open are [{}]", fmt::join(OpenScreens(), ", "));
}

void Driver::Enter(int number) {
  if (number < 0 || number >= kModeCount) throw Failure("there is no mode {}", number);
  const ModeInfo& mode = InfoOf(ModeGameType(number));
  Hub();

  const ItemSelectModeController& card = OpenHub()->CardOf(ModeGameType(number));
  // The lock is read again after this tap, because the tap may not have bought the mode. Only an
  // unlocked card gets the tap that enters.
  if (card.IsLocked()) Tap(card.node->name);
  if (card.IsLocked()) throw Failure("{} stays locked: it costs {} diamonds", mode.title, card.Price());
  Tap(card.node->name);

  // The scene's name alone is not enough: loading and the fade must also be over, or the caller's
  // next taps could come too early.
  const auto hasArrived = [&] {
    return !OpenHub() && World::Current().SceneName() == mode.scene && IsSceneSettled();
  };
  if (!StepUntil(hasArrived, kPatienceSeconds)) throw Failure("{} did not load", mode.scene);
}

}  // namespace nine::playtest
