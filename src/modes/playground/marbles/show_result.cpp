/*
 * Keeps the score strip by switching nodes that the content has already placed. The four lists run
 * in parallel, one entry to a pair, and the marks start hidden while their parents, the slots, are
 * shown and centred by ShowPairs.
 */
#include "modes/playground/marbles/show_result.h"

#include <algorithm>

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

void ShowResult::ShowPairs(int pairs) {
  for (const auto* side : {&listTruePlayer, &listTrueBot}) {
    std::vector<Node*> slots;
    for (const Ref<Node>& mark : *side) slots.push_back(mark->Parent());
    // At least one slot stays, and never more than the content has.
    const auto shown = size_t(std::clamp(pairs, 1, int(slots.size())));
    // Keeps the shown slots centred where the full row was: with slots at 0, 10 and 20 and two
    // pairs, the middles are 10 and 5, so all move by 5.
    const float shift = (slots.front()->LocalPosition().x + slots.back()->LocalPosition().x) / 2 -
                        (slots.front()->LocalPosition().x + slots[shown - 1]->LocalPosition().x) / 2;
    for (size_t pair = 0; pair < slots.size(); ++pair) {
      slots[pair]->SetActive(pair < shown);
      slots[pair]->SetLocalPosition(slots[pair]->LocalPosition() + Vec2(shift, 0));
    }
  }
}

void ShowResult::SetDataBot(int index) { txtindexbot->SetText(fmt::format("{:03}", index)); }

void ShowResult::ShowKq(int turn, bool playerWon) {
  const auto pair = size_t(turn);
  // One side's win is the other's loss, so all four marks are set together. A pair beyond the
  // lists throws.
  listTruePlayer.at(pair)->SetActive(playerWon);
  listFalseBot.at(pair)->SetActive(playerWon);
  listFalseplayer.at(pair)->SetActive(!playerWon);
  listTrueBot.at(pair)->SetActive(!playerWon);
}

}  // namespace nine
