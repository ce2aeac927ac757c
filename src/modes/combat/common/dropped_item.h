// What the fallen leave on the ground.
#pragma once

#include "core/effects/depth_sorting.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"

namespace nine {

class DroppedItem : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetOrderLayer(int order) { sorter->SetOrderLayer(order); }
  // Hops to somewhere near that point, or as far as the first wall.
  void EffectMoveItem(Vec2 from);
  // Two may reach it in the same step; only the first finds it still there.
  bool IsOnGround() const { return myCollider->IsRunning(); }

 protected:
  Ref<Collider> myCollider;

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<DepthSorter> sorter;
  Tween hop;
};

// "CoinIngame", tagged "Coin".
class CoinIngameController final : public DroppedItem {
 public:
  void Describe(Fields& fields) override;

  // Takes one from the pool and sends it hopping.
  static void Drop(Vec2 position, int order);

  int CoinValue() const { return coinValue; }
  // Shows its worth, moved down clear of the worth of others that were picked up just before.
  void ActiveDisplayValueText();
  // It rises, and returns to the pool.
  Routine Collect();

 private:
  void OnEnable() override;

  Ref<Node> shadowFakeObj;
  Ref<WorldText> valueText;
  int coinValue = 0;
};

}  // namespace nine
