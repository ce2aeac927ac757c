// A line of text that shows over everything for a moment.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "framework/singletons/singleton.h"

namespace nine {

class ToastMgr final : public SceneSingleton<ToastMgr> {
 public:
  void Describe(Fields& fields) override {
    fields.Required("toastText", toastText);
    fields.Required("panel", panel);
  }

  // Replaces whatever is showing. The panel's own animation hides it again.
  static void Show(std::string message) {
    if (!Exists()) return;
    Instance().toastText->SetText(std::move(message));
    Instance().panel->SetActive(false);
    Instance().panel->SetActive(true);
  }

 private:
  // It spoke of the old scene, and would lie over the new one's first hint.
  void OnStart() override {
    World::Current().sceneUnloaded.Connect(this, [this] { panel->SetActive(false); });
  }

  Ref<Label> toastText;
  Ref<Node> panel;
};

}  // namespace nine
