/*
 * Keeps the skills a fighter owns, with whether each is ready, and passes a ready one to the
 * actions to be performed. Ownership and readiness live in listSkillCountdown, while names and
 * timings come from the rows of listSkillCharacterInfo. Performing a skill does not start its
 * cooldown: the caller must call CountdownSkill() afterwards, or the skill stays ready.
 */
#include "modes/combat/battle/character_battle_skill_controller.h"

#include "core/item_spin/all_skin_infor_data.h"

namespace nine {
namespace {

using enum ItemGameType;
using State = CharacterState;

// A skill that holds its user for as long as its move lasts, give or take `slack` seconds.
struct StandardTiming {
  ItemGameType type;
  std::string_view name;
  // Null for a skill without a move of its own, which then holds its user for 0 seconds.
  const char* move;
  float cooldown = 20;
  // A negative slack frees the user before the move is over, as for Tumble.
  float slack = 0.1f;
};

// Rows that leave out the last values get a cooldown of 20 seconds and a slack of 0.1.
constexpr StandardTiming kStandardTimings[] = {
    {Shield, "Shield", nullptr, 15},
    {Tumble, "Tumble", State::SomersaultsMode6, 5, -0.2f},
    {SilkShoot, "Silk", State::SpiderMode6_Skill},
    {Rasengan, "Rasengan", State::Rasengan},
    {LuffyGatlingGun, "Gatling Gun", State::LuffyGatingGun},
    {IronmanShockware, "Ironman Shockware", State::IronmanShockwareMode6},
    {HulkShockware, "Hulk Shockware", State::HulkShockware6},
    {Kame, "Kame", State::GokuKame},
    {ThorLightning, "Lightning", State::ThorLightning6},
    {BatmanGunRocket, "BatmanGunRocket", State::BatmanGunRocket6},
    {HuggyBlack, "HuggyBlack", State::HuggyBuffBlack},
    {CapShield, "CaptainShield", State::CaptainShield6},
    {FlashRunPunch, "FlashRunPunch", State::FlashUltimate6},
};

// An exact half goes to the even tenth.
float NearestTenth(float seconds) { return std::nearbyint(seconds * 10) / 10; }

}  // namespace

void CharacterBattleSkillController::Describe(Fields& fields) {
  fields.Required("actions", actions);
  fields.Required("listSkillCharacterInfo", listSkillCharacterInfo);
}

void CharacterBattleSkillController::SetUpComponent(Ref<CharacterBattle> fighter,
                                                    Ref<CharacterAnimationController> animation,
                                                    Ref<CharacterAudioController> audio) {
  characterAnimationControl = animation;
  actions->SetUpComponent(fighter, audio);
}

void CharacterBattleSkillController::SetShieldComponent(Ref<Node> shieldObject,
                                                        Ref<Skeleton> skeletonShield) {
  actions->SetShieldComponent(shieldObject, skeletonShield);
}

const ItemGameInfo* CharacterBattleSkillController::GetItemGameInfo(ItemGameType type) const {
  return AllSkinInforData::Find(type);
}

// Fills in the rows that have a standard timing, so that retiming a move never leaves the table behind.
void CharacterBattleSkillController::SetupDataSkill() {
  // Needs SetUpComponent() to have run, since the durations are read from the fighter's own
  // skeleton.
  const Skeleton& skeleton = *characterAnimationControl->characterSkeleton;
  for (SkillCharacterInfo& row : listSkillCharacterInfo) {
    const auto timing = std::ranges::find(kStandardTimings, row.skillType, &StandardTiming::type);
    // A row without a standard timing keeps the values it was loaded with.
    if (timing == std::end(kStandardTimings)) continue;
    row.name = timing->name;
    row.timeCountdownSkill = timing->cooldown;
    const bool hasMove = timing->move && skeleton.HasMove(timing->move);
    // A move of 1.33 seconds with a slack of 0.1 makes 1.43, held as 1.4. A figure that lacks the
    // move gets 0.
    row.timeSkillEnd = hasMove ? NearestTenth(skeleton.Duration(timing->move) + timing->slack) : 0;
  }
}

void CharacterBattleSkillController::AddSkill(ItemGameType type) {
  // Adding an owned skill again changes nothing, so it cannot cut a running cooldown short.
  if (!SkillCountdownAvailable(type)) listSkillCountdown.push_back({type});
}

void CharacterBattleSkillController::RemoveSkill(ItemGameType type) {
  std::erase_if(listSkillCountdown, [type](const OwnedSkill& skill) { return skill.type == type; });
}

// Keeps the entry that was added first. Removal goes by type, and the first entry survives only
// because AddSkill() lets no type in twice.
void CharacterBattleSkillController::RemoveSkillAdd() {
  while (listSkillCountdown.size() > 1) RemoveSkill(listSkillCountdown.back().type);
}

bool CharacterBattleSkillController::SkillCountdownAvailable(ItemGameType type) const {
  return std::ranges::count(listSkillCountdown, type, &OwnedSkill::type) > 0;
}

bool CharacterBattleSkillController::CheckSkillReady(ItemGameType type) const {
  // A skill that is not owned counts as not ready.
  const auto skill = std::ranges::find(listSkillCountdown, type, &OwnedSkill::type);
  return skill != listSkillCountdown.end() && skill->ready;
}

void CharacterBattleSkillController::UseSkill(ItemGameType type) {
  if (CheckSkillReady(type)) actions->Perform(Row(type));
}

Routine CharacterBattleSkillController::CountdownSkill(ItemGameType type) {
  if (!SkillCountdownAvailable(type)) co_return;
  SetReady(type, false);
  co_await Seconds(GetTimeCountdownSkill(type));
  // Looked up anew by type, because the list may have changed during the wait. If the skill has
  // been removed meanwhile, nothing happens.
  SetReady(type, true);
}

void CharacterBattleSkillController::SetReady(ItemGameType type, bool ready) {
  const auto skill = std::ranges::find(listSkillCountdown, type, &OwnedSkill::type);
  if (skill != listSkillCountdown.end()) skill->ready = ready;
}

}  // namespace nine
