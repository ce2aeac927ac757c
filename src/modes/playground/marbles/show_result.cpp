#include "modes/playground/marbles/show_result.h"

#include <fmt/core.h>

namespace nine {

void ShowResult::Describe(Fields& fields) {
  fields.Required("listTruePlayer", listTruePlayer);
  fields.Required("listTrueBot", listTrueBot);
  fields.Required("listFalseplayer", listFalseplayer);
  fields.Required("listFalseBot", listFalseBot);
  fields.Required("txtindexplayer", txtindexplayer);
  fields.Required("txtindexbot", txtindexbot);
}

void ShowResult::Init() {
  for (const auto* list : {&listTruePlayer, &listTrueBot, &listFalseplayer, &listFalseBot}) {
    for (const Ref<Node>& mark : *list) mark->SetActive(false);
  }
}

void ShowResult::SetDataBot(int index) { txtindexbot->SetText(fmt::format("{:03}", index)); }

void ShowResult::ShowKq(int turn, bool playerWon) {
  const auto pair = size_t(turn);
  listTruePlayer.at(pair)->SetActive(playerWon);
  listFalseBot.at(pair)->SetActive(playerWon);
  listFalseplayer.at(pair)->SetActive(!playerWon);
  listTrueBot.at(pair)->SetActive(!playerWon);
}

}  // namespace nine
