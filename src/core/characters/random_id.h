// The number that a figure wears over its head: the player's own, or a random one for a bot.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nine {

class Label;
class WorldText;

class RandomId final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Shows the player's number, now and whenever they change it.
  void SetPlayerName();

  int index = 0;  // A bot's number, from its start on.
  int flag = 0;
  bool isPlayer = false;

 private:
  void OnStart() override;
  void DrawBotNumber();
  void Show(const std::string& number, Color color);

  Ref<WorldText> txtname;
  Ref<Label> txtnameUI;
};

}  // namespace nine
