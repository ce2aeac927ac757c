/*
 * Exercises scenes from the outside: it builds nodes from JSON or prefabs, steps the world, and
 * checks what is left. Probe supplies most of the evidence, since its lifecycle hooks append lines
 * to one Diary kept per run, which a test empties between phases to compare order exactly. Much of
 * the work (starting components, completing loads, removing destroyed nodes) happens inside a
 * step, so several tests check the state both before and after one.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/scene/pool.h"
#include "platform/folders.h"
#include "support/world_test.h"

namespace nine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by every Probe of a run, so the order of lines is the order of calls across all nodes,
// not within one.
struct Diary {
  std::vector<std::string> lines;
};

// Writes its life in the diary.
class Probe final : public Component {
 public:
  enum class Mood { Calm, VeryCross };

  // These names are the keys JSON may use under "Probe". They are all optional, so a bare "Probe":
  // {} is valid and keeps the defaults below.
  void Describe(Fields& fields) override {
    fields.Optional("target", target);
    fields.Optional("peer", peer);
    fields.Optional("speed", speed);
    fields.Optional("mood", mood);
    fields.Optional("spawn", spawn);
  }

  Ref<Node> target;
  Ref<Probe> peer;
  int speed = 0;
  Mood mood = Mood::Calm;
  Prefab spawn;
  std::function<void()> onUpdate;

 private:
  void Write(const char* what) { PerRun<Diary>().lines.push_back(node->name + what); }

  void OnCreate() override { Write(" created"); }
  void OnDisable() override { Write(" disabled"); }
  void OnDestroy() override { Write(" destroyed"); }
  // The line is written before the copy is made, so in the diary "A started" precedes the "probe
  // created" that it causes.
  void OnStart() override {
    Write(" started");
    if (spawn) Instantiate(spawn);
  }
  // Tests put their per-frame code here to have it run inside the world's own update, where a
  // failure is reported with this Probe's name.
  void OnUpdate() override {
    if (onUpdate) onUpdate();
  }
};

struct Scenes : WorldTest {
  // The prefab's "/Hand" is a path from the root of each copy, so each copy finds its own Hand
  // unless the field is overridden.
  Scenes() {
    PerRun<Registry>().Add<Probe>();
    Assets().Supply("prefabs/probe.json", R"({"components": {"Probe": {"speed": 1, "target": "/Hand"}},
                                              "children": [{"name": "Hand", "position": [1, 0]}]})");
  }

  // Reading also empties the diary, so the next expectation sees only what happened since.
  static std::vector<std::string> TakeDiary() { return std::exchange(PerRun<Diary>().lines, {}); }
};

TEST_F(Scenes, EverythingIsCreatedBeforeAnythingStartsAndLatecomersStartInTheSameFrame) {
  Node& top = Make(R"({"children": [{"name": "A", "components": {"Probe": {"spawn": "probe"}}},
                                    {"name": "Off", "active": false, "components": {"Probe": {}}},
                                    {"name": "B", "components": {"Probe": {}}}]})");
  Step();
  // A starts first and spawns a probe, which is created on the spot but starts after B, which was
  // already waiting. Off is inactive, so it writes nothing at all.
  EXPECT_THAT(TakeDiary(), ElementsAre("A created", "B created", "A started", "probe created", "B started",
                                       "probe started"));

  top.Find("B")->SetActive(false);
  // Activating again writes neither "created" nor "started": both happen once in a component's
  // life.
  top.Find("B")->SetActive(true);
  top.Destroy();
  Step();
  // The first "B disabled" comes from SetActive, the other two from Destroy. Everything is
  // disabled before anything is destroyed, and Off, which was never created, has no end to report.
  // The spawned probe is not under top and stays.
  EXPECT_THAT(TakeDiary(),
              ElementsAre("B disabled", "A disabled", "B disabled", "A destroyed", "B destroyed"));
}

TEST_F(Scenes, ARefReadsAbsentOnceItsObjectIsGoneAndUsingItOnlyLogs) {
  const Ref victim = &Instantiate("probe");
  const Ref<Probe> user = Instantiate("probe").Get<Probe>();
  victim->Destroy();
  // Destroy only marks the node; a Ref to it goes on reading as present until the step removes it.
  EXPECT_TRUE(victim);
  Step();
  Instantiate("probe");  // Takes over the slots.
  // A Ref must tell its object from a newcomer in the same slot, or this would now read the new
  // probe.
  EXPECT_FALSE(victim);

  bool laterOneRan = false;
  // Using the dead Ref ends this one update with a logged error that names the component and its
  // node. The update of the probe made after it must still run.
  user->onUpdate = [&] { victim->SetActive(false); };
  Instantiate("probe").Get<Probe>()->onUpdate = [&] { laterOneRan = true; };
  Step();
  EXPECT_TRUE(laterOneRan);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Probe on Scene/probe: used a Ref")));
}

TEST_F(Scenes, OverridesMergeFieldByFieldAndPathsBelongToTheFileTheyAreWrittenIn) {
  Node& top = Make(R"({"children": [
    {"name": "Hand"},
    {"name": "A", "prefab": "probe", "components": {"Probe": {"mood": "very-cross", "peer": "/B"}}},
    {"name": "B", "prefab": "probe", "position": [5, 0], "scale": [-2, 2],
     "components": {"Probe": {"target": "/Hand"}}, "overrides": {"Hand": {"position": [2, 1]}},
     "children": [{"name": "peer", "prefab": "probe"}]}]})");
  // Paths start at the root of the file that holds them: A's target comes from the prefab and
  // means A/Hand, while B's "/Hand", written in this scene, means the scene's first child.
  const Ref<Probe> a = top.Find("A")->Get<Probe>(), b = top.Find("B")->Get<Probe>();

  EXPECT_EQ(a->speed, 1);
  // "very-cross" in the data matches the enumerator VeryCross.
  EXPECT_EQ(a->mood, Probe::Mood::VeryCross);
  EXPECT_EQ(a->target, top.Find("A/Hand"));
  EXPECT_EQ(a->peer, b);
  EXPECT_EQ(b->target.Get(), &top.Child(0));
  // No data sets B's peer. A Ref field left out is filled from the child that bears the field's
  // name, here the child "peer".
  EXPECT_EQ(b->peer->node->name, "peer");
  // The override moves the Hand inside B's copy, and Position is in world space: x is 5 + (-2 * 2)
  // = 1 and y is 0 + 2 * 1 = 2.
  EXPECT_EQ(top.Find("B/Hand")->Position(), Vec2(1, 2));
}

// What a prefab is made of, and the prefabs that its fields name, are read as it is preloaded: copies can be
// made after the files are gone. What it does not name is not read.
TEST_F(Scenes, APreloadedPrefabNeedsNoFileToBeCopiedNorDoThoseThatItNames) {
  const platform::TemporaryFolder folder;
  std::filesystem::create_directory(folder.PathOf("prefabs"));
  const std::map<std::string, std::string> files{
      {"whole", R"({"prefab": "part", "components": {"Probe": {"spawn": "spawned"}},
                    "children": [{"name": "Label", "components": {"Probe": {"mood": "calm"}}}]})"},
      {"part", R"({"children": [{"name": "Inner", "prefab": "inner"}]})"},
      {"inner", R"({"components": {"Probe": {"speed": 3}}})"},
      {"spawned", R"({"name": "Spawned"})"},
      {"unnamed", "{}"}};
  // The stream is a temporary, so each file is flushed and closed by the end of the statement,
  // before the preload reads it.
  for (const auto& [name, text] : files) std::ofstream(folder.PathOf("prefabs/" + name + ".json")) << text;
  Assets().AddFolder(folder.Path());

  Preload(Prefab("whole"));
  for (const auto& [name, text] : files) std::filesystem::remove(folder.PathOf("prefabs/" + name + ".json"));
  Node& copy = Instantiate(Prefab("whole"));
  // Label's Probe copies its spawn prefab in OnStart, which needs a step; only then can "Spawned"
  // be found in the scene.
  Step();
  EXPECT_EQ(copy.Find("Inner")->Get<Probe>()->speed, 3);
  EXPECT_TRUE(world.Scene().Find("Spawned"));
  // No field or prefab named this one, so it was not read in advance, and its file is gone by now.
  EXPECT_THROW(Instantiate(Prefab("unnamed")), DataError);
}

struct Watcher final : Component {
  // Required makes an unset probe an error, though a child named "probe" may still supply it, as
  // one of the cases below shows.
  void Describe(Fields& fields) override { fields.Required("probe", probe); }
  Ref<Probe> probe;
};

TEST_F(Scenes, BrokenContentSaysWhereAndLeavesNothingBehind) {
  PerRun<Registry>().Add<Watcher>();
  // Each first string is spliced into a child named Bad, and the second is a part of the expected
  // message. Make's own text counts as prefabs/test.json, which is why the prefab "test" contains
  // itself. In the Watcher case the child "probe" is chosen by name and found wanting, even though
  // Bad itself has a Probe.
  const std::pair<const char*, const char*> kCases[] = {
      {R"("components": {"Probe": {"sped": 1}})", "prefabs/test.json: Bad/Probe/sped: unknown field"},
      {R"("components": {"Probe": {"speed": 1.5}})", "Bad/Probe/speed: expected a whole number"},
      {R"("components": {"Probe": {"target": "Nobody"}})", "Bad/Probe/target: there is no node"},
      {R"("components": {"Probe": {"peer": ".."}})", "Bad/Probe/peer: that node has no Probe"},
      {R"("components": {"Watcher": {}, "Probe": {}}, "children": [{"name": "probe"}])",
       "Bad/Watcher: the node \"probe\" has no Probe"},
      {R"("components": {"Probe": {"mood": "Sad"}})",
       "Bad/Probe/mood: \"Sad\" is not one of: Calm VeryCross"},
      {R"("components": {"Prob": {}})", "Bad/Prob: no component"},
      {R"("components": {"PolygonCollider": {}})", "Bad/PolygonCollider: the field \"points\" must be set"},
      {R"("position": [1])", "Bad/position: expected a list of 2"},
      {R"("prefab": "nothing")", "Bad/prefab: there is no prefabs/nothing.json"},
      {R"("prefab": "test")", "contains itself"},
      {R"("children": [7])", "Bad/0: expected an object"},
      {R"("tag" "x")", "prefabs/test.json: parse error at line 1"},
  };
  // Counted once before all cases, so a node left over by any failed Make shows at the end.
  const int nodes = world.NodeCount();
  for (const auto& [fault, message] : kCases) {
    EXPECT_THAT([&] { Make(std::string(R"({"children": [{"name": "Bad", )") + fault + "}]}"); },
                testing::ThrowsMessage<DataError>(HasSubstr(message)));
  }
  EXPECT_EQ(world.NodeCount(), nodes);
}

TEST_F(Scenes, ALoadTakesTheOldSceneUnlessKeptOrTheNewOneIsBroken) {
  Assets().Supply("scenes/Next.json", "{}");
  const Ref plain = &Instantiate("probe"), kept = &Instantiate("probe");
  kept->KeepAcrossScenes();

  const Completion broken = world.LoadScene("Nowhere");
  Step();
  // A load that fails is still done after the step, so nobody waits for it forever, and the old
  // scene stays.
  EXPECT_TRUE(broken.IsDone() && plain);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Nowhere.json")));

  world.LoadScene("Next");
  // LoadScene only asks for the change; the old scene lives until the next step.
  EXPECT_TRUE(plain);
  Step();
  EXPECT_TRUE(!plain && kept && kept->IsActiveInTree());
  EXPECT_EQ(world.SceneName(), "Next");
}

TEST_F(Scenes, ASignalSurvivesWhatItsListenersDo) {
  Signal<int> signal;
  std::string heard;
  auto first = std::make_unique<Object>(), second = std::make_unique<Object>(),
       third = std::make_unique<Object>();
  // The listener goes on using its captures after it has disconnected itself, so the signal must
  // keep a running listener alive until it returns.
  signal.Connect(first.get(), [&](int) {
    heard += "1";
    second.reset();
    signal.Disconnect(third.get());
    signal.Disconnect(first.get());
    signal.Connect(first.get(), [&](int) { heard += "4"; });
  });
  signal.Connect(second.get(), [&](int) { heard += "2"; });
  signal.Connect(third.get(), [&](int) { heard += "3"; });
  signal.Emit(0);
  signal.Emit(0);
  // In the first Emit the second listener's owner is gone and the third is disconnected before
  // their turn, and the one added meanwhile has to wait. The second Emit reaches only that one.
  EXPECT_EQ(heard, "14");
}

// Each frame's hooks are called only for a class that has its own, so these declare theirs in every way that
// that could be missed: privately, in a base, or only some of them.
class Counter : public Component {
 public:
  std::map<std::string, int> heard;

 private:
  void OnAnimate() override { ++heard["animate"]; }
  void OnLateUpdate() override { ++heard["late"]; }
};

// Declares no hook itself; both must be found in its base.
struct Heir final : Counter {};

class Keen final : public Counter {
 public:
  void OnFixedStep() override { ++heard["fixed"]; }

 protected:
  void OnUpdate() override { ++heard["update"]; }
};

TEST_F(Scenes, EveryFrameHookReachesAClassThatHasItWhereverItIsDeclared) {
  PerRun<Registry>().Add<Heir, Keen>();
  Node& top = Make(R"({"children": [{"name": "Heir", "components": {"Heir": {}}},
                                    {"name": "Keen", "components": {"Keen": {}}}]})");
  Counter& added = top.AddChild("Added").Add<Heir>();
  Step(0.5f);

  const std::map<std::string, int> heir = top.Find("Heir")->Get<Heir>()->heard;
  const std::map<std::string, int> keen = top.Find("Keen")->Get<Keen>()->heard;
  // Half a second is 30 frames. Comparing whole maps also shows that no other key was counted.
  EXPECT_EQ(heir, (std::map<std::string, int>{{"animate", 30}, {"late", 30}}));
  // A component added by code must get the same calls as one made from data.
  EXPECT_EQ(added.heard, heir);
  EXPECT_EQ(keen.at("update"), 30);
  EXPECT_EQ(keen.at("late"), 30);
  // Fixed steps keep their own rate, apart from that of the frames, so only a lower bound is
  // checked.
  EXPECT_GE(keen.at("fixed"), 20);
}

TEST_F(Scenes, APooledCopyComesBackFreshAndAnOldDelayDoesNotCutItsNextUseShort) {
  Pool& pool = PerRun<Pool>();
  Node& copy = pool.Spawn("probe", Vec2(1, 1));
  copy.ScaleTo(3, 5);
  pool.DespawnAfter(copy, 1);
  Step(0.5f);
  pool.Despawn(copy);
  // The second Despawn must change nothing. Were the copy put back twice, the two spawns below
  // would both return it.
  pool.Despawn(copy);

  EXPECT_EQ(&pool.Spawn("probe", Vec2(2, 2)), &copy);
  EXPECT_NE(&pool.Spawn("probe"), &copy);
  // The old delay had half a second left and would run out in the middle of this step, on a copy
  // that is in use again.
  Step(1);
  EXPECT_TRUE(copy.IsActive());
  EXPECT_EQ(copy.Position(), Vec2(2, 2));
  // The five-second ScaleTo was cut off at 0.5 s: its tween must end with the first use, and the
  // scale must be put back.
  EXPECT_EQ(copy.Scale(), Vec2(1, 1));
}

}  // namespace
}  // namespace nine
