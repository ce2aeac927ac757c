/*
 * Grows a popup's parts from nothing when it is enabled and shrinks them again on CloseAnim. Both
 * are routines that wait in real seconds between steps, and closing first stops an opening that is
 * still under way. Close ends by switching off the main panel and emitting OnClose, which tells
 * the owner that the popup can be put away.
 */
#include "framework/ui/anim_ui_manager.h"

#include "framework/events/event_dispatcher.h"

namespace nine::inline AnimToolUI {
namespace {

void Collapse(Node& part) {
  part.KillTweens();
  part.SetScale(0);
}

void Shrink(Node& part, float seconds) {
  part.KillTweens();
  part.ScaleTo(0, seconds).With(Ease::InBack).InRealTime();
}

}  // namespace

void AnimUI::Describe(Fields& fields) {
  fields.Required("parentObj", parentObj);
  fields.Optional("easeAnim", easeAnim);
  fields.Optional("timeDelay", timeDelay);
  fields.Optional("timeScale", timeScale);
  fields.Optional("timeDelayChildren", timeDelayChildren);
  fields.Optional("childrenObj", childrenObj);
}

void AnimUIManager::Describe(Fields& fields) {
  fields.Optional("animTypeClose", animTypeClose);
  fields.Optional("useAnimChildren", useAnimChildren);
  fields.Optional("useTimeChildren", useTimeChildren);
  fields.Optional("timeScale", timeScale);
  fields.Optional("timeDelayOpen", timeDelayOpen);
  fields.Optional("timeDelayClose", timeDelayClose);
  fields.Optional("timeDelayOpenChildren", timeDelayOpenChildren);
  fields.Optional("targetScale", targetScale);
  fields.Required("animObj", animObj);
  // Open and Close take the first part without a test, so an empty list has to be refused here.
  if (animObj.empty()) fields.Fail("animObj", "needs at least the main panel");
}

void AnimUIManager::CloseAnim() {
  if (IsClosing()) return;
  PostEvent(this, EventID::UIAnimClose);
  // Must come before Close starts: a stopped opening can no longer grow parts that are shrinking,
  // and the new routine is not stopped with it.
  StopRoutines();
  closing = Close();
}

Routine AnimUIManager::Open() {
  // Every part is collapsed before the panel is switched on, so later parts do not show at full
  // size while they wait.
  for (const AnimUI& part : animObj) Collapse(*part.parentObj);
  animObj.front().parentObj->SetActive(true);
  for (const AnimUI& part : animObj) {
    if (part.timeDelay > 0) co_await RealSeconds(part.timeDelay);
    part.parentObj->ScaleTo(targetScale, part.timeScale).With(part.easeAnim).InRealTime();
    if (useAnimChildren) OpenChildren(part);
  }
}

// The part is taken by value, so the routine has its own copy across its waits.
Routine AnimUIManager::OpenChildren(AnimUI part) {
  for (const Ref<Node>& child : part.childrenObj) Collapse(*child);
  co_await RealSeconds(timeDelayOpen + (useTimeChildren ? timeDelayOpenChildren : 0));
  for (const Ref<Node>& child : part.childrenObj) {
    child->ScaleTo(targetScale, timeScale).With(Ease::OutBack).InRealTime();
    if (useTimeChildren) co_await RealSeconds(part.timeDelayChildren);
  }
}

Routine AnimUIManager::Close() {
  const bool together = animTypeClose == AnimType::Together;
  for (const AnimUI& part : animObj) {
    if (useAnimChildren) ShrinkChildren(part);
    if (!together) {
      // With the default delays and children animated, Sequence waits 0.1 + 0.1 = 0.2 seconds
      // before each part. Custom with a part delay of 0.3 waits 0.4.
      const float ownWait = animTypeClose == AnimType::Custom ? part.timeDelay : timeDelayOpen;
      co_await RealSeconds(ownWait + (useAnimChildren ? timeDelayOpen : 0));
    }
    Shrink(*part.parentObj, part.timeScale);
  }
  // This wait, not the end of the tweens, decides when the main panel goes off.
  co_await RealSeconds(together ? timeDelayClose : timeDelayOpen);
  animObj.front().parentObj->SetActive(false);
  OnClose.Emit();
}

void AnimUIManager::ShrinkChildren(const AnimUI& part) const {
  for (const Ref<Node>& child : part.childrenObj) Shrink(*child, timeScale);
}

}  // namespace nine::inline AnimToolUI
