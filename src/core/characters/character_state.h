// The names of the moves that the game asks of its figures. A list holds variations to pick from. Each hero
// has a rig of its own, so a plain name such as "mode1_skill" is a different move for each.
#pragma once

#include <array>

namespace nine {

// Modes go by number: 1 Red Green Light, 2 Tug of War, 3 Glass Bridge, 6 Battle.
struct CharacterState {
  // Everyone.
  static constexpr std::array Idle{"idle", "idle2", "idle3"};
  static constexpr std::array Run_Tindle{"run1", "run2", "run3", "run4", "run5"};
  static constexpr std::array Pose{"mode1_pose1", "mode1_pose2", "mode1_pose3", "mode1_pose4", "mode1_pose5"};
  static constexpr std::array Dances{"dance1", "dance2", "dance3", "dance4"};
  // A list of one still works for code that picks an entry, and entries can be added without
  // touching that code. It cannot be emptied, because the type and length of the array are deduced
  // from what is in it.
  static constexpr std::array Die{"die_violet"};
  // A single name is a const char*, so == between two of them compares addresses, not text.
  // Compare through std::string_view, or with CurrentAnimationState(), which is a std::string.
  static constexpr auto Jump = "jump1";
  static constexpr auto Push = "push";
  static constexpr auto IdleTug = "tug_idle";
  static constexpr auto Tug = "tug";
  static constexpr std::array TugFall{"tug_fall1"};
  static constexpr auto CbNemBi = "marble";  // Taking aim with a marble; then the high and the low throw.
  static constexpr auto NemBi1 = "marble_highlight";
  static constexpr auto NemBi2 = "marble_lowlight";

  // The guard.
  static constexpr auto EnemyIdle = "Enemy_idle";
  // This text is what the skeleton is asked for, capitals included, so it can change only together
  // with the rig.
  static constexpr auto EnemyAttack = "Enemy_attack";
  static constexpr auto EnemyRaiseGun = "Enemy_raise_gun";

  // Battle.
  static constexpr std::array Attack6{"battle_attack1", "battle_attack2", "battle_attack3"};
  // The numbers in the names start at 2: entry 0 is "battle_run2", so entry i ends in i + 2. In
  // Idle6 entry i ends in i + 1.
  static constexpr std::array Run6{"battle_run2", "battle_run3", "battle_run4", "battle_run5"};
  static constexpr std::array Idle6{"battle_idle1", "battle_idle2"};
  static constexpr auto HulkMode6 = "mode6_hulk";
  static constexpr auto KatanaMode6 = "mode6_katana";
  // A move of its own. SetAnimation plays just the name it is given, so a caller that wants this
  // after KatanaMode6 has to ask for it, for instance on completion.
  static constexpr auto KatanaMode6_End = "mode6_katana_end";
  static constexpr auto SomersaultsMode6 = "mode6_somersaults";
  static constexpr auto ThorMode6 = "mode6_thor";

  // The zombie squad, and the zombies.
  static constexpr auto Shoot = "zombie_shoot1";
  static constexpr auto IdleGun = "zombie_idle1";
  static constexpr auto IdleLeg = "zombie_idle_leg";
  static constexpr auto RunLeg = "zombie_run_leg";
  static constexpr auto RunBackLeg = "zombie_run_leg_back";
  static constexpr auto HulkIdleGun = "hulk_zombie_idle";
  // "attack1" is also entry 0 of BossZombieAttack. Which move it is depends on the rig that plays
  // it.
  static constexpr std::array ZombieAttack{"attack1"};
  // Not one of the names in Die, so the two cannot stand in for each other.
  static constexpr auto ZombieDie = "die";
  // "run2" is in Run_Tindle as well, while "run" is not.
  static constexpr std::array ZombieRun{"run", "run2"};
  static constexpr std::array BossZombieAttack{"attack1", "attack2"};

