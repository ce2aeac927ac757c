/*
 * Looks up a decoration's name, price, level and icon and raises its level; each lookup goes
 * through GetId, so an item out of range is served as item 0.
 */
#include "home/decor/load_decor_item.h"

#include "core/data/game_data.h"
#include "framework/utils/utils.h"

namespace nine {

void LoadDecorItem::Describe(Fields& fields) {
  constexpr std::array kKeys{"listDecorMainHouse", "listDecorWheel", "listDecorPiggy", "listDecorDollChair",
                             "listDecorCarpet",    "listDecorSwing", "listDecorSlide"};
  for (size_t item = 0; item < icons.size(); ++item) {
    fields.Required(kKeys[item], icons[item]);
    if (icons[item].empty()) fields.Fail(kKeys[item], "expected an icon for each level");
  }
}

// kNoDecorItem (-1) and 7 both give 0, while 6 stays 6.
int LoadDecorItem::GetId(DecorItem item) {
  return int(item) > 0 && int(item) < kDecorItemCount ? int(item) : 0;
}

Sprite LoadDecorItem::LoadIcon(DecorItem item) const {
  const std::vector<Sprite>& byLevel = icons[size_t(GetId(item))];
  // The level is the index: with three icons, level 1 takes the second, and level 3 falls back to
  // the last. back() needs the non-empty list that Describe asks for.
  return EntryOr(byLevel, LoadCheckBoxCount(item), byLevel.back());
}

const std::string& LoadDecorItem::LoadName(DecorItem item) {
  return GameData::I().GetDecorItemName(GetId(item));
}

int LoadDecorItem::LoadPrice(DecorItem item) { return GameData::I().GetDecorItemPrice(GetId(item)); }

int LoadDecorItem::LoadCheckBoxCount(DecorItem item) { return GameData::I().GetDecorItemUnlock(GetId(item)); }

bool LoadDecorItem::CheckFullOption(DecorItem item) {
  return LoadCheckBoxCount(item) >= GameData::I().GetDecorItemUnlockMax(GetId(item));
}

void LoadDecorItem::SaveDecor(DecorItem item) {
  // At the top level nothing is written, so a repeated call cannot push the level past its
  // maximum.
  if (!CheckFullOption(item)) GameData::I().SetDecorItemUnlock(GetId(item), LoadCheckBoxCount(item) + 1);
}

}  // namespace nine
