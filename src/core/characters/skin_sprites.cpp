/*
 * Looks up still pictures by the player's selected skin or by a bot's id. Every getter goes
 * through At, which falls back to the first picture of the list.
 */
#include "core/characters/skin_sprites.h"

#include "core/characters/character_skin_path.h"
#include "core/data/game_data.h"
#include "framework/utils/utils.h"

namespace nine {
namespace {

// With 10 pictures, index 12 gives the picture at 0.
Sprite At(const std::vector<Sprite>& list, int index) { return EntryOr(list, index, EntryOr(list, 0)); }

Sprite OfPlayer(const std::vector<Sprite>& list) { return At(list, GameData::I().SkinSelectedID()); }

// Bot ids start at 2, so id 2 reads entry 0 and id 11 reads entry 9.
Sprite OfBot(const std::vector<Sprite>& list, int botId) {
  return At(list, botId - CharacterSkinPath::BotSkinID.front());
}

}  // namespace

void GetIconSkinById::Describe(Fields& fields) {
  fields.Required("listIconBot", listIconBot);
  fields.Required("listIconPlayerSkin", listIconPlayerSkin);
}

Sprite GetIconSkinById::GetSkinPlayer() const { return OfPlayer(listIconPlayerSkin); }
// Takes a position, not a bot id as GetHeadBot and GetBodyBot do, so nothing is subtracted here.
Sprite GetIconSkinById::GetIconBot(int index) const { return At(listIconBot, index); }

void LoadIcoinDieById::Describe(Fields& fields) {
  fields.Required("listHeadBot", listHeadBot);
  fields.Required("listBodyBot", listBodyBot);
  fields.Required("listHeadPlayer", listHeadPlayer);
  fields.Required("listBodyPlayer", listBodyPlayer);
}

Sprite LoadIcoinDieById::GetHeadPlayer() const { return OfPlayer(listHeadPlayer); }
Sprite LoadIcoinDieById::GetBodyPlayer() const { return OfPlayer(listBodyPlayer); }
Sprite LoadIcoinDieById::GetHeadBot(int botId) const { return OfBot(listHeadBot, botId); }
Sprite LoadIcoinDieById::GetBodyBot(int botId) const { return OfBot(listBodyBot, botId); }

}  // namespace nine
