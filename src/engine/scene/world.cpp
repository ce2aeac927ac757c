/*
 * Drives the frame and owns the run's state. Components wait in `unstarted` until RunStarts moves
 * them into `live` and the `hooked` lists, which RunHook then walks for each stage of Step. Doomed
 * nodes stay in the tree until DestroyDoomed, near the end of the frame, because those lists hold
 * bare pointers: TearDown runs the last hooks, Forget drops the pointers, and only then are the
 * nodes detached. Hooks run inside Guarded, one call at a time.
 */
#include "engine/scene/world.h"

#include "engine/base/guard.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_builder.h"
#include "engine/time/scheduler.h"

namespace nine {
namespace {

// A longer frame (a dragged window, a debugger) slows the game rather than making it leap.
constexpr float kLongestFrame = 0.1f;

int CountNodes(const Node& node) {
  int count = 1;
  for (int i = 0; i < node.ChildCount(); ++i) count += CountNodes(node.Child(i));
  return count;
}

}  // namespace

Clock& Time() { return PerRun<Clock>(); }

World::World(uint64_t seed) : root(std::make_unique<Node>("World")) {
  // No destructor runs for an object whose constructor threw, so a refused second World leaves
  // `current` pointing at the first.
  if (current) throw std::logic_error("there can be only one World at a time");
  current = this;
  Provide<Generator>(std::make_unique<Generator>(seed));
  root->activeInTree = true;
  persistent = &root->AddChild("Persistent");
  scene = &root->AddChild("Scene");
}

World::~World() {
  Get<Scheduler>().Clear();
  root.reset();
  // A vector promises no order of destruction, hence the loop. The Generator, provided first, goes
  // last, and `current` still stands while destructors run.
  while (!owned.empty()) {
    const std::shared_ptr<void> last = std::move(owned.back());
    owned.pop_back();
  }
  current = nullptr;
}

void World::Step(float realSeconds) {
  Scheduler& scheduler = Get<Scheduler>();
  Time().Advance(std::clamp(realSeconds, 0.f, kLongestFrame));

  // The request is taken out before loading, so a hook that asks for another scene meanwhile files
  // a new request for the next frame.
  if (const auto request = std::exchange(nextScene, std::nullopt)) {
    LoadSceneNow(request->first);
    request->second.Finish();
  }
  RunSystems(&System::OnFrameBegin);
  RunStarts();
  RunFixedSteps();
  RunHook(&Component::OnUpdate);
  scheduler.ResumeRoutines(Wait::Moment::AfterUpdates);
  scheduler.MakeCalls();
  AdvanceTweens();
  RunHook(&Component::OnAnimate);
  RunHook(&Component::OnLateUpdate);
  scheduler.ResumeRoutines(Wait::Moment::EndOfFrame);
  RunStarts();  // Nothing is drawn before it has started.
  DestroyDoomed();
  RunSystems(&System::OnFrameEnd);
}

void World::SetFocus(bool focused) {
  for (size_t i = 0; i < live.size(); ++i) {
    if (live[i]->running) Guarded(live[i], [&] { live[i]->OnFocus(focused); });
  }
}

void World::Quit() { RunHook(&Component::OnQuit); }

Completion World::LoadScene(std::string name) {
  // A second request before the frame begins replaces the name but keeps the Completion: after "A"
  // and then "B", only B loads, and both callers wait on the same one. It is copied out first
  // because emplace destroys the old pair.
  const Completion loaded = nextScene ? nextScene->second : Completion();
  nextScene.emplace(std::move(name), loaded);
  return loaded;
}

bool World::LoadSceneNow(const std::string& name) {
  std::unique_ptr<Node> next;
  if (!Guarded(nullptr, [&] { next = SceneBuilder::Build("scenes/" + name + ".json"); })) return false;

  // The old scene stays in place, switched off, while it goes: whatever its last hooks make goes with it.
  TearDown(*scene);
  // Has to come between the hooks and Detach, whose discarded result frees the old nodes that
  // these lists still point into.
  Forget([](const Component* component) { return component->destroyed; });
  scene->Detach();

  scene = next.get();
  sceneName = name;
  Guarded(nullptr, [this] { sceneUnloaded.Emit(); });
  root->Adopt(std::move(next));
  Guarded(nullptr, [this] { sceneLoaded.Emit(); });
  return true;
}

int World::NodeCount() const { return CountNodes(*root); }

size_t World::NextIndex() {
  // Counts across Worlds, because IndexOf remembers a type's number for the whole process.
  static size_t count = 0;
  return count++;
}

void World::Keep(size_t index, void* instance, std::shared_ptr<void> ownership) {
  // Slots skipped over are filled with null, which Find reports as not there yet. Index 3 in an
  // empty list makes four slots, three of them null.
  if (shared.size() <= index) shared.resize(index + 1);
  shared[index] = instance;
  owned.push_back(std::move(ownership));
}

void World::RunStarts() {
  // The list grows as starts instantiate things.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    // The order of the tests matters: a component that is not running leaves the list with
    // `started` still false, and one that is running has it set before OnStart, so it cannot start
    // twice.
    if (!component || !component->running || std::exchange(component->started, true)) continue;
    live.push_back(component);
    for (size_t hook = 0; hook < hooked.size(); ++hook) {
      // One bit for each list: hooks of 5, binary 101, puts the component in lists 0 and 2.
      if (component->hooks & (1 << hook)) hooked[hook].push_back(component);
    }
    Guarded(component, [component] { component->OnStart(); });
  }
  unstarted.clear();
}

