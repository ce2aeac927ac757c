// The two docks: the count of those still waiting, and the judge on the far side.
#pragma once

#include "engine/text/world_text.h"

namespace nine {

class PeopleOnStart final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("text", text); }
  void DisplayData();

 private:
  void OnEnable() override;

  Ref<WorldText> text;
};

// Decides the level once both the start dock and the rope are empty. A posse decides its own.
class ReachedPeople final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("checkAddStarWin", checkAddStarWin); }
  void DisplayData();

 private:
  void OnEnable() override;
  Routine Complete();

  bool checkAddStarWin = false;  // Celebrates a little sooner.
};

// A dock's bunting. The start dock's is put away when the camera leaves it.
class DockNoel final : public Component {
 public:
  void Describe(Fields& fields) override;
  void HideItemOnCompletedLevel();

 private:
  void OnStart() override;

  bool dockTarget = false;
  Ref<Node> dock;
};

}  // namespace nine
