// Obstacles that burst when enough runners push at once.
#pragma once

#include <vector>

#include "engine/skeleton/skeleton.h"
#include "engine/text/world_text.h"

namespace nine {

class ItemBase : public Component {
 public:
  void Describe(Fields& fields) override;

  void AddPeopleTarget();
  void RemovePeopleTarget();
  bool IsFull() const { return isFull; }

  Signal<> burst;

 protected:
  void OnStart() override { ShowNumberPeople(); }
  virtual void FullPeoplePush();

 private:
  void ShowNumberPeople();

  Ref<WorldText> txtShowNumberPeople;
  int totalPeople = 1;
  int numberPeoplePush = 0;
  bool isFull = false;
};

// A bed with somebody asleep in it.
class ItemBed final : public ItemBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void FullPeoplePush() override;

  Ref<Skeleton> skeleton;
  std::vector<Ref<Node>> objHide;
};

}  // namespace nine
