/*
 * Enters each Renderer and Overlay in the run's Stage as it is constructed, the order that settles
 * ties.
 */
#include "engine/render/renderer.h"

#include "engine/render/stage.h"

namespace nine {

Renderer::Renderer() { PerRun<Stage>().Add(*this); }

void Renderer::Describe(Fields& fields) {
  fields.Optional("sortingLayer", sortingLayer);
  fields.Optional("sortingOrder", sortingOrder);
}

Overlay::Overlay() { PerRun<Stage>().Add(*this); }

}  // namespace nine
