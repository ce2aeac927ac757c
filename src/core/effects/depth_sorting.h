// Lower on the screen is nearer. A figure's shadow goes one order below it, and what it carries one or more
// above.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace nine {

inline int DepthOrder(float y) { return -int(std::lround(y * 100)); }

// Sorts every renderer on and below its node by the node's y. Each keeps the order it was authored with as an
// offset, so a prefab says -1 for the shadow, 0 for the body and 1 for the name plate.
class DepthSorter final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("follow", follow); }

  // The order of a part whose offset is 0.
  int OrderLayer() const { return order; }
  void SetOrderLayer() { SetOrderLayer(DepthOrder(node->Position().y)); }
  void SetOrderLayer(int value);

  bool follow = true;  // Sorts every frame, not only when it starts.

 private:
  void OnCreate() override;
  void OnStart() override { SetOrderLayer(); }
  void OnLateUpdate() override;

  std::vector<std::pair<Ref<Renderer>, int>> offsets;
  int order = 0;
};

// Gives one order to all the emitters of an effect: those listed, or else every renderer below.
class SortingOrderParticle final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetSortingOrder(int order);
  void SetSortingLayer(SortingLayer layer);
  void SetSortingOrderAndSortingLayer(int order, SortingLayer layer);
  int GetSortingOrderByPosition() const { return DepthOrder(node->Position().y); }
  void SetSortingOrderByPosition() { SetSortingOrder(GetSortingOrderByPosition()); }

 private:
  std::vector<Ref<Renderer>> thunderParticleRender;
};

// Sorts props that never move, each by its own y: those listed, or else every renderer below.
class SetOrderLayerSpriteWithPos final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetOrderLayer();

 private:
  void OnStart() override { SetOrderLayer(); }

  std::vector<Ref<Renderer>> listSpriteRender;
  int valueInscrease = 0;
};

}  // namespace nine
