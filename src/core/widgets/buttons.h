// Small behaviours for buttons and toggles.
#pragma once

#include "engine/ui/toggle.h"

namespace nine {

// The coin and diamond counters, which offer more when they are tapped.
class CurrencyMgr final : public Component {
 public:
  void Describe(Fields& fields) override;
  void MoneyClick();
  void DiamondClick();

 private:
  void OnCreate() override;

  Ref<Button> moneyBtn;
  Ref<Button> diamondBtn;
};

// Makes the toggle on its node show the stored sound setting. The click itself is every Button's own.
class ButtonSound final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  bool isMusic = false;    // Otherwise the effects.
  bool isAll = false;      // On only if both are.
  bool isVibrate = false;  // Left to the settings screen.
};

// The back key clicks the button on its node, even one that is covered or disabled. A button's own "key"
// field is the gentler way.
class AndroidBackButton final : public Component {
  void OnUpdate() override;
};

// Breathes for as long as it is enabled.
class AnimButton final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { breath.Kill(); }

  Vec2 start{0.95f, 0.95f};
  Vec2 end{1, 1};
  float time = 0.4f;
  Tween breath;
};

// Answers the press itself, without waiting for the release.
class PressHandler final : public Control {
 public:
  Signal<> pressed;

 private:
  void OnPress(const Touch&) override { pressed.Emit(); }
};

}  // namespace nine
