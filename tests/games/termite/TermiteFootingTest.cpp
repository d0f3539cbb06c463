// Termites on the real chair keep their feet on something: the floor or a standing piece of
// wood. A termite may be off every surface only while it drops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>

#include <fmt/format.h>

#include "TermiteFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"

namespace nibblewick::testing {
namespace {

using engine::Vector3;

// Metres between a termite's centre and the surface it is on, also where it steps over the
// edge of a piece (its body is 8 cm long).
constexpr float kFooting = 0.065f;

// Distance from a point to a collider's box, along the box's own axes.
float DistanceToBox(const engine::ColliderShape& box, Vector3 world) {
  const Vector3 local = box.ToLocal(world);
  auto outside = [](float v, float half) { return std::max(std::abs(v) - half, 0.0f); };
  const Vector3 gap{outside(local.x, box.halfExtents.x), outside(local.y, box.halfExtents.y),
                    outside(local.z, box.halfExtents.z)};
  return gap.Magnitude();
}

bool OnSomething(const LevelModel& level, Vector3 p) {
  if (p.y <= kFooting) return true;  // the floor's top is y = 0
  for (const auto& part : level.partList) {
    const engine::GameObject* object = part->viewObject.Get();
    if (part->isCompleted || object == nullptr || !object->ActiveInHierarchy()) continue;
    const auto* collider = object->GetComponent<engine::BoxCollider>();
    if (collider != nullptr && DistanceToBox(collider->WorldShape(), p) <= kFooting) return true;
  }
  return false;
}

struct FootingCase {
  int termites;
  float speed;
  std::uint64_t seed;
};
void PrintTo(const FootingCase& c, std::ostream* out) {
  *out << c.termites << " termites at speed " << c.speed << ", seed " << c.seed;
}

class TermiteFootingTest : public TermiteTest, public ::testing::WithParamInterface<FootingCase> {};

// Over a seeded level whose pieces are eaten, drop and are walked to on the floor, every frame.
TEST_P(TermiteFootingTest, EveryTermiteStandsOnTheFloorOrTheChairUnlessItDrops) {
  const FootingCase c = GetParam();
  seed = c.seed;
  data->numberData.value = static_cast<float>(c.termites);
  data->speedData.value = c.speed;
  Start();
  struct Track {
    float height = 0;
    int framesHanging = 0;  // in a row, off every surface and not lower than the frame before
  };
  std::map<const TermiteController*, Track> tracks;
  int faults = 0, checked = 0;
  std::string firstFault;
  for (int frame = 0; frame < 60 * 90 && !logic->isGameOver; ++frame) {
    Driver().RunFrames(1);
    for (const auto& t : logic->levelModel->termiteControllers) {
      if (t->maggorState == TermiteState::Idle) continue;
      const Vector3 p = t->view()->myTransform->Position();
      auto [track, fresh] = tracks.try_emplace(t.get(), Track{p.y, 0});
      const bool dropping = !fresh && p.y < track->second.height;
      track->second.framesHanging =
          dropping || OnSomething(*logic->levelModel, p) ? 0 : track->second.framesHanging + 1;
      track->second.height = p.y;
      ++checked;
      // The frame a piece is eaten, its eaters are still where it was; they drop from the next.
      if (track->second.framesHanging > 1 && faults++ == 0) {
        firstFault = fmt::format("frame {}: termite {} at ({:.3f}, {:.3f}, {:.3f}) in state {}", frame, t->maggotId(),
                                 p.x, p.y, p.z, static_cast<int>(t->maggorState));
      }
    }
  }
  EXPECT_GT(logic->levelModel->totalPartEaten(), 4);  // legs went, so pieces dropped
  EXPECT_GT(checked, 0);
  EXPECT_EQ(faults, 0) << "first: " << firstFault;
}

INSTANTIATE_TEST_SUITE_P(Swarms, TermiteFootingTest,
                         ::testing::Values(FootingCase{12, 3, 3}, FootingCase{40, 3, 7}, FootingCase{100, 2, 11},
                                           FootingCase{300, 3, 5}));

}  // namespace
}  // namespace nibblewick::testing
