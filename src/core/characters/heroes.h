// The eleven heroes, and how any skeleton is dressed as one of them or as a bot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nine {

class Skeleton;

struct Hero {
  std::string_view name;  // On screen.
  std::string_view rig;
  std::string_view skin;
};

inline constexpr int kHeroCount = 11;

// Skins can be owned that have no hero; the first stands in for them, here and in every table by skin id.
constexpr int HeroIndex(int skinId) { return skinId >= 0 && skinId < kHeroCount ? skinId : 0; }
const Hero& HeroOf(int skinId);

// Gives it the hero's rig and skin, with `addOns` worn on top. Changing the rig clears the tracks, except
// that a loop on track 0 starts again.
void DressAsHero(Skeleton& skeleton, int skinId, std::vector<std::string> addOns = {});
// As the hero that the player has selected.
void DressAsPlayer(Skeleton& skeleton, std::vector<std::string> addOns = {});

// One of CharacterSkinPath::BotSkinID, but none of the last few given, so that neighbours are not twins.
int RandomBotId();
// Keeps its rig and its moves.
void DressAsBot(Skeleton& skeleton, int botId, std::vector<std::string> addOns = {});

}  // namespace nine
