/*
 * Builds waits as small closures that hold their own start frame, end time or condition.
 */
#include "engine/time/wait.h"

#include "engine/time/clock.h"

namespace nine {
namespace {

Wait Lapse(float seconds, TimeBase base) {
  return Until([frame = Time().Frame(), end = Time().Now(base) + seconds, base] {
    // The frame test makes zero seconds wait too, since a wait is first asked within the frame
    // that starts it.
    return Time().Frame() > frame && Time().Reached(end, base);
  });
}

}  // namespace

Wait Seconds(float gameSeconds) { return Lapse(gameSeconds, TimeBase::Game); }
Wait RealSeconds(float realSeconds) { return Lapse(realSeconds, TimeBase::Real); }
Wait NextFrame() { return Lapse(0, TimeBase::Real); }

Wait EndOfFrame() {
  // The first question comes at the co_await itself, so the second is the one at the end of the
  // frame.
  return {[asked = 0]() mutable { return asked++ ? Progress::Done : Progress::Pending; },
          Wait::Moment::EndOfFrame};
}

Wait Until(std::function<bool()> condition) {
  return {[condition = std::move(condition)] { return condition() ? Progress::Done : Progress::Pending; }};
}

}  // namespace nine
