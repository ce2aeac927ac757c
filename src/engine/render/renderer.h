// The two kinds of component that draw: a Renderer in the world, and an Overlay, such as a canvas, over it.
#pragma once

#include "engine/scene/component.h"

namespace nine {

class Painter;

// Back to front.
enum class SortingLayer { Background, Scenery, Ground, Default, Character, Effects, Foreground, Labels };

// What positions are measured from: the world, or the node of whatever has them.
enum class Space { World, Local };

// Drawn while it is running: by layer, then by order, then in the order they were made.
class Renderer : public Component {
 public:
  Renderer();

  // An override calls this one too.
  void Describe(Fields& fields) override;

  // Holds all that Draw would draw, in the world.
  virtual Rect Bounds() const = 0;
  // Places itself with node->WorldTransform() and fades with node->WorldOpacity(). Changes nothing that play
  // depends on, since a frame need not be drawn.
  virtual void Draw(Painter& painter) = 0;

  // Whether its bounds were in the camera's view at the end of the last frame, drawn or not.
  bool IsVisible() const { return visible; }

  Signal<bool> visibilityChanged;
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

 protected:
  Color Faded(Color color) const { return color.WithAlpha(color.a * node->WorldOpacity()); }

 private:
  friend class Stage;
  bool visible = false;
};

// Drawn after the world while it is running, lowest order first. A Renderer on or below its node is left out
// of the world; the overlay calls its Draw where it sees fit, which is how particles get onto a canvas.
class Overlay : public Component {
 public:
  Overlay();

  // Starts with window pixels as the view; see Painter::SetView.
  virtual void Draw(Painter& painter) = 0;

  int sortingOrder = 0;
};

}  // namespace nine
