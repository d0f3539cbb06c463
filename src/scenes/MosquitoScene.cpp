// MosquitoScene.cpp: mosquitoes come in high from either side of the room, close in over the
// bed and land on a spot; they leave low over one side and rest off-screen.
#include "scenes/MosquitoScene.h"

#include <string>
#include <vector>

#include "effects/DropShadowGround.h"
#include "effects/PumpingEffect.h"
#include "effects/WaveFunction.h"
#include "engine/animation/Animator.h"
#include "engine/path/PathContainer.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "games/mosquito/MosquitoGameLogic.h"
#include "scenes/BedroomScene.h"
#include "scenes/SceneShapes.h"
#include "scenes/SoundSynth.h"

namespace nibblewick::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshShape;
using engine::Ref;
using engine::Vector3;

constexpr float kSpeedMultiplier = 1.5f;              // m/s per speed-track unit: a trip in takes about 2 s
constexpr float kFirstLevelSpeed = kSpeedMultiplier;  // the speed track starts at 1
constexpr Color kMosquito{0.18f, 0.17f, 0.2f};
constexpr Color kWing{0.85f, 0.9f, 0.95f, 0.7f};
// Seen from the camera 3.6 m up, a shadow reads on the sheet or the sleeper from a mosquito up
// to a little under a metre above them; the ones coming in high over the floor cast none.
constexpr ShadowFade kShadowFade{0.8f, 0.5f, 0.003f, 0.03f};
constexpr float kShadowWidth = 0.09f;  // metres, the length of the mosquito's body as drawn

GameObject& BuildMosquitoTemplate(GameObject& parent, DropShadowGround& ground) {
  const InsectTemplate parts = AddInsectTemplate(parent, "MosquitoTemplate");
  AddDropShadow(parts.body, ground, kShadowWidth);
  auto& mosquito = parts.root.AddComponent<Mosquito>();
  auto& follower = parts.body.AddComponent<engine::SplinePathFollower>();
  auto& path = parts.root.AddComponent<engine::PathContainer>();
  follower.SetPath(&path);
  // A restored mosquito starts its first path before the game sets its speed: the first level's.
  follower.SetSpeedSetting(kFirstLevelSpeed);
  GameObject& look = parts.look;
  auto& bob = look.AddComponent<WaveFunction>();
  bob.speed = {9, 13};
  bob.offset = {0.006f, 0.01f};
  bob.randomInStart = true;
  mosquito.hover = Ref<WaveFunction>(&bob);
  AddShape(look, "Abdomen", MeshShape::Kind::Capsule, {}, {0.03f, 0.03f, 0.09f}, kMosquito);
  GameObject& head =
      AddShape(look, "Head", MeshShape::Kind::Sphere, {0, 0.005f, 0.055f}, {0.028f, 0.028f, 0.028f}, kMosquito);
  AddShape(head, "Proboscis", MeshShape::Kind::Box, {0, -0.005f, 0.03f}, {0.004f, 0.004f, 0.04f}, kMosquito);
  for (float side : {-1.0f, 1.0f}) {
    GameObject& wing = AddShape(look, side < 0 ? "WingLeft" : "WingRight", MeshShape::Kind::Box,
                                {side * 0.04f, 0.02f, 0.01f}, {0.07f, 0.004f, 0.018f}, kWing);
    auto& flap = wing.AddComponent<PumpingEffect>();
    flap.speed = 12;
    flap.scaleMin = {0.4f, 1, 1};
    flap.scaleMax = {1, 1, 1};
  }
  for (int i = 0; i < Mosquito::kWayPoints; ++i) {
    mosquito.wayPoints.emplace_back(&parts.root.CreateChild("WayPoint" + std::to_string(i)).transform());
  }
  mosquito.mosquito = Ref<engine::SplinePathFollower>(&follower);
  mosquito.pathManager = Ref<engine::PathContainer>(&path);
  mosquito.animator = Ref<engine::Animator>(&AddInsectAnimator(parts.root, "Fly", 0.2f));
  return parts.root;
}

