// The shadows flies and mosquitoes drop: how a shadow fades with height, the surface heights each
// scene builds from its own shapes (the eaten cake's included), and, over seeded play, every
// frame, each flying insect's shadow on the surface under it and never above it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "../games/PersonGameFixture.h"
#include "../games/flies/FliesFixture.h"
#include "effects/DropShadowGround.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/render/MeshShape.h"
#include "games/mosquito/MosquitoGameLogic.h"
#include "scenes/MosquitoScene.h"

namespace nibblewick::testing {
namespace {

using engine::MeshShape;
using engine::Vector3;
// Checks the drop-shadow arithmetic on chosen numbers, then surface heights at named points of the
// mosquito and flies scenes, then the shadows of moving insects frame by frame. In play,
// CheckShadow sets the answer of DropShadowGround against a height that HighestTopUnder works out
// afresh from the scene's shapes, and Tally gathers the outcome. Both checks in play rest on
// SurfaceHeights, so the fixed heights given to ExpectHeights are what tie the results to real
// measurements.
constexpr float kNothing = SurfaceHeights::kNothing;

TEST(DropOnto, DarkOnTheSurfaceFadingWithHeightAndNeverAboveTheCaster) {
  const ShadowFade fade{0.5f, 0.8f, 0.002f, 0.01f};
  const engine::ShadowDisc onIt = DropOnto({1, 0.3f, 2}, 0.3f, 0.04f, 0.4f, fade);
  EXPECT_FLOAT_EQ(onIt.alpha, 0.4f);
  EXPECT_FLOAT_EQ(onIt.width, 0.04f);
  EXPECT_FLOAT_EQ(onIt.centre.y, 0.3f);  // not the lift above: that would be above the caster
  EXPECT_FLOAT_EQ(onIt.centre.x, 1);
  EXPECT_FLOAT_EQ(onIt.centre.z, 2);
  // The caster is 0.25 above the surface, half the height at which the shadow is gone, so it must
  // be fainter and wider than on contact. Its centre is the surface's 0.3 plus the lift of 0.002.
  const engine::ShadowDisc half = DropOnto({0, 0.55f, 0}, 0.3f, 0.04f, 0.4f, fade);
  EXPECT_GT(half.alpha, 0);
  EXPECT_LT(half.alpha, 0.4f);
  EXPECT_GT(half.width, 0.04f);
  EXPECT_FLOAT_EQ(half.centre.y, 0.302f);
  EXPECT_FLOAT_EQ(DropOnto({0, 0.305f, 0}, 0.31f, 0.04f, 0.4f, fade).centre.y, 0.305f);  // sunk a little
  // Three ways to have no shadow: 0.5 above the surface, where the fade ends; 0.02 below it,
  // deeper than the 0.005 accepted above; and no surface at all.
  for (const auto& [y, surface] : {std::pair{0.8f, 0.3f}, {0.28f, 0.3f}, {0.5f, kNothing}}) {
    EXPECT_EQ(DropOnto({0, y, 0}, surface, 0.04f, 0.4f, fade).alpha, 0) << y << " over " << surface;
  }
}

struct Point {
  const char* where;
  float x, z;
  float height;  // metres; kNothing where no surface is
};

void ExpectHeights(const DropShadowGround& ground, const std::vector<Point>& points) {
  // Refreshed before asking, so a change made just before the call, such as an eaten slice, is
  // taken into account.
  ground.surfaces.Refresh();
  for (const Point& p : points) {
    const float found = ground.surfaces.HeightAt(p.x, p.z);
    // kNothing is a marker and not a height, so it is compared exactly. The tolerance below is for
    // real heights and still tells the rug at 0.01 from the floor at 0.
    if (p.height == kNothing) {
      EXPECT_EQ(found, kNothing) << p.where;
    } else {
      EXPECT_NEAR(found, p.height, 0.005f) << p.where;
    }
  }
}

// The highest top of a shown shape under (x, z) among those under roots, read afresh; biting
// mosquitoes hang under the sleeper's spots, but no insect is a surface.
float HighestTopUnder(const std::vector<const engine::GameObject*>& roots, float x, float z) {
  // Also the answer when no shape covers the point; the max below relies on kNothing being lower
  // than any real top.
  float height = kNothing;
  for (const engine::GameObject* root : roots) {
    root->ForEachComponentInChildren<MeshShape>([&](const MeshShape& shape) {
      const SurfaceHeights::Top top = SurfaceHeights::TopOf(shape);
      const bool insect = shape.gameObject().GetComponentInParent<engine::SplinePathFollower>() != nullptr;
      // Soft shadows are left out because a shadow would otherwise count as a surface for itself.
      // Insects are recognised by a SplinePathFollower on the shape's object or above it.
      if (!insect && shape.kind != MeshShape::Kind::SoftShadow && top.Covers(x, z)) height = std::max(height, top.y);
    });
  }
  return height;
}

// Checks one insect's shadow this frame; returns whether it shows. Faults go into `fault`.
bool CheckShadow(const DropShadowGround& ground, const engine::Transform& body,
                 const std::vector<const engine::GameObject*>& surfaces, std::string& fault) {
  // The cast is there only to call Find; the transform is not changed.
  const engine::Transform* disc = const_cast<engine::Transform&>(body).Find("DropShadow");
  if (disc == nullptr) {
    fault = "no shadow";
    return false;
  }
  const MeshShape& shape = *disc->gameObject().GetComponent<MeshShape>();
  // The caster is the position of the DropShadow child, not of the body, and both height
  // calculations use its x and z.
  const Vector3 caster = disc->Position();
  const engine::ShadowDisc drop = ground.Drop(caster, shape.size.x, shape.color.a);
  const float surface = HighestTopUnder(surfaces, caster.x, caster.z);
  const float height = caster.y - surface;
  const auto where = [&] {
    return fmt::format("({:.3f}, {:.3f}, {:.3f}) over {:.3f}", caster.x, caster.y, caster.z, surface);
  };
  if (drop.alpha <= 0) {
    // A missing shadow is a fault only from the surface up to nine tenths of the fade height. The
    // last tenth is slack where the shadow is almost gone, and a caster below the surface may go
    // without one.
    if (height >= 0 && height < ground.fade.fadeHeight * 0.9f) fault = "no shadow low over its surface at " + where();
    return false;
  }
  // Very low casters cap the lift: with a surface at 0.3, a lift of 0.002 and a caster at 0.301,
  // the shadow belongs at 0.301 and not 0.302.
  const float expected = std::min(surface + ground.fade.lift, caster.y);
  // The height gets a small tolerance because it is worked out in two ways, but rising above the
  // caster gets none. x and z must be carried over unchanged, so they are compared exactly.
  if (std::abs(drop.centre.y - expected) > 1e-4f || drop.centre.y > caster.y || drop.centre.x != caster.x ||
      drop.centre.z != caster.z) {
    fault = fmt::format("shadow at ({:.3f}, {:.3f}, {:.3f}) under {}", drop.centre.x, drop.centre.y, drop.centre.z,
                        where());
  }
  // Replaces any misplacement noted above, so one call reports one fault. A faulty shadow still
  // counts as shown.
  if (height >= ground.fade.fadeHeight) fault = "a shadow from too high at " + where();
  return true;
}

struct Swarm {
  int insects;
  std::uint64_t seed;
};
// GoogleTest finds this through the argument's namespace, so it must stay beside Swarm; without it
// a failing case would print the parameter as raw bytes.
void PrintTo(const Swarm& s, std::ostream* out) { *out << s.insects << " insects, seed " << s.seed; }

// Counts the frames' shown shadows and keeps the first fault.
struct Tally {
  int shown = 0;
  int faults = 0;
  std::string first;
  void Check(int frame, const DropShadowGround& ground, const engine::Transform& body,
             const std::vector<const engine::GameObject*>& surfaces) {
    std::string fault;
    shown += CheckShadow(ground, body, surfaces, fault) ? 1 : 0;
    // The counter moves only when there is a fault, and its old value of 0 marks the first, whose
    // text is kept.
    if (!fault.empty() && faults++ == 0) first = fmt::format("frame {}: {}", frame, fault);
  }
};

// Adding WithParamInterface to the scene's fixture lets plain and parameterised tests share it;
// GetParam may be called only from the TEST_P ones.
class MosquitoShadowTest : public PersonGameTest<MosquitoGameLogic>, public ::testing::WithParamInterface<Swarm> {
 protected:
  MosquitoShadowTest() : PersonGameTest("mosquito.json", scenes::BuildMosquitoScene) {}
  // Looked up on each call and dereferenced at once, so the scene must already be started.
  const DropShadowGround& Ground() const { return *engine_->FindObjectOfType<DropShadowGround>(); }
};

TEST_F(MosquitoShadowTest, SurfacesAreTheRoomsAndTheSleepersTops) {
  Start();
  ExpectHeights(Ground(), {{"floor beside the bed", 2, -2, 0},
                           {"rug at the foot of the bed", 0.7f, -0.9f, 0.01f},
                           {"sheet beside the sleeper", 0.45f, 0, 0.54f},
                           {"blanket", 0.45f, -0.72f, 0.57f},
                           {"sleeper's shirt", 0, 0.35f, 0.75f},
                           {"nightstand", 1.05f, 1.05f, 0.5f},
                           {"beyond the floor", 7, 0, kNothing}});
}

TEST_P(MosquitoShadowTest, EveryShadowLiesOnTheSurfaceUnderItsMosquito) {
  Start(GetParam().insects, GetParam().seed);
  const std::vector<const engine::GameObject*> surfaces = {logic->Room.Get(), &logic->person->gameObject()};
  Tally tally;
  // Eight seconds at 60 frames a second, 480 frames, with every mosquito checked after each.
  for (int frame = 0; frame < 60 * 8; ++frame) {
    Driver().RunFrames(1);
    for (const auto& m : logic->bugs) tally.Check(frame, Ground(), m->mosquito->transform(), surfaces);
  }
  // Guards against an empty pass: insects that stayed too high to cast a shadow would give no
  // faults either.
  EXPECT_GT(tally.shown, 0);
  EXPECT_EQ(tally.faults, 0) << "first: " << tally.first;
}

INSTANTIATE_TEST_SUITE_P(Swarms, MosquitoShadowTest, ::testing::Values(Swarm{3, 3}, Swarm{25, 7}, Swarm{60, 11}));

class FliesShadowTest : public FliesTest, public ::testing::WithParamInterface<Swarm> {
 protected:
  const DropShadowGround& Ground() const { return *engine_->FindObjectOfType<DropShadowGround>(); }
};

TEST_F(FliesShadowTest, SurfacesAreTheTableAndTheCakeLeftUneaten) {
  Start();
  // Points on the cake are given relative to its own x, so they follow it if the scene places it
  // elsewhere.
  const float cakeX = logic->cakeGameLevelView->transform().Position().x;
  ExpectHeights(Ground(), {{"table", 0.6f, -0.6f, 0},
                           {"cloth", cakeX + 0.27f, 0, 0.002f},
                           {"plate's rim", cakeX + 0.19f, 0, 0.015f},
                           {"top tier", cakeX + 0.02f, 0.05f, 0.225f},
                           {"where the cook stands", 0.18f, 0.3f, 0},
                           {"beyond the table", 2, 0, kNothing}});
  CakePartView& slice = Part(2);
  // Part(2) is chosen by index, so these two checks stop the test if the order of the parts
  // changes and another piece is meant.
  ASSERT_EQ(slice.partType, CakePartView::PartType::Cake);
  ASSERT_EQ(slice.cakeLayer, CakePartView::CakeLayer::White);
  // Taken before the slice is finished, so the point stays where it stood. The surface there must
  // drop from the top tier's 0.225 to 0.165.
  const Vector3 at = slice.transform().Position();
  logic->OnCakePartFinish(NewFly(), slice);
  Frames(1);
  ExpectHeights(Ground(), {{"under the eaten top slice: the middle tier", at.x, 0.05f, 0.165f}});
}

TEST_P(FliesShadowTest, EveryShadowLiesOnTheSurfaceUnderItsFly) {
  // The count has to be in the data before the scene is built from it and the level is loaded.
  data->numberData.value = static_cast<float>(GetParam().insects);
  // Replaces the fixture's engine to get the swarm's seed; logic must then be pointed at the new
  // scene, as the next line does.
  engine_ = std::make_unique<engine::Engine>(GetParam().seed);
  logic = &LoadBoundScene<FliesGameLogic>(*engine_, scenes::BuildFliesScene, data);
  logic->LoadGame();
  logic->LoadLevelData();
  const std::vector<const engine::GameObject*> surfaces = {engine_->Find("Table"), engine_->Find("Cake")};
  Tally tally;
  // At most twelve seconds, 720 frames, and fewer if the game ends first.
  for (int frame = 0; frame < 60 * 12 && !logic->isGameOver; ++frame) {
    Frames(1);
    for (const auto& fly : logic->flies) {
      // Inactive flies are passed over, as they are not in the scene to cast a shadow.
      if (fly->pathFollower->gameObject().ActiveInHierarchy()) {
        tally.Check(frame, Ground(), fly->pathFollower->transform(), surfaces);
      }
    }
  }
  EXPECT_GT(tally.shown, 0);
  EXPECT_EQ(tally.faults, 0) << "first: " << tally.first;
}

INSTANTIATE_TEST_SUITE_P(Swarms, FliesShadowTest, ::testing::Values(Swarm{4, 7}, Swarm{60, 3}, Swarm{250, 5}));

}  // namespace
}  // namespace nibblewick::testing
