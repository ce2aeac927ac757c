// One leaf of the calendar.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/remote_config/remote_records.h"

namespace nine {

class DailyRewardDay final : public Component {
 public:
  void Describe(Fields& fields) override;

  // `newSkin` is empty if the day brings none. Only the last leaf has room for money beside a skin.
  void ShowGift(std::string title, const DailyRewardConfig::Gift& gift, Sprite newSkin, bool isLast);
  void Mark(bool isClaimed, bool isDue);

 private:
  Ref<Node> blackObject;  // Shades a day that has been claimed.
  Ref<Node> canGetObj;    // Frames the day that can be claimed now.
  Ref<Label> dayTxt;
  Ref<Node> skinDay;
  Ref<Image> skinImg;
  Ref<Node> coinDay;
  Ref<Label> coinTxt;
  Ref<Node> diamonDay;
  Ref<Label> diamonTxt;
};

}  // namespace nine
