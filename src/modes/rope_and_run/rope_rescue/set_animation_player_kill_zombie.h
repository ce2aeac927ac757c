// The girl whom a posse crosses to. She waves them on, and when they have won she sees off the rag doll on
// her dock herself.
#pragma once

#include "engine/animator/animator.h"
#include "modes/rope_and_run/rope_rescue/set_animation_player.h"

namespace nine {

class SetAnimationPlayerKillZombie final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetState(HumanState state);
  void SetAnimIdle();
  void SetAminStartSwing() { SetAnimation(Named("Idle"), false); }
  // Takes her set of moves from the first name: "Common_2".
  void SetSkin(std::string_view name1, std::string_view name2);
  const std::string& GetNameSkin() const { return nameSkin; }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  std::string Named(std::string_view move) const { return nameTypeSkin + "_" + std::string(move); }
  void ShowAnim();
  void SetAnimation(const std::string& name, bool loop, float timeScale = 1);
  void Completed_Anim();
  void Kill();
  Routine AllJump();

  Ref<Skeleton> skeletonAnimation;
  Ref<Animator> animator;  // Enabled for the celebration.
  std::string nameTypeSkin = "Common";
  std::string nameSkin;

  HumanState humanState = HumanState::Idle;
  bool checkAnimIdle = false;
};

}  // namespace nine
