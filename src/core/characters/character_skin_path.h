// The names of the skins in the figures' rigs. To dress a hero or a bot, use heroes.h.
#pragma once

#include <array>

namespace nine {

struct CharacterSkinPath {
  // Heroes. Bobbin, Smudge and Bastion share one name, which each of their rigs gives a look of its own.
  static constexpr auto CharacterPath = "superheros/";  // Followed by a CharacterSkinId, or by the skin id.
  static constexpr auto LuffyPath = "superheros/luffy";
  static constexpr auto IronmanPath = "superheros/iron_man";
  static constexpr auto HulkPath = "superheros/Hulk";
  static constexpr auto SpidermanPath = "superheros/spiderman";
  static constexpr auto NarutoPath = SpidermanPath;
  static constexpr auto BatmanPath = "superheros/batman";
  static constexpr auto CaptainPath = SpidermanPath;
  static constexpr auto FlashPath = "superheros/the_flash";
  static constexpr auto HuggyPath = "huggy_supperhero";
  static constexpr auto HuggyBlackPath = "huggy_black";
  static constexpr auto GokuPath = "superheros/goku";
  static constexpr auto ThorPath = "superheros/thor";
  static constexpr std::array CharacterSkinId{"luffy", "spiderman", "spiderman", "iron_man",
                                              "Hulk",  "goku",      "thor",      "batman",
                                              "huggy", "spiderman", "the_flash"};

  // Bots and guards.
  static constexpr auto BotPath = "char/";  // Followed by a BotSkinID.
  static constexpr std::array BotSkinID{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  static constexpr auto EnemyPath = "Enemy/Solider";
  static constexpr std::array EnemySkinID{1};

  // Worn over a figure's own skin.
  static constexpr auto ScanPath = "glass";
  static constexpr auto SwordPath = "Weapon/Knife1";
  static constexpr auto GunPath = "Sword/gun";

  // Fallen figures.
  static constexpr auto Bot1To6DeadPath = "skin/player";
  static constexpr auto Bot7To10DeadPath = "skin/player2";
  static constexpr auto BotDeadPathSkin = "skin/Bot_skin";
  static constexpr auto CharacterDeadPath = "skin/player3";

  // Zombies.
  static constexpr auto ZombiePath = "Char/zombie";
  static constexpr std::array ZombieSkin{1, 2, 3, 4, 5};
  static constexpr auto BossZombie1To4Path = "boss";  // Followed by a BossZombie1To4Skin.
  static constexpr std::array BossZombie1To4Skin{1, 2, 3, 4};
  static constexpr auto BossZombie5Path = "default";
};

}  // namespace nine
