// The screen over the alley, which runs the match: the turns, the needle and the power bar that aim the
// player's throw, the bot's throw, and the score.
#pragma once

#include "engine/ui/image.h"
#include "modes/playground/common/playground_menu.h"
#include "modes/playground/marbles/show_result.h"

namespace nine {

class GameBiMenu final : public PlaygroundMenu {
 public:
  enum class Step { Aiming, ChoosingPower, Thrown };

  void Describe(Fields& fields) override;

  // Begins a turn with a walk: the last thrower leaves the throwing spot, and the next one takes it.
  void Move();

  bool IsPlayersTurn() const { return playerTurn; }
  Step StepInTurn() const { return stepInTurn; }

 private:
  // What has become of the press that fixed the direction.
  enum class Press { Down, Tapped, Held };

  void OnStart() override;
  void SetupStart();

  // --- The turns

  void PlayButtonClick();
  void OnStartGame();
  void RandomPlayerTurn();
  void ShowUI();
  void SetBi();
  void CheckTurn();
  void StartTurn1() { Quay(); }
  void StartTurn2() { Amount(); }
  void NextTurn();
  void PutControlsAway(std::string_view trigger = "off");

  // --- The throws

  void Quay();    // Swings the needle.
  void Amount();  // Fills and empties the bar.
  void ControllClick();
  void UpHand() { canUp = Press::Held; }
  void CheckOnPress();
  void BotNem();
  void CallBotNem();

  // --- The score

  Routine GetWinner();
  void ShowKq();  // Ends the match, or plays on.

  Ref<Animator> verdict;
  Ref<TouchArea> controlButtonEvent;
  Ref<Image> kim;  // The needle, which swings between these two rotations.
  float startRo = 0;
  float endRo = 0;
  Ref<Image> fill;
  Ref<ShowResult> showResult;

  bool isPlayGame = false;
  bool canTouch = false;
  bool playerTurn = true;
  int numberTurn = 0;  // Throws finished.
  int playerWin = 0;
  int botWin = 0;

  Step stepInTurn = Step::Aiming;
  Press canUp = Press::Down;
  Timer upHand;
  Tween kimtw;
  Tween filltw;
  Vec2 dirnem;
};

}  // namespace nine
