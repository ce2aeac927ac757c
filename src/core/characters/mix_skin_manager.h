// Skins and moves for a skeleton that has no CharacterAnimationController: a shield, a prop, a figure in a
// menu.
#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/skeleton.h"

namespace nine {

struct MixSkinManager {
  static void SetSkinSkeleton(Skeleton& ske, std::string nameSkin) { ske.SetSkins({std::move(nameSkin)}); }
  static void SetSkinMixSkeleton(Skeleton& ske, std::vector<std::string> nameSkins) {
    ske.SetSkins(std::move(nameSkins));
  }

  // `asset` names a rig. Whatever was playing stops.
  static void SetSkeletonDataAsset(Skeleton& ske, std::string_view asset, std::string skinName) {
    ske.SetRig(asset);
    SetSkinSkeleton(ske, std::move(skinName));
  }

  // Always from the start, on track 0.
  static TrackEntry SetAnimation(Skeleton& ske, std::string_view name, bool loop, float timeScale = 1,
                                 Callback<> callBack = {}) {
    return ske.Play(name, {loop, timeScale}).OnComplete(std::move(callBack));
  }
  static void SetTimeScaleCurrentAnim(Skeleton& ske, float value) { ske.Current().SetTimeScale(value); }

  // A skeleton on a canvas is like any other.
  static constexpr auto& SetSkinSkeletonGraphic = SetSkinSkeleton;
  static constexpr auto& SetSkeletonGraphicAnimation = SetAnimation;
};

struct SkeletonManager {
  static constexpr auto& SetSkinSkeleton = MixSkinManager::SetSkinSkeleton;
};

}  // namespace nine
