/*
 * Turns each member of config/items.json into a list entry once, in the constructor, and Find
 * searches that list in order.
 */
#include "core/item_spin/all_skin_infor_data.h"

#include "engine/data/assets.h"
#include "engine/scene/world.h"

namespace nine {

AllSkinInforData::AllSkinInforData() {
  for (const auto& [key, entry] : Assets().Load("config/items.json").Members()) {
    const std::optional<ItemGameType> type = EnumNamed<ItemGameType>(key);
    if (!type) entry.Fail("there is no ItemGameType of this name");
    itemGameInfos.push_back({entry["name"].As<std::string>(), *type, entry["icon"].As<std::string>()});
  }
}

const ItemGameInfo* AllSkinInforData::Find(ItemGameType type) {
  const std::vector<ItemGameInfo>& all = PerRun<AllSkinInforData>().itemGameInfos;
  const auto entry = std::ranges::find(all, type, &ItemGameInfo::itemGameType);
  // The pointer leads into the shared list, which nothing changes after the constructor, so
  // callers borrow it and don't own it.
  return entry != all.end() ? &*entry : nullptr;
}

}  // namespace nine
