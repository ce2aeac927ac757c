// The base of every screen and popup. CanvasManager opens and closes them.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "framework/singletons/singleton.h"
#include "framework/ui/anim_ui_manager.h"

namespace nine::inline Lattix::inline UI {

// Bottom to top.
enum class eUILayer { Background, Menu, Popup, AlwaysOnTop };

// What a screen is opened with. Each screen says what its own mean.
class InitParams {
 public:
  using Value = std::variant<bool, int, float, std::string>;

  InitParams(std::initializer_list<Value> values = {}) : values(values) {}

  // `fallback` if there are too few, or that one is of another type.
  template <class T>
  T At(size_t index, T fallback) const {
    const T* value = index < values.size() ? std::get_if<T>(&values[index]) : nullptr;
    return value ? *value : fallback;
  }

 private:
  std::vector<Value> values;
};

// A screen's OnEnable runs at every opening, before Init; its OnStart only once, after the first. An override
// of Describe begins by calling this one.
class BaseUIMenu : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void Init(const InitParams&) {}
  // Closes it at once.
  virtual void Pop();
  // The back key, while it is the top screen.
  virtual void HandleSafeChoice() {}

  eUILayer UILayer() const { return uiLayer; }
  const std::string& UIIdentifier() const { return uiIdentifier; }

  // Real seconds as the top menu since it was last opened.
  float MenuActiveTime() const { return menuActiveTime; }
  void UpdateActiveTime(float delta) { menuActiveTime += delta; }
  void ResetActiveTime() { menuActiveTime = 0; }

 protected:
  // Plays the close animation, if it has one, then pops and runs `then`. Ignored while it is already closing.
  void CloseAnimated(std::function<void()> then = {});
  bool IsClosing() const { return animUiMgr && animUiMgr->IsClosing(); }

  Ref<AnimUIManager> animUiMgr;

 private:
  friend class CanvasManager;

  eUILayer uiLayer = eUILayer::Menu;
  bool canDestroy = false;
  std::string uiIdentifier;
  float menuActiveTime = 0;
};

// A screen that others reach by its type: `BattleMenu::I()`.
template <class T>
using SingletonUI = ComponentSingleton<T, BaseUIMenu>;

}  // namespace nine::inline Lattix::inline UI
