/*
 * Small components that act through their own callbacks: clicks are connected on creation, the
 * sound toggle is set on enabling, and the back key is polled each frame. They share no state with
 * one another.
 */
#include "core/widgets/buttons.h"

#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "engine/input/input.h"
#include "framework/ui/canvas_manager.h"

namespace nine {

void CurrencyMgr::Describe(Fields& fields) {
  fields.Optional("moneyBtn", moneyBtn);
  fields.Optional("diamondBtn", diamondBtn);
}

// Both counters open the same popup, and the flag tells it which was tapped: true for money, false
// for diamonds.
void CurrencyMgr::MoneyClick() { CanvasManager::Push(GlobalUIInfo::NotEnoughCoinPopup, {true}); }
void CurrencyMgr::DiamondClick() { CanvasManager::Push(GlobalUIInfo::NotEnoughCoinPopup, {false}); }

void CurrencyMgr::OnCreate() {
  if (moneyBtn) moneyBtn->OnClick(this, &CurrencyMgr::MoneyClick);
  if (diamondBtn) diamondBtn->OnClick(this, &CurrencyMgr::DiamondClick);
}

void ButtonSound::Describe(Fields& fields) {
  fields.Optional("isMusic", isMusic);
  fields.Optional("isAll", isAll);
  fields.Optional("isVibrate", isVibrate);
}

void ButtonSound::OnEnable() {
  const Ref<Toggle> toggle = node->Get<Toggle>();
  if (!toggle || isVibrate) return;
  const bool music = GameData::I().Music(), effects = GameData::I().SoundFX();
  // isAll is asked before isMusic. With music on and effects off, an isAll toggle shows off, an
  // isMusic one on, and one with neither flag off.
  toggle->SetOn(isAll ? music && effects : isMusic ? music : effects);
}

void AndroidBackButton::OnUpdate() {
  if (Input().KeyDown(Key::Escape)) node->Get<Button>()->clicked.Emit();
}

void AnimButton::Describe(Fields& fields) {
  fields.Optional("start", start);
  fields.Optional("end", end);
  fields.Optional("time", time);
}

void AnimButton::OnEnable() {
  // Starts from the same size at each enabling, wherever the killed tween had left the node.
  node->SetScale(start);
  breath = node->ScaleTo(end, time).Loop(Tween::Repeat::Yoyo);
}

}  // namespace nine