  // Run, which plays body, legs and arms on tracks of their own.
  static constexpr auto RunSausageAnimWalkArm = "run_sausage_walk_arm";
  // Give body, legs and arms different track numbers. On the same track AddAnimation would queue
  // one behind the other instead of playing them together.
  static constexpr auto RunSausageAnimLeg = "run_sausage_run_leg";
  static constexpr auto RunSausageAnimWalkBody = "run_sausage_walk_body";
  // The RunOut and RunHold names cover body and arms only; RunSausageAnimLeg is the one leg move
  // of this set.
  static constexpr auto RunSausageAnimBodyRunOut = "run_sausage_in_body";
  static constexpr auto RunSausageAnimArmRunOut = "run_sausage_in_arm";
  static constexpr auto RunSausageAnimRunHoldBody = "run_sausage_run_body";
  static constexpr auto RunSausageAnimRunHoldArm = "run_sausage_run_arm";

  // Taffy.
  static constexpr auto LuffyPunch = "luffy_mode1_puch";
  static constexpr auto LuffyPunchEnd = "luffy_mode1_puch_end";
  static constexpr auto LuffyGlass = "luffy_jump_glass";
  static constexpr auto LuffyGear4 = "luffy_Gear4";
  // The same text as LuffyGear4, so SetAnimation with either does nothing while the other is the
  // current move.
  static constexpr auto TugLuffyGear4 = LuffyGear4;
  static constexpr auto LuffyGatingGun = "luffy_battle_puch";
  // Three entries, as in Attack6 and in every other hero's Attack6 list, so an index from 0 to 2
  // fits them all. Bobbin, Smudge, Volta, Mochi and Bastion have no such list.
  static constexpr std::array LuffyAttack6{"luffy_battle_attack1", "luffy_battle_attack2",
                                           "luffy_battle_attack3"};
  // The first name has no number, so from entry 1 on, entry i ends in i - 1.
  static constexpr std::array LuffyTrungDan{"luffy_trung_dan", "luffy_trung_dan0",
                                            "luffy_trung_dan1"};  // Shot at.

  // Bobbin.
  static constexpr auto SpiderShoot = "mode1_skill";
  static constexpr auto SpiderShoot2 = "mode2_skill";
  // Three moves to be asked for in turn, where NarutoMode3, GokuMode3 and FlashMode3 are the
  // single "mode3_skill".
  static constexpr auto SpiderMode3_1 = "mode3_skill_start";
  static constexpr auto SpiderMode3_2 = "mode3_skill_swing";
  static constexpr auto SpiderMode3_3 = "mode3_skill_end";
  static constexpr auto SpiderMode6_Skill = "mode6_skill";

  // Smudge.
  static constexpr auto NarutoMode1 = "mode1_skill";
  // Also the text of SpiderShoot2 and CaptainThrow. If it is looping on track 0 when DressAsHero
  // changes Bobbin into Smudge, it starts again as Smudge's own move of that name.
  static constexpr auto NarutoMode2 = "mode2_skill";
  static constexpr auto NarutoMode3 = "mode3_skill";
  // SpiderMode6_Skill and CaptainShield6 read the same, so CurrentAnimationState() cannot tell
  // whose skill is playing; the skin id can.
  static constexpr auto Rasengan = "mode6_skill";

  // Rivet.
  static constexpr auto IronmanMode1 = "Ironman_shoot1";
  // On a rig that lacks the move, a completion callback never runs and a routine ends at
  // UntilDone. Check the hero before asking for a name that belongs to one.
  static constexpr auto IronmanMode2 = "Ironman_attack_rocket";
  static constexpr auto IronmanMode3 = "Ironman_glass";
  static constexpr auto IronmanShockwareMode6 = "Ironman_attack";
  static constexpr std::array IronmanAttack6{"Ironman_battle_attack1", "Ironman_battle_attack2",
                                             "Ironman_battle_attack3"};

