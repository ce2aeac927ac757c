// For whoever must put a branch in order before its components see it, as UI layout does.
#pragma once

#include "engine/base/signal.h"

namespace nine {

class Node;

// One per run: PerRun<Arrivals>().
struct Arrivals {
  // With the top of a branch that has just been switched on, or put under an active parent. None of its
  // components has heard of it yet.
  Signal<Node&> branchArrived;
};

}  // namespace nine
