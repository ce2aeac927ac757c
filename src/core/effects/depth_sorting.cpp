/*
 * Writes drawing orders to groups of renderers. DepthSorter adds a recorded offset to one shared
 * order, SortingOrderParticle gives all of its list the same order, and SetOrderLayerSpriteWithPos
 * works one out for each renderer.
 */
#include "core/effects/depth_sorting.h"

namespace nine {

void DepthSorter::SetOrderLayer(int value) {
  order = value;
  for (const auto& [renderer, offset] : offsets) {
    // At y = 1.5 the order is -150, so a shadow with offset -1 gets -151 and a name plate with
    // offset 1 gets -149.
    if (renderer) renderer->sortingOrder = order + offset;
  }
}

void DepthSorter::OnCreate() {
  for (const Ref<Renderer>& renderer : node->GetAllBelow<Renderer>()) {
    // Read once, before the first sort overwrites the authored orders. Renderers added below later
    // are not sorted.
    offsets.emplace_back(renderer, renderer->sortingOrder);
  }
}

void DepthSorter::OnLateUpdate() {
  // While this is on, an order set by hand lasts only until the next late update.
  if (follow) SetOrderLayer();
}

void SortingOrderParticle::Describe(Fields& fields) {
  // Filled before the field is read, so that a list in the prefab replaces this default.
  thunderParticleRender = node->GetAllBelow<Renderer>();
  fields.Optional("thunderParticleRender", thunderParticleRender);
}

void SortingOrderParticle::SetSortingOrder(int order) {
  for (const Ref<Renderer>& renderer : thunderParticleRender) renderer->sortingOrder = order;
}

void SortingOrderParticle::SetSortingLayer(SortingLayer layer) {
  for (const Ref<Renderer>& renderer : thunderParticleRender) renderer->sortingLayer = layer;
}

void SortingOrderParticle::SetSortingOrderAndSortingLayer(int order, SortingLayer layer) {
  SetSortingOrder(order);
  SetSortingLayer(layer);
}

void SetOrderLayerSpriteWithPos::Describe(Fields& fields) {
  listSpriteRender = node->GetAllBelow<Renderer>();
  fields.Optional("listSpriteRender", listSpriteRender);
  fields.Optional("valueInscrease", valueInscrease);
}

void SetOrderLayerSpriteWithPos::SetOrderLayer() {
  for (const Ref<Renderer>& renderer : listSpriteRender) {
    renderer->sortingOrder = valueInscrease + DepthOrder(renderer->node->Position().y);
  }
}

}  // namespace nine
