// An in-level item or hero move as the screens show it.
#pragma once

#include <string>

#include "core/data/item_game_type.h"
#include "engine/scene/fields.h"

namespace nine {

struct ItemGameInfo {
  void Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("itemGameType", itemGameType);
    fields.Required("icon", icon);
  }

  std::string name;
  ItemGameType itemGameType = ItemGameType::None;
  std::string icon;  // A sprite's name.
};

}  // namespace nine