void AddPoints(GameObject& points, MosquitoGameLogic& logic) {
  const std::vector<Vector3> in0 = {{-1.3f, 1.8f, 0.8f}, {-1.2f, 1.6f, -0.5f}, {-0.9f, 1.55f, 1.3f}};
  const std::vector<Vector3> in1 = {{-0.45f, 1.3f, 0.5f}, {-0.3f, 1.2f, -0.4f}};
  const std::vector<Vector3> in2 = {{-0.2f, 0.9f, 0.1f}, {-0.1f, 0.85f, -0.5f}};
  // The mirrored points go into a vector of their own first, because inserting a range of a vector
  // into itself is not allowed. The left points keep the front places.
  auto both = [](std::vector<Vector3> left) {
    const std::vector<Vector3> right = Mirrored(left);
    left.insert(left.end(), right.begin(), right.end());
    return left;
  };
  // The index runs from far to near: set 0 is about 1.55 to 1.8 m high at the sides, set 1 about
  // 1.2 to 1.3 m, and set 2 under 1 m near the middle.
  logic.Mos_HitPoints = {Ref<MyPoints>(&AddPointSet(points, "HitPoints0", both(in0))),
                         Ref<MyPoints>(&AddPointSet(points, "HitPoints1", both(in1))),
                         Ref<MyPoints>(&AddPointSet(points, "HitPoints2", both(in2)))};
  const std::vector<Vector3> out0 = {{-0.6f, 1.0f, 0.2f}, {-0.7f, 1.1f, -0.4f}};
  const std::vector<Vector3> out1 = {{-1.4f, 1.4f, 0.4f}, {-1.3f, 1.0f, -0.6f}};
  // Unlike the hit points, left and right stay separate here, so one way out can keep to one side.
  // Index 0 is the nearer point set, index 1 the outer one.
  logic.Mos_ReturnPoint_L = {Ref<MyPoints>(&AddPointSet(points, "ReturnL0", out0)),
                             Ref<MyPoints>(&AddPointSet(points, "ReturnL1", out1))};
  logic.Mos_ReturnPoint_R = {Ref<MyPoints>(&AddPointSet(points, "ReturnR0", Mirrored(out0))),
                             Ref<MyPoints>(&AddPointSet(points, "ReturnR1", Mirrored(out1)))};
}

std::vector<Note> Buzz() {
  std::vector<Note> notes;
  // Each note lasts 0.06 s but the next starts after 0.05 s, so the fading tail overlaps the new
  // attack. The last one starts at 0.95 s, giving 1.01 s in all.
  for (int i = 0; i < 20; ++i) {
    const float start = static_cast<float>(i) * 0.05f;
    // The pitch cycles through 560, 572 and 584 Hz, which makes the tone waver; the second note
    // adds a quieter octave above 560.
    notes.push_back({start, 0.06f, 560.0f + static_cast<float>(i % 3) * 12.0f, 0.8f});
    notes.push_back({start, 0.06f, 1120.0f, 0.25f});
  }
  return notes;
}

}  // namespace

void BuildMosquitoScene(engine::Scene& scene) {
  auto& logic = BuildBedroomGame<MosquitoGameLogic>(scene, "MosquitoGame");
  GameObject& game = logic.gameObject();
  logic.speedMultiplier = kSpeedMultiplier;
  AddPoints(game.CreateChild("Points"), logic);
  DropShadowGround& ground = AddDropShadowGround(scene, *logic.Room, logic.person->gameObject(), kShadowFade);
  logic.mosquitoTemplate =
      Ref<Mosquito>(BuildMosquitoTemplate(game.CreateChild("Mosquitoes"), ground).GetComponent<Mosquito>());
  logic.flyingSound =
      Ref<engine::AudioSource>(&AddSound(game, "FlyingSound", Synthesise("mosquito_buzz", Buzz(), 0.12f), true));
  logic.biteSounds = AddNoises(game, "BiteSound", "mosquito_bite", 0.12f, 0.5f, {31, 32});
  logic.reactionSounds = AddReactionSounds(game);
}

}  // namespace nibblewick::scenes
