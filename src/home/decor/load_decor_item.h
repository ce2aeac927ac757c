// The catalogue of decorations: their icons, and their names, prices and levels in the player's record.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace nine {

enum class DecorItem { Enemy, Wheel, Piggy, DollChair, Carpet, Swing, Slide };

inline constexpr int kDecorItemCount = 7;
inline constexpr int kNoDecorItem = -1;

class LoadDecorItem final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Its index in the record. Anything that is not a decoration counts as the first.
  static int GetId(DecorItem item);

  Sprite LoadIcon(DecorItem item) const;
  static const std::string& LoadName(DecorItem item);
  static int LoadPrice(DecorItem item);
  // Its level: 0 until it is bought.
  static int LoadCheckBoxCount(DecorItem item);
  static bool CheckFullOption(DecorItem item);
  // Raises its level, which the record's next change writes to the file.
  static void SaveDecor(DecorItem item);

 private:
  std::array<std::vector<Sprite>, kDecorItemCount> icons;  // By item, then by level.
};

}  // namespace nine
