// Component hook order, activation, deferred destruction, weak references and copies.
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/scene/RefVisitor.h"

namespace nibblewick::engine::testing {
namespace {

using Journal = std::vector<std::string>;

TEST_F(EngineTest, HooksRunInLifecycleOrder) {
  GameObject& o = Make("o");
  o.AddComponent<Recorder>(&journal, "r");
  // The object is active, so both hooks run inside AddComponent, before any frame.
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
  Frames(2);
  // Start comes once, ahead of the first Update; the second frame adds only the two per-frame
  // hooks.
  EXPECT_EQ(journal,
            (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"}));
  journal.clear();
  o.SetActive(false);
  Frames(1);
  o.SetActive(true);
  // The frame spent inactive records nothing, and activating again brings OnEnable without a
  // second Awake.
  EXPECT_EQ(journal, (Journal{"r.OnDisable", "r.OnEnable"}));
  journal.clear();
  engine.Destroy(o);
  Frames(1);
  // Destroying an active component disables it first, so OnDisable comes before OnDestroy.
  EXPECT_EQ(journal, (Journal{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(EngineTest, InactiveObjectWakesOnFirstActivationAndStartsBeforeItsFirstUpdate) {
  GameObject& parent = Make("parent");
  parent.SetActive(false);
  GameObject& child = parent.CreateChild("child");
  // The child's own flag is on, but its inactive parent holds back even Awake; the three frames
  // below must leave the journal empty.
  child.AddComponent<Recorder>(&journal, "c");
  Frames(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.ActiveInHierarchy());
  // Activating the parent wakes the child, which then gets its Start and both updates in the next
  // frame.
  parent.SetActive(true);
  Frames(1);
  EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

// Each has only one of the two per-frame hooks.
class OneHook : public Component {
 public:
  OneHook(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}

 protected:
  // Writes the same "name.hook" form as the Recorder entries, so both kinds can be compared in one
  // journal.
  void Note(const char* hook) { journal_->push_back(name_ + "." + hook); }

 private:
  // Borrowed, not owned: the journal must outlive the component.
  Journal* journal_;
  std::string name_;
};

class UpdateOnly : public OneHook {
 public:
  using OneHook::OneHook;

 protected:
  void Update() override { Note("Update"); }
};

class LateUpdateOnly : public OneHook {
 public:
  using OneHook::OneHook;

 protected:
  void LateUpdate() override { Note("LateUpdate"); }
};

// A phase passes by the components without its hook after their first frame; the others keep
// the order of enabling, also one that is enabled again.
TEST_F(EngineTest, EachPhaseRunsItsHookInTheOrderOfEnablingFrameAfterFrame) {
  GameObject& o = Make("o");
  auto& late = o.AddComponent<LateUpdateOnly>(&journal, "late");
  o.AddComponent<UpdateOnly>(&journal, "update");
  o.AddComponent<Recorder>(&journal, "both");
  journal.clear();
  Frames(2);
  // The recorder was enabled last, yet its Start precedes the other component's Update: starts are
  // done before the updates begin. Within each phase the enable order then holds, and a component
  // without that hook leaves no entry.
  EXPECT_EQ(journal, (Journal{"both.Start", "update.Update", "both.Update", "late.LateUpdate", "both.LateUpdate",
                              "update.Update", "both.Update", "late.LateUpdate", "both.LateUpdate"}));
  // Switching off and on moves this component to the end of the enable order, so from here its
  // LateUpdate follows that of "both", while the Update order stays as it was.
  late.SetEnabled(false);
  late.SetEnabled(true);
  journal.clear();
  Frames(2);
  EXPECT_EQ(journal, (Journal{"update.Update", "both.Update", "both.LateUpdate", "late.LateUpdate", "update.Update",
                              "both.Update", "both.LateUpdate", "late.LateUpdate"}));
}

TEST_F(EngineTest, DisabledComponentSkipsUpdatesButKeepsItsObjectRunning) {
  GameObject& o = Make("o");
  auto& a = o.AddComponent<Recorder>(&journal, "a");
  o.AddComponent<Recorder>(&journal, "b");
  a.SetEnabled(false);
  journal.clear();
  Frames(1);
  // Component "a" was disabled before its first frame, so it does not get Start either, while its
  // sibling on the same object runs normally.
  EXPECT_EQ(journal, (Journal{"b.Start", "b.Update", "b.LateUpdate"}));
}

// Destroys another object during its Update.
class Destroyer : public Component {
 public:
  explicit Destroyer(Ref<GameObject> victim) : victim_(victim) {}
  Ref<GameObject> victim_;

 protected:
  // Runs each frame, so the reference is tested before it is dereferenced: the victim is gone once
  // the first frame has ended.
  void Update() override {
    if (victim_) engine().Destroy(*victim_);
  }
};

TEST_F(EngineTest, DestructionWaitsForTheEndOfTheFrameAndRefsThenExpire) {
  GameObject& victim = Make("victim");
  GameObject& child = victim.CreateChild("child");
  child.AddComponent<Recorder>(&journal, "child");
  Ref<GameObject> victimRef(victim);
  // Refers to a component on a child of the victim, to check that destroying an object also
  // expires references to what lies below it.
  Ref<Recorder> childComponent(child.GetComponent<Recorder>());
  // Created after the victim, so it updates after it in the first frame.
  Make("killer").AddComponent<Destroyer>(victimRef);
  journal.clear();
  Frames(1);
  EXPECT_FALSE(victimRef.IsAlive());
  EXPECT_EQ(childComponent.Get(), nullptr);
  // The child updates before the killer does, so its Update is recorded. Its LateUpdate is
  // missing: after the Destroy call in the Update phase it gets only the two closing hooks.
  EXPECT_EQ(journal, (Journal{"child.Start", "child.Update", "child.OnDisable", "child.OnDestroy"}));
  EXPECT_EQ(engine.Find("victim"), nullptr);
}

TEST_F(EngineTest, DestroyedComponentLeavesItsObject) {
  GameObject& o = Make("o");
  auto& r = o.AddComponent<Recorder>(&journal, "r");
  Ref<Recorder> ref(r);
  engine.Destroy(r);
  EXPECT_TRUE(ref.IsAlive());  // still there until the frame ends
  Frames(1);
  EXPECT_FALSE(ref.IsAlive());
  EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
  // An object cannot lose its transform, so asking for that raises an error instead of being
  // deferred.
  EXPECT_THROW(engine.Destroy(o.transform()), ArgumentError);
}

// Holds a reference into its own tree, which a copy must remap.
class Holder : public Component {
 public:
  Ref<GameObject> part;
  Ref<GameObject> outside;
  int awakes = 0;

 protected:
  void Awake() override { ++awakes; }
  // Hands over both references, whether or not they point into the tree; Instantiate changes only
  // the one whose target was copied along.
  void VisitRefs(RefVisitor& visit) override { visit(part, outside); }
};

TEST_F(EngineTest, InstantiateCopiesTheTreeAndRemapsInternalRefs) {
  GameObject& outside = Make("outside");
  GameObject& original = Make("termite");
  original.SetTag("Agent");
  original.transform().SetLocalPosition({1, 2, 3});
  GameObject& leg = original.CreateChild("leg");
  GameObject& hidden = original.CreateChild("hidden");
  hidden.SetActive(false);
  auto& holder = original.AddComponent<Holder>();
  holder.part = Ref<GameObject>(leg);
  holder.outside = Ref<GameObject>(outside);

  GameObject& copy = engine.Instantiate(original);
  EXPECT_EQ(copy.Name(), "termite(Clone)");
  EXPECT_EQ(copy.Tag(), "Agent");
  EXPECT_EQ(copy.transform().LocalPosition(), (Vector3{1, 2, 3}));
  ASSERT_EQ(copy.ChildCount(), 2);
  EXPECT_FALSE(copy.Child(1).ActiveSelf());
  auto* copied = copy.GetComponent<Holder>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, &holder);
  // Children keep their creation order in the copy, so index 0 is the copied leg and index 1 the
  // hidden object.
  EXPECT_EQ(copied->part.Get(), &copy.Child(0));
  EXPECT_EQ(copied->outside.Get(), &outside);
  EXPECT_EQ(copied->awakes, holder.awakes + 1);  // the counter is copied, then the copy wakes
  EXPECT_EQ(holder.part.Get(), &leg);
}

TEST_F(EngineTest, InstantiateUnderAParentAndReparentingKeepsTheWorldPose) {
  GameObject& parent = Make("parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& original = Make("o");
  original.transform().SetPosition({1, 1, 1});
  GameObject& copy = engine.Instantiate(original, &parent);
  EXPECT_EQ(copy.Parent(), &parent);
  // The copy keeps its local position (1, 1, 1) under the new parent, so the parent's scale and
  // offset apply: x = 10 + 2 * 1 = 12, y = z = 2 * 1 = 2.
  EXPECT_EQ(copy.transform().Position(), (Vector3{12, 2, 2}));
  original.SetParent(&parent);
  EXPECT_EQ(original.transform().Position(), (Vector3{1, 1, 1}));
  // SetParent keeps the world position by default and solves for the local one: x = (1 - 10) / 2 =
  // -4.5, y = z = 1 / 2 = 0.5.
  EXPECT_EQ(original.transform().LocalPosition(), (Vector3{-4.5f, 0.5f, 0.5f}));
  // The original is now a child of parent, so this call would close a loop in the tree; it must be
  // refused.
  EXPECT_THROW(parent.SetParent(&original), ArgumentError);
}

// The transform keeps its own link to the parent's transform: every way of moving an object in
// the tree must move that link along, or world queries compose through the old parent.
TEST_F(EngineTest, TheTransformsParentFollowsEveryChangeOfTheTree) {
  GameObject& a = Make("a");
  a.transform().SetPosition({10, 0, 0});
  GameObject& b = Make("b");
  b.transform().SetPosition({0, 20, 0});
  GameObject& leaf = a.CreateChild("leaf");
  leaf.transform().SetLocalPosition({1, 0, 0});
  GameObject& tip = leaf.CreateChild("tip");
  tip.transform().SetLocalPosition({0, 0, 1});
  EXPECT_EQ(tip.transform().Position(), (Vector3{11, 0, 1}));

  // With false the local position is kept instead of the world one: leaf lands at (0, 20, 0) + (1,
  // 0, 0), and tip adds (0, 0, 1). Checking tip shows that the change of link also reaches
  // descendants.
  leaf.SetParent(&b, false);
  EXPECT_EQ(leaf.transform().Parent(), &b.transform());
  EXPECT_EQ(tip.transform().Position(), (Vector3{1, 20, 1}));
  leaf.SetParent(nullptr, false);
  EXPECT_EQ(leaf.transform().Parent(), nullptr);
  // Without a parent, leaf's local position (1, 0, 0) is its world position.
  EXPECT_EQ(tip.transform().Position(), (Vector3{1, 0, 1}));

  GameObject& copy = engine.Instantiate(leaf, &a);
  EXPECT_EQ(copy.transform().Parent(), &a.transform());
  EXPECT_EQ(copy.Child(0).transform().Parent(), &copy.transform());
  // The copy hangs under a, so its tip is at 10 + 1 = 11 on x. Composing through leaf, which has
  // no parent now, would give 1.
  EXPECT_EQ(copy.Child(0).transform().Position(), (Vector3{11, 0, 1}));
}

TEST_F(EngineTest, PauseReachesEveryAwakeComponentAndTheEvent) {
  Make("a").AddComponent<Recorder>(&journal, "a");
  GameObject& b = Make("b");
  b.AddComponent<Recorder>(&journal, "b");
  b.SetActive(false);  // awake once, so it still hears the pause
  std::vector<bool> heard;
  engine.onApplicationPause.Add([&](bool p) { heard.push_back(p); });
  journal.clear();
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  // Each change reaches all components before the next one is made, and the deactivated "b" is
  // told both times.
  EXPECT_EQ(journal, (Journal{"a.Pause", "b.Pause", "a.Resume", "b.Resume"}));
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(EngineTest, FindsObjectsAndComponentsAcrossScenes) {
  GameObject& keep = Make("keeper");
  keep.AddComponent<Holder>();
  engine.DontDestroyOnLoad(keep);
  GameObject& o = Make("o");
  o.SetTag("Player");
  o.CreateChild("inner").AddComponent<Holder>();
  // One holder sits on the kept object and the other on a child, so a count of 2 needs the search
  // to cover both places and to descend.
  EXPECT_EQ(engine.FindObjectsOfType<Holder>().size(), 2u);
  EXPECT_EQ(engine.FindWithTag("Player"), &o);
  EXPECT_EQ(engine.Find("inner"), &o.Child(0));
  EXPECT_EQ(o.transform().Find("inner"), &o.Child(0).transform());
  // The path is followed step by step: "inner" exists but has no child "none", so the result is
  // null rather than the last match.
  EXPECT_EQ(o.transform().Find("inner/none"), nullptr);
}

}  // namespace
}  // namespace nibblewick::engine::testing
