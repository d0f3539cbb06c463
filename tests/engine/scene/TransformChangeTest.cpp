// Change stamps of transforms: which edits count as a change of a tree, seen from every place
// in it, and which do not.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../EngineFixture.h"
#include "engine/physics/BoxCollider.h"

namespace nibblewick::engine::testing {
namespace {

// root -> trunk -> leaf, and beside the trunk a sibling; the stamp is taken after building.
struct Tree {
  Tree()
      : root(engine.CreateObject("root")),
        trunk(root.CreateChild("trunk")),
        leaf(trunk.CreateChild("leaf")),
        sibling(root.CreateChild("sibling")),
        stamp(Transform::TakeChangeStamp()) {}
  void Frames(int n) { driver.RunFrames(n); }

  Engine engine{42};
  FixedStepDriver driver{engine};
  GameObject& root;
  GameObject& trunk;
  GameObject& leaf;
  GameObject& sibling;
  std::uint64_t stamp;
};

struct Edit {
  std::string name;
  std::function<void(Tree&)> apply;
  // Which of the trunk's tree and the sibling's tree count it as a change.
  bool trunkChanged;
  bool siblingChanged;
};

TEST(TransformChangeTest, EachEditIsSeenInTheTreesItCanMoveOrHide) {
  const std::vector<Edit> edits = {
      {"leaf's local position",
       [](Tree& t) {
         t.leaf.transform().SetLocalPosition({1, 0, 0});
       },
       true, false},
      {"leaf's world position",
       [](Tree& t) {
         t.leaf.transform().SetPosition({1, 0, 0});
       },
       true, false},
      {"leaf's rotation",
       [](Tree& t) {
         t.leaf.transform().SetEulerAngles({0, 30, 0});
       },
       true, false},
      {"leaf's scale",
       [](Tree& t) {
         t.leaf.transform().SetLocalScale({2, 2, 2});
       },
       true, false},
      {"trunk's forward",
       [](Tree& t) {
         t.trunk.transform().SetForward({1, 0, 0});
       },
       true, false},
      {"root moved",
       [](Tree& t) {
         t.root.transform().SetLocalPosition({0, 1, 0});
       },
       true, true},
      {"root turned",
       [](Tree& t) {
         t.root.transform().SetLocalEulerAngles({0, 0, 10});
       },
       true, true},
      {"leaf deactivated", [](Tree& t) { t.leaf.SetActive(false); }, true, false},
      {"root deactivated", [](Tree& t) { t.root.SetActive(false); }, true, true},
      {"leaf moved under the sibling", [](Tree& t) { t.leaf.SetParent(&t.sibling); }, true, true},
      {"leaf moved, then moved under the sibling",
       [](Tree& t) {
         t.leaf.transform().SetLocalPosition({1, 0, 0});
         t.leaf.SetParent(&t.sibling);
       },
       true, true},
      {"leaf moved again after a stamp was taken",
       [](Tree& t) {
         t.leaf.transform().SetLocalPosition({1, 0, 0});
         t.stamp = Transform::TakeChangeStamp();
         t.leaf.transform().SetLocalPosition({2, 0, 0});
       },
       true, false},
      {"a child made under the leaf", [](Tree& t) { t.leaf.CreateChild("bud"); }, true, false},
      {"a collider taken off the leaf",
       [](Tree& t) {
         t.engine.Destroy(t.leaf.AddComponent<BoxCollider>());
         t.stamp = Transform::TakeChangeStamp();  // adding it is no change
         t.Frames(1);
       },
       true, false},
      {"leaf destroyed",
       [](Tree& t) {
         t.engine.Destroy(t.leaf);
         t.Frames(1);
       },
       true, false},
      {"a frame with no edit", [](Tree& t) { t.Frames(1); }, false, false},
      {"poses read", [](Tree& t) { (void)t.leaf.transform().Position(); }, false, false},
  };
  for (const Edit& edit : edits) {
    Tree t;
    edit.apply(t);
    EXPECT_EQ(t.trunk.transform().ChangedSince(t.stamp), edit.trunkChanged) << edit.name;
    EXPECT_EQ(t.sibling.transform().ChangedSince(t.stamp), edit.siblingChanged) << edit.name;
    EXPECT_TRUE(t.root.transform().ChangedSince(t.stamp) || (!edit.trunkChanged && !edit.siblingChanged)) << edit.name;
    // Once the holder takes a new stamp, the same tree is unchanged again.
    const std::uint64_t now = Transform::TakeChangeStamp();
    EXPECT_FALSE(t.root.transform().ChangedSince(now)) << edit.name;
  }
}

}  // namespace
}  // namespace nibblewick::engine::testing
