// The walkable boxes the termite logic keeps from frame to frame, reading again only the parts
// that changed, are the boxes read from every part anew: after a part is eaten, while a piece
// falls and lands, and when a part appears.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "TermiteFixture.h"
#include "core/Tags.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "games/termite/PhysicsObject.h"
#include "games/termite/TargetObjectView.h"

namespace nibblewick::testing {
namespace {

using engine::GameObject;

WalkBox WorldBox(const engine::BoxCollider& collider) {
  const engine::ColliderShape shape = collider.WorldShape();
  return {shape.center, shape.rotation, shape.halfExtents};
}

// The floor, then every standing part in the level's order.
std::vector<WalkBox> ReadAnew(engine::Engine& engine, const LevelModel& level) {
  std::vector<WalkBox> boxes;
  if (const GameObject* floor = engine.FindWithTag(Tags::floor))
    boxes.push_back(WorldBox(*floor->GetComponent<engine::BoxCollider>()));
  for (const auto& part : level.partList) {
    const GameObject* object = part->viewObject.Get();
    if (part->isCompleted || object == nullptr || !object->ActiveInHierarchy()) continue;
    if (const auto* collider = object->GetComponent<engine::BoxCollider>()) boxes.push_back(WorldBox(*collider));
  }
  return boxes;
}

bool Same(const WalkBox& a, const WalkBox& b) {
  return a.centre == b.centre && a.rotation == b.rotation && a.halfExtents == b.halfExtents;
}

struct Change {
  const char* name;
  std::function<void(TermiteGameLogic&)> setUp;  // before the termites come out; may be empty
  std::function<void(TermiteGameLogic&)> apply;
  int frames;  // played after it, each compared
};
void PrintTo(const Change& c, std::ostream* out) { *out << c.name; }

// The last in the level's order, so that the boxes of the parts before it must be kept in place.
PartModel& LastStanding(TermiteGameLogic& logic) {
  const auto& parts = logic.levelModel->partList;
  const auto last = std::find_if(parts.rbegin(), parts.rend(),
                                 [](const auto& part) { return !part->isCompleted && part->viewObject; });
  if (last == parts.rend()) throw std::logic_error("no part left standing");
  return **last;
}

const Change kChanges[] = {
    {"a part eaten", {}, [](TermiteGameLogic& l) { l.levelModel->CompletePart(LastStanding(l)); }, 5},
    {"a piece falling and landing",
     {},
     [](TermiteGameLogic& l) {
       auto& pieces = l.levelViewInstance->physicsObjects;
       ASSERT_FALSE(pieces.empty());
       pieces.front()->ApplyPhysics();
       pieces.erase(pieces.begin());
     },
     180},
    {"a part appearing", [](TermiteGameLogic& l) { LastStanding(l).viewObject->SetActive(false); },
     [](TermiteGameLogic& l) { LastStanding(l).viewObject->SetActive(true); }, 5},
};

class WalkableUpdateTest : public TermiteTest, public ::testing::WithParamInterface<Change> {};

// Physics moves the pieces after the tick, so a frame's boxes are those read anew at the end of
// the frame before.
TEST_P(WalkableUpdateTest, KeptBoxesEqualTheBoxesReadAnew) {
  data->numberData.value = 20;
  Start();
  if (GetParam().setUp) GetParam().setUp(*logic);
  Driver().RunFrames(60);  // termites out and walking
  GetParam().apply(*logic);
  std::vector<WalkBox> expected = ReadAnew(*engine_, *logic->levelModel);
  for (int frame = 0; frame < GetParam().frames; ++frame) {
    Driver().RunFrames(1);
    const std::vector<WalkBox>& kept = logic->walkableSurfaces().Boxes();
    ASSERT_EQ(kept.size(), expected.size()) << "frame " << frame;
    for (std::size_t i = 0; i < kept.size(); ++i) {
      ASSERT_TRUE(Same(kept[i], expected[i])) << "box " << i << ", frame " << frame;
    }
    expected = ReadAnew(*engine_, *logic->levelModel);
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, WalkableUpdateTest, ::testing::ValuesIn(kChanges));

}  // namespace
}  // namespace nibblewick::testing
