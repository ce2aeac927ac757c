// A control that sinks under a press and clicks when it is released over itself.
#pragma once

#include <string>

#include "engine/ui/control.h"

namespace nine {

// If its node's Image has a twin named "..._pressed", that shows while it is down; likewise "..._disabled",
// or the one "..._disabled" of its family ("button_go" finds "button_disabled").
class Button : public Control {
 public:
  void Describe(Fields& fields) override;
  void Restyle(WidgetLook& look) override;

  // Takes `(this, lambda)` or `(this, &Class::Method)`.
  void OnClick(auto owner, auto function) { clicked.Connect(owner, std::move(function)); }

  Signal<> clicked;
  std::string sound = "button";  // Empty for none.

 protected:
  virtual void Click() { clicked.Emit(); }

  void OnUpdate() override;
  void OnDisable() override { depth = 0; }

 private:
  void OnPress(const Touch&) override { down = true; }
  void OnDrag(const Touch& touch) override { down = Covers(touch.position); }
  void OnRelease(const Touch&) override;
  void OnCancel(const Touch&) override { down = false; }

  bool down = false;
  float depth = 0;  // From 0 at rest to 1 fully down.
};

}  // namespace nine
