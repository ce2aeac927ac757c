/*
 * Gives each Object a slot, a freed one if possible, and raises its generation at destruction so
 * that older Refs stop matching.
 */
#include "engine/base/ref.h"

namespace nine {

constinit std::vector<uint32_t> Object::generations;
constinit std::vector<uint32_t> Object::freeSlots;

Object::Object() {
  if (freeSlots.empty()) {
    slot = uint32_t(generations.size());
    generations.push_back(1);
    return;
  }
  slot = freeSlots.back();
  freeSlots.pop_back();
}

Object::~Object() {
  ++generations[slot];
  freeSlots.push_back(slot);
}

}  // namespace nine
