/*
 * Lets a designer type a track and try it at once. Opening the panel stops game time; the OK
 * button parses every field, and only if all are valid does it replace the track, put the runner
 * back at the start and let time run again. Bad input travels as std::invalid_argument from the
 * parsing helpers to Btnokclick, which shows its text in the panel.
 */
#include "modes/rope_and_run/run/tool.h"

#include <sstream>
#include <stdexcept>

#include "core/data/game_config.h"
#include "framework/utils/string_format.h"
#include "modes/rope_and_run/run/character_run_controller.h"

namespace nine {
namespace {

constexpr Vec2 kStartLine{-1, 0};
constexpr float kLargestNumber = 1000;

float Number(const std::string& text) {
  float number = 0;
  // The limit holds for both signs, and a NaN fails the comparison too. It also keeps the later
  // conversion of ids to int within range.
  if (StringFormat::TryFloatFromString(text, number) && std::abs(number) <= kLargestNumber) return number;
  throw std::invalid_argument(fmt::format("\"{}\" is not a number up to {}", text, kLargestNumber));
}

std::vector<float> Numbers(const std::string& list) {
  std::vector<float> numbers;
  // The added comma makes getline yield an empty last entry as well: "1," gives "1" and "", where
  // the second would otherwise be dropped unnoticed.
  std::istringstream entries(list + ",");
  for (std::string entry; std::getline(entries, entry, ',');) numbers.push_back(Number(entry));
  return numbers;
}

}  // namespace

void Tool::Describe(Fields& fields) {
  fields.Required("panel", panel);
  fields.Required("parent", parent);
  fields.Required("toolBtn", toolBtn);
  fields.Required("okBtn", okBtn);
  fields.Required("inputlisttrap", inputlisttrap);
  fields.Required("inputtrapdist", inputtrapdist);
  fields.Required("inputtraprear", inputtraprear);
  fields.Required("inputmapdis", inputmapdis);
  fields.Required("errorText", errorText);
}

// The hub would cover the workbench, and closing it could lead away.
void Tool::OnCreate() { GameConfig::SetIsShowSelectLevelPopup(false); }

void Tool::OnStart() {
  panel->SetActive(false);
  toolBtn->OnClick(this, &Tool::BtntoolOnclick);
  okBtn->OnClick(this, &Tool::Btnokclick);
}

void Tool::BtntoolOnclick() {
  errorText->SetText("");
  panel->SetActive(true);
  Time().SetScale(0);
}

void Tool::Btnokclick() {
  std::vector<SpawnTrapManager::CustomTrap> traps;
  float mapdis = 0;
  // Everything is parsed before anything is destroyed, so a mistake leaves the old track whole,
  // the panel open and time stopped.
  try {
    traps = TypedTraps();
    mapdis = Number(inputmapdis->Text());
  } catch (const std::invalid_argument& fault) {
    return errorText->SetText(fault.what());
  }

  parent->DestroyChildren();
  SpawnTrapManager::Instance().SpawnTrap2(traps, parent, mapdis);
  CharacterRunController::Instance().node->SetPosition(kStartLine);
  panel->SetActive(false);
  Time().SetScale(1);
}

std::vector<SpawnTrapManager::CustomTrap> Tool::TypedTraps() const {
  const std::vector<float> listtrap = Numbers(inputlisttrap->Text());
  const std::vector<float> listdis = Numbers(inputtrapdist->Text());
  std::vector<float> listrear = Numbers(inputtraprear->Text());
  listrear.push_back(0);  // Nothing follows the last trap, so its rear may be left out.
  if (listdis.size() < listtrap.size() || listrear.size() < listtrap.size())
    throw std::invalid_argument("Give every trap a front and a rear");

  std::vector<SpawnTrapManager::CustomTrap> traps;
  for (size_t i = 0; i < listtrap.size(); ++i) {
    const int id = int(listtrap[i]);
    // An id of 3.5 becomes 3, no longer equals what was typed and is refused. Checking for the
    // template here means SpawnTrap2 has no need of its fallback trap.
    if (float(id) != listtrap[i] || !SpawnTrapManager::Instance().GetTrapById(id))
      throw std::invalid_argument(fmt::format("There is no trap {}", listtrap[i]));
    traps.push_back({id, listdis[i], listrear[i]});
  }
  return traps;
}

}  // namespace nine
