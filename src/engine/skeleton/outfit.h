// The skins that a skeleton wears together: which sprite each part is, and how each slot is tinted.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/data/data.h"
#include "engine/render/sprite.h"

namespace nine {

class Rig;

class Outfit {
 public:
  // Throws DataError.
  Outfit(const Rig& rig, std::span<const std::string> skins);

  // What the slot shows when a pose asks for that part. May be the empty sprite.
  Sprite Show(int slot, int part);
  Color Tint(int slot) const { return tints[slot]; }
  bool Has(int part) { return Find(part).has_value(); }

  // How far the figure at rest reaches from its origin, in pixels.
  float Reach();

 private:
  // Either one part, or, if `part` is empty, every part for which `sprite` with its "*" filled in exists.
  struct Layer {
    std::string part;
    std::string sprite;
  };
  struct Answer {
    bool known = false;
    std::optional<Sprite> sprite;
  };

  void PutOn(const Data& skin, int depth);
  void PutOnParts(const Data& parts);
  const std::optional<Sprite>& Find(int part);
  std::optional<Sprite> Search(const std::string& part) const;

  const Rig& rig;
  std::vector<Layer> layers;    // Bottom to top.
  std::vector<Color> tints;     // By slot.
  std::vector<Answer> answers;  // By part. Filled in as parts are shown, so an undrawn figure opens no sheet.
  std::optional<float> reach;
};

}  // namespace nine
