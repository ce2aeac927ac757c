/*
 * Closes a screen: CloseAnimated starts its animation, waits for OnClose, then pops the screen
 * through CanvasManager and runs the caller's action.
 */
#include "framework/ui/base_ui_menu.h"

#include "framework/ui/canvas_manager.h"

namespace nine::inline Lattix::inline UI {

void BaseUIMenu::Describe(Fields& fields) {
  fields.Optional("UILayer", uiLayer);
  fields.Optional("canDestroy", canDestroy);
  // Looked up before the field is read, so the animator on the same node serves as the default.
  animUiMgr = node->Get<AnimUIManager>();
  fields.Optional("animUiMgr", animUiMgr);
}

void BaseUIMenu::Pop() { CanvasManager::PopSelf(this); }

void BaseUIMenu::CloseAnimated(std::function<void()> then) {
  if (IsClosing()) return;
  const auto finish = [this, then] {
    if (animUiMgr) animUiMgr->OnClose.Disconnect(this);
    Pop();
    if (then) then();
  };
  if (!animUiMgr) return finish();

  animUiMgr->OnClose.Disconnect(this);  // From a close that was cut short.
  animUiMgr->OnClose.Connect(this, finish);
  animUiMgr->CloseAnim();
}

}  // namespace nine::inline Lattix::inline UI
