// The world poses composed down from kept ancestors: where the engine's transforms say, and the
// very same bits whatever the cache happens to keep.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "platform/gl/WorldPoseCache.h"

namespace nibblewick::platform {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

struct Local {
  Vector3 position{};
  Vector3 degrees{};
  Vector3 scale = Vector3::One();
};

// A chain of objects posed root first; returns the last.
Transform& Chain(engine::Engine& engine, const std::vector<Local>& locals) {
  GameObject* object = &engine.CreateObject("root");
  for (std::size_t i = 0; i < locals.size(); ++i) {
    if (i > 0) object = &object->CreateChild("child");
    Transform& t = object->transform();
    t.SetLocalPosition(locals[i].position);
    t.SetLocalEulerAngles(locals[i].degrees);
    t.SetLocalScale(locals[i].scale);
  }
  return object->transform();
}

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

bool SameBits(const WorldPose& a, const WorldPose& b) { return std::memcmp(&a, &b, sizeof(WorldPose)) == 0; }

TEST(WorldPoseCache, PlacesEachTransformWhereTheEngineDoes) {
  struct Case {
    const char* name;
    std::vector<Local> chain;
  };
  const Case cases[] = {
      {"a root alone", {{{1, 2, 3}, {0, 30, 0}, {2, 2, 2}}}},
      {"under a moved root", {{{1, 0, -2}}, {{0.5f, 1, 0}}}},
      {"four turned and scaled",
       {{{1, 0, 0}, {0, 90, 0}, {2, 2, 2}},
        {{0, 1, 0}, {10, 0, 20}},
        {{0, 0, 1}, {0, 45, 0}, {0.5f, 0.5f, 0.5f}},
        {{0.1f, 0.2f, 0.3f}, {5, 6, 7}}}},
      // A pose of position, rotation and lossy scale alone would misplace this child: the
      // parent's stretch is along an axis the child has turned away from.
      {"a turn under a stretch", {{{}, {}, {3, 1, 1}}, {{1, 0, 0}, {0, 0, 90}}, {{1, 0, 0}}}},
      {"a mirror", {{{0, 1, 0}, {0, 20, 0}, {-1, 1, 1}}, {{0.3f, 0, 0.2f}, {0, 10, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine engine{1};
    const Transform& leaf = Chain(engine, c.chain);
    WorldPoseCache cache;
    const WorldPose pose = cache.PoseOf(leaf);
    ExpectNear(pose.position, leaf.Position());
    const Quaternion rotation = leaf.Rotation();
    ExpectNear({pose.rotation.x, pose.rotation.y, pose.rotation.z}, {rotation.x, rotation.y, rotation.z});
    EXPECT_NEAR(pose.rotation.w, rotation.w, 1e-5f);
    ExpectNear(pose.scale, leaf.LossyScale());
  }
}

// More transforms than the cache has slots, asked for in two orders and by a cache that keeps
// nothing between the questions: evictions and hits change no bit.
TEST(WorldPoseCache, TheSameBitsWhateverIsKept) {
  engine::Engine engine{1};
  std::vector<const Transform*> transforms;
  for (int i = 0; i < 300; ++i) {
    const float f = static_cast<float>(i);
    const Transform& leaf = Chain(
        engine, {{{f * 0.1f, 0, 0}, {0, f, 0}}, {{0, 0.2f, 0}, {f, 0, 3}, {1, 1.5f, 1}}, {{0.01f * f, 0, 0.05f}}});
    transforms.push_back(&leaf);
    transforms.push_back(leaf.Parent());
  }
  WorldPoseCache forwards, backwards;
  std::vector<WorldPose> first;
  for (const Transform* t : transforms) first.push_back(forwards.PoseOf(*t));
  for (std::size_t i = transforms.size(); i-- > 0;) {
    WorldPoseCache fresh;
    EXPECT_TRUE(SameBits(backwards.PoseOf(*transforms[i]), first[i])) << i;
    EXPECT_TRUE(SameBits(fresh.PoseOf(*transforms[i]), first[i])) << i;
  }
}

TEST(WorldPoseCache, ANewFrameSeesTheAncestorsMoved) {
  engine::Engine engine{1};
  Transform& leaf = Chain(engine, {{}, {{0, 1, 0}}, {{1, 0, 0}}});
  WorldPoseCache cache;
  cache.PoseOf(leaf);
  leaf.Parent()->Parent()->SetLocalPosition({0, 0, 5});
  cache.NewFrame();
  ExpectNear(cache.PoseOf(leaf).position, {1, 1, 5});
}

}  // namespace
}  // namespace nibblewick::platform