  // Boulder.
  static constexpr auto HulkMode1 = "hulk_mode1_throw";
  static constexpr auto HulkMode2 = "hulk_buff";
  static constexpr auto HulkMode3 = "hulk_glass";
  static constexpr std::array HulkCandy{"hulk_dalgona_lose", "hulk_dalgona_lose2"};
  static constexpr std::array HulkAttack6{"hulk_battle_attack1", "hulk_battle_attack2",
                                          "hulk_battle_attack3"};
  static constexpr auto HulkShockware6 = "hulk_attack_earthquake";

  // Breeze.
  static constexpr auto GokuMode1Start = "goku_mode1_tele";
  static constexpr auto GokuMode1End = "goku_mode1_tele_end";
  static constexpr auto GokuMode2Buff = "goku_buff";
  static constexpr auto GokuMode2TugIdle = "goku_tug_idle_buff";
  static constexpr auto GokuMode2Tug = "goku_tug_buff";
  // The one name of Breeze's without the "goku_" prefix.
  static constexpr auto GokuMode3 = "mode3_skill";
  static constexpr auto GokuCallCloud = "goku_glass_cloud";
  static constexpr auto GokuCloudJump = "goku_jump";
  static constexpr auto GokuKame = "goku_battle_kamekameha";
  static constexpr std::array GokuAttack6{"goku_battle_attack1", "goku_battle_attack2",
                                          "goku_battle_attack3"};

  // Volta.
  static constexpr auto ThorMode1Start = "thor_mode1_attack";
  static constexpr auto ThorMode1End = "thor_mode1_attack_end";
  static constexpr auto ThorMode2 = "thor_tug_attack";
  static constexpr auto ThorGlassStart = "thor_glass_fly";
  static constexpr auto ThorGlassEnd = "thor_glass_fly_end";
  // The word in the name does not make it repeat; the `loop` argument does.
  static constexpr auto ThorGlassLoop = "thor_glass_fly_loop";
  static constexpr auto ThorLightning6 = "thor_battle_lightting";

  // Hoot.
  static constexpr auto BatmanMode1Start = "batman_mode1_attack";
  static constexpr auto BatmanMode1End = "batman_mode1_attack_end";
  static constexpr auto BatmanModeTug = "batman_tug_attack";
  static constexpr auto BatmanGlassStart = "batman_glass_start";
  static constexpr auto BatmanGlassSwing = "batman_glass_swing";
  static constexpr auto BatmanGlassEnd = "batman_glass_end";
  static constexpr std::array BatmanAttack6{"batman_battle_attack1", "batman_battle_attack2",
                                            "batman_battle_attack3"};
  static constexpr auto BatmanGunRocket6 = "batman_attack";

  // Mochi.
  static constexpr auto HuggyBuffBlack = "buff";
  static constexpr auto HuggyEndBuffBlack = "buff_end";

  // Bastion.
  static constexpr auto CaptainShield = "mode1_skill";
  // Bastion's three names are all in Bobbin's set too, so only the rig sets them apart.
  static constexpr auto CaptainThrow = "mode2_skill";
  static constexpr auto CaptainShield6 = "mode6_skill";

  // Zip.
  static constexpr auto FlashMode1Start = "theflash_mode1_start";
  static constexpr auto FlashMode1End = "theflash_mode1_end";
  static constexpr auto FlashGlassStart = "theflash_glass_start";
  static constexpr auto FlashGlassEnd = "theflash_glass_end";
  static constexpr auto FlashMode3 = "mode3_skill";
  // The same text as entry 1 of FlashAttack6. If that entry is the current move, SetAnimation with
  // this does nothing, while SetAnimationWithLoopCount starts it again.
  static constexpr auto FlashATK2 = "theflash_battle_attack2";
  static constexpr auto FlashUltimate6 = "theflash_battle_ultimate";
  static constexpr std::array FlashAttack6{"theflash_battle_attack1", "theflash_battle_attack2",
                                           "theflash_battle_attack3"};
};

}  // namespace nine
