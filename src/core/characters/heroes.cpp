#include "core/characters/heroes.h"

#include "core/characters/character_skin_path.h"
#include "core/data/game_data.h"
#include "engine/skeleton/skeleton.h"
#include "framework/utils/utils.h"

namespace nine {
namespace {

using Skin = CharacterSkinPath;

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

void Wear(Skeleton& skeleton, std::string skin, std::vector<std::string> addOns) {
  addOns.insert(addOns.begin(), std::move(skin));
  skeleton.SetSkins(std::move(addOns));
}

}  // namespace

const Hero& HeroOf(int skinId) { return kHeroes[HeroIndex(skinId)]; }

void DressAsHero(Skeleton& skeleton, int skinId, std::vector<std::string> addOns) {
  const Hero& hero = HeroOf(skinId);
  if (skeleton.RigName() != hero.rig) {
    const TrackEntry playing = skeleton.Current();
    skeleton.SetRig(hero.rig);
    if (playing.Loops() && skeleton.HasMove(playing.MoveName())) {
      skeleton.Play(playing.MoveName(), {.loop = true, .timeScale = playing.TimeScale()});
    }
  }
  Wear(skeleton, std::string(hero.skin), std::move(addOns));
}

void DressAsPlayer(Skeleton& skeleton, std::vector<std::string> addOns) {
  DressAsHero(skeleton, GameData::I().SkinSelectedID(), std::move(addOns));
}

int RandomBotId() { return Utils::GetRandom(Skin::BotSkinID); }

void DressAsBot(Skeleton& skeleton, int botId, std::vector<std::string> addOns) {
  Wear(skeleton, Skin::BotPath + std::to_string(botId), std::move(addOns));
}

}  // namespace nine