void World::RunFixedSteps() {
  RunSystems(&System::OnBeforeFixedSteps);
  // Time short of a whole step carries over. With a step of 0.02, a first frame of 0.05 runs two
  // steps, keeps 0.01 and reports a lead of 0.5.
  for (unsteppedTime += Time().Delta(); unsteppedTime >= kFixedStep; unsteppedTime -= kFixedStep) {
    RunHook(&Component::OnFixedStep);
    RunSystems(&System::OnFixedStep);
  }
  RunSystems(&System::OnAfterFixedSteps, float(unsteppedTime / kFixedStep));
}

void World::RunHook(void (Component::*hook)()) {
  // Starts add to the lists walked below, so they run before the walk: growing a vector inside its
  // range-for would invalidate the loop's iterators.
  RunStarts();
  static_assert(std::tuple_size_v<decltype(hooked)> == Component::kFrameHooks);
  const int number = Component::HookNumber(hook);
  for (Component* component : number < Component::kFrameHooks ? hooked[number] : live) {
    if (component->running) Guarded(component, [=] { (component->*hook)(); });
  }
}

template <class Gone>
void World::Forget(Gone gone) {
  std::erase_if(live, gone);
  for (std::vector<Component*>& components : hooked) std::erase_if(components, gone);
}

template <class... Args>
void World::RunSystems(void (System::*hook)(Args...), Args... args) {
  // By index, since a hook may be the first to use a system, which appends it here; it then takes
  // part in this same pass.
  for (size_t i = 0; i < systems.size(); ++i) Guarded(nullptr, [&] { (systems[i]->*hook)(args...); });
}

void World::DestroyDoomed() {
  if (doomed.empty()) return;

  // Every hook runs before anything is freed, and may doom more nodes.
  for (size_t i = 0; i < doomed.size(); ++i) {
    if (Node* node = doomed[i].Get()) TearDown(*node);
  }
  Forget([](const Component* component) { return component->node->IsDoomed(); });
  for (const Ref<Node>& node : std::exchange(doomed, {})) {
    // Empty when the node went with a doomed ancestor earlier in this loop.
    if (node) node->Detach();
  }
}

void World::TearDown(Node& node) {
  node.SetActive(false);
  for (const Ref<Component>& component : node.GetAllBelow<Component>()) {
    component->SetEnabled(false);  // A hook may have switched the branch back on.
    // A component that was never created is marked destroyed but gets no OnDestroy; one reached
    // twice, through nested doomed nodes, gets it once.
    if (std::exchange(component->destroyed, true) || !component->created) continue;
    Guarded(component.Get(), [&] { component->OnDestroy(); });
  }
}

}  // namespace nine
