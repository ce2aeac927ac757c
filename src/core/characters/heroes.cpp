/*
 * Turns a skin id into a rig and a list of skins, and puts them on a skeleton. Heroes bring a rig
 * of their own, while bots change only their skins; both end in Wear. Bot ids come from a list of
 * recent deals that all callers share.
 */
#include "core/characters/heroes.h"

#include "core/characters/character_skin_path.h"
#include "core/data/game_data.h"
#include "engine/skeleton/skeleton.h"
#include "framework/utils/utils.h"

namespace nine {
namespace {

using Skin = CharacterSkinPath;

// The position is the skin id, as in hero_id: entry 3 is Rivet. Keep the order.
constexpr std::array<Hero, kHeroCount> kHeroes{{
    {"Taffy", "heroes/taffy", Skin::LuffyPath},
    {"Bobbin", "heroes/bobbin", Skin::SpidermanPath},
    {"Smudge", "heroes/smudge", Skin::NarutoPath},
    {"Rivet", "heroes/rivet", Skin::IronmanPath},
    {"Boulder", "heroes/boulder", Skin::HulkPath},
    {"Breeze", "heroes/breeze", Skin::GokuPath},
    {"Volta", "heroes/volta", Skin::ThorPath},
    {"Hoot", "heroes/hoot", Skin::BatmanPath},
    {"Mochi", "heroes/mochi", Skin::HuggyPath},
    {"Bastion", "heroes/bastion", Skin::CaptainPath},
    {"Zip", "heroes/zip", Skin::FlashPath},
}};

// How many others are dealt before a bot's skin can come up again.
constexpr size_t kDealsBetweenTwins = 7;
// Otherwise RandomBotId could rule out every skin. With 10 skins and 7 ruled out, 3 are left to
// draw from.
static_assert(kDealsBetweenTwins < Skin::BotSkinID.size());

struct DealtBots {
  std::vector<int> latest;  // Oldest first.
};

// The figure's own skin goes in front of the add-ons: {"glass"} on Rivet becomes
// {"superheros/iron_man", "glass"}.
void Wear(Skeleton& skeleton, std::string skin, std::vector<std::string> addOns) {
  addOns.insert(addOns.begin(), std::move(skin));
  skeleton.SetSkins(std::move(addOns));
}

}  // namespace

const Hero& HeroOf(int skinId) { return kHeroes[HeroIndex(skinId)]; }

void DressAsHero(Skeleton& skeleton, int skinId, std::vector<std::string> addOns) {
  const Hero& hero = HeroOf(skinId);
  if (skeleton.RigName() != hero.rig) {
    // Taken before SetRig, which clears the tracks.
    const TrackEntry playing = skeleton.Current();
    skeleton.SetRig(hero.rig);
    // A move that plays once is not resumed, nor is a loop that the new rig lacks.
    if (playing.Loops() && skeleton.HasMove(playing.MoveName())) {
      skeleton.Play(playing.MoveName(), {.loop = true, .timeScale = playing.TimeScale()});
    }
  }
  Wear(skeleton, std::string(hero.skin), std::move(addOns));
}

void DressAsPlayer(Skeleton& skeleton, std::vector<std::string> addOns) {
  DressAsHero(skeleton, GameData::I().SkinSelectedID(), std::move(addOns));
}

int RandomBotId() {
  std::vector<int>& latest = PerRun<DealtBots>().latest;
  std::vector<int> fresh(Skin::BotSkinID.begin(), Skin::BotSkinID.end());
  for (const int id : latest) std::erase(fresh, id);

  // Drops the oldest only after the draw, so that it was still ruled out this time.
  if (latest.size() == kDealsBetweenTwins) latest.erase(latest.begin());
  return latest.emplace_back(Utils::GetRandom(fresh));
}

void DressAsBot(Skeleton& skeleton, int botId, std::vector<std::string> addOns) {
  Wear(skeleton, Skin::BotPath + std::to_string(botId), std::move(addOns));
}

}  // namespace nine
