// The name and icon of every item, from config/items.json.
#pragma once

#include <vector>

#include "core/data/item_game_info.h"

namespace nine {

class AllSkinInforData {
 public:
  AllSkinInforData();

  // Null for None, and for an item that has no entry.
  static const ItemGameInfo* Find(ItemGameType type);

 private:
  std::vector<ItemGameInfo> itemGameInfos;
};

}  // namespace nine
