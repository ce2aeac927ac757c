/*
 * Counts the breaks under way, and freezes time and hides input while there are any.
 */
#include "services/ad_break.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

namespace nine {
namespace {

struct AdBreaks {
  int count = 0;
};

void CountBreaks(int change) {
  // The count changes first, since IsAdBreak reads it below.
  PerRun<AdBreaks>().count += change;
  Time().SetFrozen(IsAdBreak());
  Input().SetHidden(IsAdBreak());
}

}  // namespace

void BeginAdBreak() { CountBreaks(+1); }
void EndAdBreak() { CountBreaks(-1); }
bool IsAdBreak() { return PerRun<AdBreaks>().count > 0; }

}  // namespace nine
