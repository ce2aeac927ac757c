/*
 * Writes a newly won hero to the player's record and keeps a preview skeleton dancing in the rig
 * it is given. UnlockAndWear posts no event, so its callers post UpdateData themselves.
 */
#include "home/skins/wardrobe.h"

#include "core/characters/character_state.h"
#include "core/characters/heroes.h"
#include "core/data/game_data.h"
#include "framework/analytics/tracking_manager.h"
#include "framework/utils/utils.h"

namespace nine {

void ReportSkin(std::string action, int id) {
  TrackingManager::Instance().TrackEvent("SkinTracking", {{std::move(action), std::to_string(id)}});
}

void UnlockAndWear(int id) {
  GameData::I().UnlockSkin(id);
  GameData::I().SetSkinSelectedID(id);
  ReportSkin("Unlock", id);
  ReportSkin("Use", id);
}

Sprite LoadIconSkinById::LoadIcon(int id) const { return EntryOr(listIconSkin, HeroIndex(id)); }

void Dancer::Describe(Fields& fields) {
  fields.Required("skeleton", skeleton);
  fields.Optional("fewestLoops", fewestLoops);
  fields.Optional("mostLoops", mostLoops);
}

void Dancer::Wear(int skinId) {
  // Compares rigs, not ids, so picking the hero already shown does not interrupt its dance.
  if (skeleton->RigName() == HeroOf(skinId).rig) return;
  dancing.Stop();
  DressAsHero(*skeleton, skinId);
  skeleton->Flash();
  if (IsRunning()) dancing = RandomDanceAnim();
}

Routine Dancer::RandomDanceAnim() {
  for (;;) {
    const char* dance = Utils::GetRandom(CharacterState::Dances);
    // Drawing the current dance again lets it run on without a restart.
    if (skeleton->Current().MoveName() != dance) skeleton->Play(dance, {.loop = true});
    for (int loops = Random().Range(fewestLoops, mostLoops + 1); loops > 0; --loops)
      co_await skeleton->Current();
  }
}

}  // namespace nine
