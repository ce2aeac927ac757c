/*
 * Places small components in a test world and checks who holds a singleton and who hears an event.
 * Listeners made by Note add a letter to heard, and PostWin empties it, posts once and returns it,
 * so one string shows both who was called and in what order. Errors are collected with TakeErrors,
 * which lets a test count the complaints.
 */
#include "framework/events/event_dispatcher.h"
#include "framework/singletons/singleton.h"
#include "support/world_test.h"

namespace nine {
namespace {

using namespace testing;

struct Manager : SceneSingleton<Manager> {
  void OnStart() override { hasStarted = true; }
  // Stays false on a duplicate, which is turned away before it starts.
  bool hasStarted = false;
};
struct Record : ManualSceneSingleton<Record> {};

class Framework : public WorldTest {
 protected:
  template <class T>
  T& Place() {
    // Each component gets a node of its own, so destroying one leaves the others in place.
    return world.Scene().AddChild("Node").Add<T>();
  }

  void Note(const Component& owner, char letter) {
    RegisterListener(&owner, EventID::Win, [this, letter] { heard += letter; });
  }
  std::string PostWin() {
    heard.clear();
    PostEvent(nullptr, EventID::Win);
    return heard;
  }

  std::string heard;
};

TEST_F(Framework, TheFirstSingletonWinsUntilItIsGone) {
  Manager& first = Place<Manager>();
  Manager& second = Place<Manager>();
  Record& firstRecord = Place<Record>();
  Place<Record>();
  Step();
  EXPECT_EQ(&Manager::Instance(), &first);
  EXPECT_FALSE(second.hasStarted);
  EXPECT_EQ(&Record::I(), &firstRecord);

  // A level is swapped within one frame.
  first.node->Destroy();
  // Placed before the next frame runs, so the destroyed first must already have given up its
  // claim; otherwise this one would be refused as a duplicate.
  Manager& successor = Place<Manager>();
  firstRecord.node->Destroy();
  Step();
  EXPECT_EQ(&Manager::Instance(), &successor);
  EXPECT_FALSE(Record::IsInstanceValid());
}

TEST_F(Framework, AnAbsentSingletonIsMadeWithOneComplaint) {
  EXPECT_FALSE(Manager::Exists());
  EXPECT_EQ(&Manager::Instance(), &Manager::Instance());
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("::Manager is nothing")));
}

TEST_F(Framework, ListenersHearInOrderUntilRemovedDestroyedOrCleared) {
  Component& a = Place<Component>();
  Component& b = Place<Component>();
  Note(a, 'a');
  Note(b, 'b');
  Note(a, 'c');
  EXPECT_EQ(PostWin(), "abc");
  // Takes away only the earliest of a's two listeners: 'a' falls silent but 'c' is still heard.
  RemoveListener(&a, EventID::Win);
  EXPECT_EQ(PostWin(), "bc");
  b.node->Destroy();
  Step();
  EXPECT_EQ(PostWin(), "c");
  ClearAllListener();
  EXPECT_EQ(PostWin(), "");

  float wait = 0;
  RegisterListener(&a, EventID::StopMove, [&](float seconds) { wait = seconds; });
  PostEvent(&a, EventID::StopMove, 1.5f);
  EXPECT_EQ(wait, 1.5f);
}

TEST_F(Framework, APostSurvivesListenersThatThrowRemoveAndRegister) {
  Component& meddler = Place<Component>();
  Component& victim = Place<Component>();
  Component& bystander = Place<Component>();
  RegisterListener(&meddler, EventID::Win, [&] {
    // The removal counts at once, so 'v' is missing from this very post, while the newly
    // registered 'n' waits for the next one. The exception must not keep the bystander from its
    // turn.
    RemoveListener(&victim, EventID::Win);
    Note(meddler, 'n');
    throw std::runtime_error("broken");
  });
  Note(victim, 'v');
  Note(bystander, 'b');
  EXPECT_EQ(PostWin(), "b");
  EXPECT_EQ(PostWin(), "bn");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace nine
