/*
 * Picks a figure's number and writes it on whichever of its two labels exist. The player's number
 * comes from GameData and is written again on each UpdateInfor event; a bot draws its number and
 * flag once, at its start.
 */
#include "core/characters/random_id.h"

#include <fmt/core.h>

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "engine/text/world_text.h"
#include "engine/ui/label.h"
#include "framework/events/event_dispatcher.h"

namespace nine {
namespace {

// As many as three digits can tell apart, 000 to 999.
constexpr int kNumbers = 1000;

std::string ThreeDigits(int number) { return fmt::format("{:03}", number); }

}  // namespace

void RandomId::Describe(Fields& fields) {
  fields.Optional("txtname", txtname);
  fields.Optional("txtnameUI", txtnameUI);
  fields.Optional("isPlayer", isPlayer);
}

void RandomId::OnStart() { isPlayer ? SetPlayerName() : DrawBotNumber(); }

void RandomId::SetPlayerName() {
  Show(GameData::I().NumberIndexPlayer(), palette::kDanger);
  RegisterListener(this, EventID::UpdateInfor, [this] {
    Show(GameData::I().NumberIndexPlayer(), palette::kDanger);
    flag = GameData::I().IndexFlag();
  });
}

void RandomId::DrawBotNumber() {
  index = Random().Range(0, kNumbers);
  // Compared as text, since the player's number is a string: 7 becomes "007". There is one redraw
  // and no further check.
  if (ThreeDigits(index) == GameData::I().NumberIndexPlayer()) index = Random().Range(0, kNumbers);
  flag = Random().Range(0, GameConfig::kFlagCount);
  Show(ThreeDigits(index), palette::kWhite);
}

void RandomId::Show(const std::string& number, Color color) {
  if (txtname) {
    txtname->SetText(number);
    txtname->SetColor(color);
  }
  if (txtnameUI) {
    txtnameUI->SetText(number);
    txtnameUI->SetColor(color);
  }
}

}  // namespace nine
