// "Bean": a fallen fighter's growth, for whoever gets there first.
#pragma once

#include "framework/pool/content_mgr.h"
#include "modes/combat/common/dropped_item.h"

namespace nine {

class BeanItemBattleController final : public DroppedItem {
 public:
  float SizeInscrease() const { return sizeInscrease; }

  // It comes in three sizes.
  void SetSizeInscrease(float value) {
    sizeInscrease = value;
    node->SetScale(value <= 0.04f ? 0.5f : value <= 0.1f ? 0.7f : 1);
  }

  void Collect() {
    ContentMgr::Show("CoinPickup", node->Position(), 1);
    myCollider->SetEnabled(false);
    node->Destroy();
  }

 private:
  float sizeInscrease = 0;
};

}  // namespace nine
