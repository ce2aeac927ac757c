// One run of the game: the tree of nodes, the frame that drives it, and everything that would otherwise be a
// global. There is one World at a time, and a new one starts from nothing.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/names.h"
#include "engine/base/signal.h"
#include "engine/time/wait.h"

namespace nine {

class Component;
class Node;

// Per-run state that also takes part in every frame. Hooks run in the order the systems were first used.
class System : public Object {
 public:
  virtual void OnFrameBegin() {}  // Input, before starts.
  virtual void OnBeforeFixedSteps() {}
  virtual void OnFixedStep() {}  // After the components' own.
  // `lead` is how far the frame has run past the last step, as a part of one step.
  virtual void OnAfterFixedSteps(float /*lead*/) {}
  virtual void OnFrameEnd() {}  // After destruction, before drawing.
};

class World {
 public:
  explicit World(uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current() { return *current; }

  // Runs one frame, all but drawing.
  void Step(float realSeconds);
  void SetFocus(bool focused);
  // Tells the components that the application is closing.
  void Quit();

  // --- Scenes, by name: "Spl" is scenes/Spl.json. A broken one is logged and leaves the old one in place.

  // Changes scene at the start of the next frame. Completes also when the scene was broken.
  Completion LoadScene(std::string name);
  // Only between frames.
  bool LoadSceneNow(const std::string& name);
  const std::string& SceneName() const { return sceneName; }

  Signal<> sceneUnloaded;  // The old scene is gone, and the new one not yet created.
  Signal<> sceneLoaded;    // The new scene is created, and not yet started.

  Node& Root() const { return *root; }
  Node& Scene() const { return *scene; }
  // What is under this node survives scene changes.
  Node& Persistent() const { return *persistent; }
  int NodeCount() const;

  // --- Per-run state, by type. It is freed after the nodes, latest first.

  template <class T>
  T* Find() const {
    return IndexOf<T>() < shared.size() ? static_cast<T*>(shared[IndexOf<T>()]) : nullptr;
  }

  // Made on first use if it can be; otherwise it must have been provided.
  template <class T>
  T& Get() {
    if (T* known = Find<T>()) return *known;
    if constexpr (std::is_default_constructible_v<T>) {
      return Provide<T>(std::make_unique<T>());
    } else {
      throw std::logic_error(std::string(TypeName<T>()) + " has not been provided to this World");
    }
  }

  // `Provide<Interface>(std::make_unique<Provider>())`.
  template <class T, class Actual>
  Actual& Provide(std::unique_ptr<Actual> instance) {
    Actual& provided = *instance;
    if constexpr (std::derived_from<Actual, System>) systems.push_back(&provided);
    Keep(IndexOf<T>(), static_cast<T*>(&provided), std::move(instance));
    return provided;
  }

 private:
  friend class Component;
  friend class Node;

  template <class T>
  static size_t IndexOf() {
    static const size_t index = NextIndex();
    return index;
  }
  static size_t NextIndex();
  void Keep(size_t index, void* instance, std::shared_ptr<void> ownership);

  void RunStarts();
  void RunFixedSteps();
  void RunHook(void (Component::*hook)());
  // Drops from the lists of live components those that `gone` picks.
  template <class Gone>
  void Forget(Gone gone);
  template <class... Args>
  void RunSystems(void (System::*hook)(Args...), Args... args);
  void DestroyDoomed();
  void TearDown(Node& node);

  static inline World* current = nullptr;

  std::vector<void*> shared;
  std::vector<std::shared_ptr<void>> owned;
  std::vector<System*> systems;

  std::unique_ptr<Node> root;
  Node* persistent;
  Node* scene;
  std::string sceneName;
  std::optional<std::pair<std::string, Completion>> nextScene;

  std::vector<Ref<Component>> unstarted;
  std::vector<Component*> live;  // Every started component, in the order they started.
  // Those of them whose class has its own of each frame's hooks, in the same order: a crowd has thousands of
  // components, and going through them all for each hook would cost more than the few that have it.
  std::array<std::vector<Component*>, 4> hooked;  // By Component::HookNumber.
  std::vector<Ref<Node>> doomed;
  double unsteppedTime = 0;
};

// The run's one T. Use it wherever a static variable beckons.
template <class T>
T& PerRun() {
  return World::Current().Get<T>();
}

}  // namespace nine
