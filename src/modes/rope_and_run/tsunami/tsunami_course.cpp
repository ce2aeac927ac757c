/*
 * Runs one attempt at the course, from the first press to the reload of the scene. Presses and
 * releases go on to the column's controller, which signals back when the leader jumps. Meanwhile
 * Judge waits as a coroutine for the end of the attempt.
 */
#include "modes/rope_and_run/tsunami/tsunami_course.h"

#include "core/flow/scene_load_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/toast_mgr.h"
#include "modes/rope_and_run/tsunami/item_base.h"
#include "modes/rope_and_run/tsunami/mode_tsunami_controller.h"

namespace nine {
namespace {

constexpr float kSecondsBeforeRestart = 2.5f;

ModeTsunamiController& Column() { return ModeTsunamiController::Instance(); }

}  // namespace

void TsunamiCourse::Describe(Fields& fields) {
  fields.Required("course", course);
  fields.Optional("speed", speed);
  fields.Required("jumpMark", jumpMark);
  fields.Required("finish", finish);
  fields.Required("triggerDead", triggerDead);
  fields.Required("inputArea", inputArea);
  fields.Required("hint", hint);
}

void TsunamiCourse::OnStart() {
  inputArea->pressed.Connect(this, &TsunamiCourse::Press);
  inputArea->released.Connect(this, [] { Column().EventUp(); });
  Column().leaderJumped.Connect(this, &TsunamiCourse::MarkJump);
  // This goes through the obstacles once, so one that is added below the node later gets no
  // handler. Each handler keeps its own copy of the Ref, because the loop's reference is gone by
  // the time of the burst.
  for (const Ref<ItemBase>& obstacle : node->GetAllBelow<ItemBase>()) {
    obstacle->burst.Connect(this, [obstacle] {
      Shot("Bomb");
      obstacle->node->SetActive(false);
    });
  }
  Judge();
}

void TsunamiCourse::Press() {
  hint->SetActive(false);
  // Every press sets the same speed again, so repeated presses do not add up.
  course->velocity = {-speed, 0};
  Column().EventDown();
}

// The followers take off from the same spot as their leader.
void TsunamiCourse::MarkJump(PlayerTsunami& leader) {
  Shot("jumpglass");
  InstantiateAt(jumpMark, leader.node->Position(), node);
}

Routine TsunamiCourse::Judge() {
  const auto isWon = [this] { return finish->Position().x < Column().PosXPlayerFirst(); };
  const auto isLost = [this] { return Column().PosXPlayerFirst() < triggerDead->Position().x; };
  co_await Until([=] { return isWon() || isLost(); });
  // If both conditions hold in the same frame, the win counts, since isWon is asked first.
  ToastMgr::Show(isWon() ? "Safe and dry!" : "Swept away!");
  Shot(isWon() ? "Victory" : "Lose");
  co_await Seconds(kSecondsBeforeRestart);
  SceneLoadManager::Instance().LoadCurrentScene();
}

}  // namespace nine
