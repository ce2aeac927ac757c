/*
 * Runs each trap as an endless cycle that starts an attack, waits a fixed real time and stops
 * whatever is left of it. Sticking traps switch their collider by the progress of the attack,
 * flaring ones by events from the skeleton.
 */
#include "modes/rope_and_run/run/traps.h"

#include <cctype>

namespace nine {
namespace {

constexpr float kSecondsBeforeIdle = 0.75f;

}  // namespace

void CyclingTrap::Describe(Fields& fields) {
  fields.Required("ske", ske);
  fields.Optional("itemAudio", itemAudio);
  fields.Optional("itemSFXName", itemSFXName);
}

Routine CyclingTrap::Cycle() {
  while (true) {
    // The attack is started but not awaited, so its length does not shift the rhythm.
    const Routine attack = Attack();
    co_await RealSeconds(kTimePerAttack);
    attack.Stop();
  }
}

void CyclingTrap::PlaySFX() {
  if (itemAudio) itemAudio->PlaySFX(itemSFXName);
}

void StickingTrap::Describe(Fields& fields) {
  CyclingTrap::Describe(fields);
  fields.Required("stuckColider", stuckColider);
}

void StickingTrap::OnCreate() {
  ske->eventPassed.Connect(this, [this](const TrackEntry&, std::string_view event) {
    if (event == "shake") PlaySFX();
  });
}

Routine StickingTrap::Attack() {
  // The previous attack may have been stopped with the collider still on.
  stuckColider->SetActive(false);
  co_await ske->Play(move);
  stuckColider->SetActive(true);
  co_await Seconds(stuckSeconds);
  co_await GotoIdle();
  stuckColider->SetActive(false);
}

void FlaringTrap::Describe(Fields& fields) {
  CyclingTrap::Describe(fields);
  fields.Required("attackCollier", attackCollier);
}

void FlaringTrap::OnCreate() {
  ske->eventPassed.Connect(
      this, [this](const TrackEntry&, std::string_view event) { HandleEvent(std::string(event)); });
}

void FlaringTrap::HandleEvent(std::string event) {
  // Event names match in any case, so "Attack_End" works too. The cast is needed because tolower
  // is undefined for negative chars.
  for (char& letter : event) letter = char(std::tolower(static_cast<unsigned char>(letter)));
  if (event == "attack") {
    attackCollier->SetActive(true);
    PlaySFX();
  } else if (event == "attack_end") {
    attackCollier->SetActive(false);
  }
}

Routine FlaringTrap::Attack() {
  attackCollier->SetActive(false);
  co_await ske->Play(move);
  co_await Seconds(kSecondsBeforeIdle);
  // Not awaited, so the attack is over as soon as the idle begins.
  GotoIdle();
}

Routine AnimatedTrap::Attack() {
  co_await ske->Play("Attack");
  ske->Play("Idle", {.loop = true});
}

Routine TrapThangranhcon::Attack() {
  PlaySFX();
  co_await ske->Play("attack");
  co_await Seconds(kSecondsBeforeIdle);
  GotoIdle();
}

}  // namespace nine
