// The designer's panel in the scene RunWorkbench: it lays a track from typed lists.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "modes/rope_and_run/run/spawn_trap_manager.h"

namespace nine {

class Tool final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void BtntoolOnclick();
  void Btnokclick();
  // Throws std::invalid_argument, with words for the designer.
  std::vector<SpawnTrapManager::CustomTrap> TypedTraps() const;

  Ref<Node> panel;
  Ref<Node> parent;
  Ref<Button> toolBtn;
  Ref<Button> okBtn;
  Ref<TextField> inputlisttrap;
  Ref<TextField> inputtrapdist;
  Ref<TextField> inputtraprear;
  Ref<TextField> inputmapdis;
  Ref<Label> errorText;
};

}  // namespace nine
