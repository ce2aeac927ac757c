// The score strip: each side's number, and a mark for every pair that it has won or lost.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"

namespace nine {

class ShowResult final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetDataBot(int index);
  void SetDataPlayer(std::string index) { txtindexplayer->SetText(std::move(index)); }
  // Shows a slot on each side for as many pairs as the match can play, side by side where three were.
  void ShowPairs(int pairs);
  // Marks a pair, counted from 0.
  void ShowKq(int turn, bool playerWon);

 private:
  void OnStart() override { Init(); }
  void Init();

  std::vector<Ref<Node>> listTruePlayer;
  std::vector<Ref<Node>> listTrueBot;
  std::vector<Ref<Node>> listFalseplayer;
  std::vector<Ref<Node>> listFalseBot;
  Ref<Label> txtindexplayer;
  Ref<Label> txtindexbot;
};

}  // namespace nine
