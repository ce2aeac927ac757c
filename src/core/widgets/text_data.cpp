/*
 * Turns one value of the record into the label's text, chosen by textType. The text is built
 * afresh on enabling and at each of two events, and nothing is cached, so a change to the record
 * shows only once one of those events is posted.
 */
#include "core/widgets/text_data.h"

#include "core/data/game_data.h"
#include "framework/events/event_dispatcher.h"
#include "framework/utils/string_format.h"

namespace nine {
namespace {

// One list serves both registering and removing, so the two cannot drift apart.
constexpr EventID kChanges[] = {EventID::UpdateData, EventID::UpdateCoin};

std::string Titled(int level) { return fmt::format("Level: {0}", level); }

}  // namespace

void TextData::Describe(Fields& fields) {
  txtOut = node->Get<Label>();
  fields.Optional("txtOut", txtOut);
  fields.Required("textType", textType);
}

void TextData::UpdateText() {
  if (txtOut) txtOut->SetText(Wording());
}

void TextData::OnEnable() {
  // Events posted while the label was disabled were missed, so it catches up first.
  UpdateText();
  for (const EventID change : kChanges) RegisterListener(this, change, &TextData::UpdateText);
}

void TextData::OnDisable() {
  for (const EventID change : kChanges) RemoveListener(this, change);
}

std::string TextData::Wording() const {
  const GameData& record = GameData::I();
  switch (textType) {
    case TextType::Coin: return AbbrevationUtility::AbbreviateNumber(record.Coin());
    case TextType::Diamond: return AbbrevationUtility::AbbreviateNumber(record.Diamond());
    // No 1 is added here, for a label shown once a win has moved the record on. With a stored
    // level of 5, this reads "Level: 5", the level just won, while Level reads "Level: 6" and
    // NextLevel "Level: 7".
    case TextType::LevelWin: return Titled(record.CurrentLevel());
    case TextType::Level: return Titled(record.CurrentLevel() + 1);
    case TextType::NextLevel: return Titled(record.CurrentLevel() + 2);
    case TextType::LevelNonTitle: return std::to_string(record.CurrentLevel() + 1);
    case TextType::NextLevelNonTitle: return std::to_string(record.CurrentLevel() + 2);
    case TextType::LevelGameTug: return Titled(record.CurrentLevelTug() + 1);
    case TextType::LevelGlassBridge: return Titled(record.CurrentLevelGlass() + 1);
    case TextType::LevelCandy: return Titled(record.CurrentLevelCandy() + 1);
    case TextType::LevelMarbles: return Titled(record.CurrentLevelMarbles() + 1);
    // The mode is read at each refresh, so the label follows a change of mode at the next event.
    case TextType::LevelOfMode: return Titled(record.Level(record.GameMode()) + 1);
  }
  // Reached only by a value outside the enum, since each named type returns above.
  return {};
}

}  // namespace nine
