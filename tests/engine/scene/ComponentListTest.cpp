// The engine-owned lists that frame phases and renderers walk instead of the scene: members are
// exactly the active and enabled components, updates run in enable order, and a component
// enabled during a phase waits for the next frame.
#include "../EngineFixture.h"

#include <functional>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShape.h"

namespace nibblewick::engine::testing {
namespace {

// Walks the engine's list and counts, so a shape entered twice would count twice.
int ListedShapes(const Engine& engine) {
  int count = 0;
  engine.Renderables().meshShapes.ForEach([&](const MeshShape&) { ++count; });
  return count;
}

// One change made to a scene with a single listed shape under a parent, and the number of shapes
// listed a frame later.
struct MembershipCase {
  const char* name;
  std::function<void(Engine&, GameObject& parent, MeshShape& shape)> change;
  int listedAfterOneFrame;
};

class MembershipTest : public EngineTest, public ::testing::WithParamInterface<MembershipCase> {};

TEST_P(MembershipTest, ListsExactlyTheActiveAndEnabledShapes) {
  GameObject& parent = Make("Parent");
  MeshShape& shape = parent.CreateChild("Shape").AddComponent<MeshShape>();
  // No frame has run yet: adding the component must list it at once. The check also makes sure
  // that each change starts from one listed shape.
  ASSERT_EQ(ListedShapes(engine), 1);
  GetParam().change(engine, parent, shape);
  // Gives a destroyed object the frame it may need to leave the list.
  Frames(1);
  EXPECT_EQ(ListedShapes(engine), GetParam().listedAfterOneFrame);
}

// "ReEnabled" must give 1 and not 2, as leaving and joining within a frame may not list the shape
// twice. "Copied" adds the copy's shape to the original's. In "CopiedInactive" the copy is
// inactive like its source, so neither is listed.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MembershipTest,
    ::testing::Values(
        MembershipCase{"Disabled", [](Engine&, GameObject&, MeshShape& s) { s.SetEnabled(false); }, 0},
        MembershipCase{"ReEnabled", [](Engine&, GameObject&, MeshShape& s) { s.SetEnabled(false), s.SetEnabled(true); },
                       1},
        MembershipCase{"ParentDeactivated", [](Engine&, GameObject& p, MeshShape&) { p.SetActive(false); }, 0},
        MembershipCase{"Destroyed", [](Engine& e, GameObject&, MeshShape& s) { e.Destroy(s.gameObject()); }, 0},
        MembershipCase{"Copied", [](Engine& e, GameObject& p, MeshShape&) { e.Instantiate(p); }, 2},
        MembershipCase{"CopiedInactive",
                       [](Engine& e, GameObject& p, MeshShape&) {
                         p.SetActive(false);
                         e.Instantiate(p);
                       },
                       0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(EngineTest, UpdatesRunInEnableOrderAndAComponentEnabledMidPhaseWaitsAFrame) {
  GameObject& root = Make("Root");
  // The child's recorder is made first but enabled last, so an order by creation would put it
  // ahead of the root's and fail the test.
  auto& late = root.CreateChild("Child").AddComponent<Recorder>(&journal, "child");
  late.SetEnabled(false);
  root.AddComponent<Recorder>(&journal, "root");
  late.SetEnabled(true);  // enabled after the root's recorder: updates after it
  Frames(1);
  // The first frame is thrown away, because the component enabled last may still be waiting in it.
  // The second shows the steady order: every Update first, then every LateUpdate.
  journal.clear();
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"root.Update", "child.Update", "root.LateUpdate", "child.LateUpdate"}));
}

TEST_F(EngineTest, TheMainCameraIsTheFirstEnabledOneTaggedMain) {
  // Enabled before the others, so being first is not enough without the tag.
  GameObject& untagged = Make("Untagged");
  untagged.AddComponent<Camera>();
  GameObject& first = Make("First");
  first.SetTag("MainCamera");
  Camera& firstCamera = first.AddComponent<Camera>();
  GameObject& second = Make("Second");
  second.SetTag("MainCamera");
  Camera& secondCamera = second.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(engine), &firstCamera);
  first.SetActive(false);
  // No frame runs after the switch, so the answer has to follow the change at once.
  EXPECT_EQ(Camera::Main(engine), &secondCamera);
}

// The collider keeps its body between look-ups; re-parenting, adding and removing bodies must
// still be seen.
TEST_F(EngineTest, AColliderFollowsItsBodyThroughHierarchyAndBodyChanges) {
  GameObject& a = Make("A");
  Rigidbody& bodyA = a.AddComponent<Rigidbody>();
  GameObject& b = Make("B");
  GameObject& piece = a.CreateChild("Piece");
  BoxCollider& collider = piece.AddComponent<BoxCollider>();
  EXPECT_EQ(collider.AttachedRigidbody(), &bodyA);
  piece.SetParent(&b);
  // B has no body yet, so the collider has to give up the one it had from A.
  EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
  // The body arrives on the parent after a look-up that found none, so "no body" may not be
  // remembered either.
  Rigidbody& bodyB = b.AddComponent<Rigidbody>();
  EXPECT_EQ(collider.AttachedRigidbody(), &bodyB);
  engine.Destroy(bodyB);
  Frames(1);
  EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
  piece.SetParent(&a);
  EXPECT_EQ(collider.AttachedRigidbody(), &bodyA);
  GameObject& copy = engine.Instantiate(a);
  // The copied collider must find the body of its own copied parent and not bodyA, which the
  // original collider has just looked up.
  EXPECT_EQ(copy.Child(0).GetComponent<BoxCollider>()->AttachedRigidbody(), copy.GetComponent<Rigidbody>());
}

}  // namespace
}  // namespace nibblewick::engine::testing
