/*
 * Shows the tutorial's steps one at a time, starting on the first level; completing a part brings
 * up the next unless that is already done.
 */
#include "modes/rope_and_run/rope_rescue/tutorial.h"

#include "core/data/game_data.h"
#include "framework/utils/utils.h"

namespace nine {

void Tutorial::Describe(Fields& fields) {
  fields.Required("stepTutorial", stepTutorial);
  tutPart.resize(stepTutorial.size());
}

void Tutorial::SetCompletPart(int id) {
  tutPart.at(size_t(id)) = true;
  CheckStepTutoral(id + 1);
}

void Tutorial::CheckStepTutoral(int id) {
  if (EntryOr(tutPart, id)) return;
  // After the last step no index matches, so every step is hidden.
  for (int index = 0; const Ref<Node>& step : stepTutorial) step->SetActive(index++ == id);
}

void Tutorial::OnStart() {
  if (GameData::I().CurrentLevelRope() == 0) CheckStepTutoral(kHookTheRope);
}

}  // namespace nine
