// FliesScene.cpp: the cake level, built in code. Units are metres; the table top is y = 0 and
// the camera looks at the cake from the front (-z), a little from above. Each slice's origin
// is at the middle of its top face: a fly lands there, and the slice shrinks around it.
#include "scenes/FliesScene.h"

#include <string>
#include <vector>

#include "effects/DropShadowGround.h"
#include "engine/animation/Animator.h"
#include "engine/path/PathContainer.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "games/flies/AnimatedCharacter.h"
#include "games/flies/CakeGameLevelView.h"
#include "games/flies/CharacterPoseView.h"
#include "games/flies/FliesGameLogic.h"
#include "games/flies/FlyBehaviour.h"
#include "games/flies/FlyBoostView.h"
#include "games/flies/FlyWingsView.h"
#include "input/WorldUIButton.h"
#include "scenes/CameraRig.h"
#include "scenes/SceneShapes.h"
#include "scenes/SoundSynth.h"

namespace nibblewick::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshShape;
using engine::Ref;
using engine::Vector3;
using Layer = CakePartView::CakeLayer;
using Stack = CakePartView::CakeStack;

constexpr float kCakeX = -0.06f;  // the cake stands left of centre, the cook behind on the right
// Flies cross the table 25 to 55 cm above it: from the camera 1.3 m away a shadow still reads
// on the table from up to half a metre, spreading as it fades.
constexpr ShadowFade kShadowFade{0.5f, 0.8f, 0.002f, 0.01f};
constexpr float kShadowWidth = 0.04f;  // metres, a little more than the fly's length

// One layer of the cake as a row of equal slices along x. The bottom is given rather than
// computed, so changing the height of one tier means changing the bottom of those above it.
struct Tier {
  Layer layer{};
  Stack stack{};
  int slices = 0;
  Vector3 sliceSize;  // metres
  float bottom = 0;   // y of the tier's underside
  Color color;
  Color stripe;  // every other slice, so the slices read apart
};

// Makes only the piece's object and its tags, without a shape. The caller hangs the shape below
// the origin, which keeps the origin on the top face.
CakePartView& AddPiece(GameObject& cake, const std::string& name, Vector3 top, CakePartView::PartType type, Layer layer,
                       Stack stack) {
  GameObject& o = cake.CreateChild(name);
  o.transform().SetLocalPosition(top);
  auto& part = o.AddComponent<CakePartView>();
  part.partType = type;
  part.cakeLayer = layer;
  part.cakeStack = stack;
  return part;
}

void AddTier(GameObject& cake, const Tier& tier) {
  const float width = tier.sliceSize.x * static_cast<float>(tier.slices);
  for (int i = 0; i < tier.slices; ++i) {
    const float x = -width / 2 + tier.sliceSize.x * (static_cast<float>(i) + 0.5f);
    const Vector3 top{x, tier.bottom + tier.sliceSize.y, 0};
    CakePartView& part = AddPiece(cake, "Slice", top, CakePartView::PartType::Cake, tier.layer, tier.stack);
    WithSurface(AddShape(part.gameObject(), "Sponge", MeshShape::Kind::Box, {0, -tier.sliceSize.y / 2, 0},
                         tier.sliceSize, i % 2 == 0 ? tier.color : tier.stripe),
                MeshShape::Surface::Icing);
  }
}

GameObject& BuildCake(engine::Scene& scene) {
  GameObject& cake = scene.CreateObject("Cake");
  cake.transform().SetPosition({kCakeX, 0, 0});
  auto& view = cake.AddComponent<CakeGameLevelView>();
  view.levelId = "cake";
  GameObject& plate = AddShape(cake, "Plate", MeshShape::Kind::Cylinder, {0, 0.0075f, 0}, {0.44f, 0.015f, 0.36f},
                               {0.95f, 0.95f, 0.97f});
  plate.GetComponent<MeshShape>()->still = true;  // it stays on the table while what lies on it is eaten

  // Eaten in hierarchy order: the stars, then the tiers from the top down.
  for (float x : {-0.04f, 0.04f}) {
    CakePartView& star =
        AddPiece(cake, "Star", {x, 0.235f, -0.02f}, CakePartView::PartType::Star, Layer::White, Stack::Top);
    GameObject& shape = AddShape(star.gameObject(), "Shape", MeshShape::Kind::Box, {0, -0.012f, 0},
                                 {0.024f, 0.024f, 0.024f}, {1.0f, 0.83f, 0.2f});
    shape.transform().SetLocalEulerAngles({0, 45, 45});
  }
  AddTier(cake,
          {Layer::White, Stack::Top, 4, {0.04f, 0.06f, 0.16f}, 0.165f, {0.98f, 0.97f, 0.93f}, {0.93f, 0.92f, 0.87f}});
  AddTier(cake,
          {Layer::Pink, Stack::Middle, 6, {0.04f, 0.07f, 0.22f}, 0.095f, {0.97f, 0.62f, 0.74f}, {0.92f, 0.54f, 0.67f}});
  AddTier(
      cake,
      {Layer::Orange, Stack::Bottom, 8, {0.04f, 0.08f, 0.28f}, 0.015f, {0.98f, 0.62f, 0.24f}, {0.93f, 0.55f, 0.18f}});

  // Sweets round the plate's rim: decoration that the flies leave alone.
  const Color sweets[] = {{0.9f, 0.2f, 0.3f}, {0.3f, 0.7f, 0.35f}, {0.25f, 0.5f, 0.95f}};
  for (int i = 0; i < 8; ++i) {
    const float x = -0.18f + 0.36f * static_cast<float>(i) / 7;
    CakePartView& sweet =
        AddPiece(cake, "Sweet", {x, 0.03f, -0.165f}, CakePartView::PartType::circle, Layer::Orange, Stack::Bottom);
    AddShape(sweet.gameObject(), "Ball", MeshShape::Kind::Sphere, {0, -0.01f, 0}, {0.02f, 0.02f, 0.02f}, sweets[i % 3]);
  }
  view.SetIds();
  return cake;
}

// A route point with its candidate positions (world), as children.
Ref<engine::Transform> AddRoutePoint(GameObject& parent, const std::string& name,
                                     std::initializer_list<Vector3> candidates) {
  // The point itself is only a holder: the usable positions are its children, set in world space.
  GameObject& point = parent.CreateChild(name);
  for (const Vector3& c : candidates) point.CreateChild("Candidate").transform().SetPosition(c);
  return Ref<engine::Transform>(&point.transform());
}

void BuildRoutes(GameObject& game, FliesGameLogic& logic) {
  // Points close to the cake are offsets from its x and move along when kCakeX changes, for
  // example -0.06 - 0.07 = -0.13. Rest, spawn and the later escape points are fixed, as they
  // belong to the edges of the view.
  const float x = kCakeX;
  // Rest and escape points lie just beyond the edges of a phone's view: at the flies' first
  // speed a trip from rest to the cake takes about two seconds.
  logic.points = {
      AddRoutePoint(game, "NearCake", {{x - 0.07f, 0.3f, -0.1f}, {x + 0.07f, 0.29f, -0.09f}, {x, 0.32f, -0.13f}}),
      AddRoutePoint(game, "Midway", {{x - 0.17f, 0.38f, -0.1f}, {x + 0.19f, 0.4f, -0.07f}, {x, 0.43f, -0.05f}}),
      AddRoutePoint(game, "RestArea",
                    {{-0.33f, 0.47f, 0}, {0.33f, 0.45f, 0}, {-0.34f, 0.25f, -0.05f}, {0.34f, 0.28f, -0.05f}}),
  };
  // Listed in flight order, from beside the cake up and out past the edge.
  logic.flyAwayPoints = {
      AddRoutePoint(game, "FleeStart", {{x - 0.1f, 0.33f, -0.16f}, {x + 0.1f, 0.33f, -0.16f}}),
      AddRoutePoint(game, "FleeUp", {{-0.24f, 0.46f, -0.18f}, {0.22f, 0.48f, -0.18f}}),
      AddRoutePoint(game, "FleeAway", {{-0.4f, 0.56f, -0.1f}, {0.4f, 0.55f, -0.1f}}),
  };
  GameObject& spawns = game.CreateChild("SpawnPoints");
  for (const Vector3& p : {Vector3{-0.36f, 0.5f, 0}, Vector3{0.36f, 0.48f, 0}, Vector3{0.37f, 0.22f, 0}}) {
    spawns.CreateChild("Spawn").transform().SetPosition(p);
  }
  // The logic gets the parent alone; the spawn positions are its children.
  logic.spawnPoints = Ref<engine::Transform>(&spawns.transform());
}

// What a tapped fly shows while it flies faster: a warm halo round it and a trail of puffs.
void AddBoostLook(GameObject& fly, GameObject& follower, FlyBehaviour& behaviour) {
  constexpr Color kGlow{1.0f, 0.86f, 0.3f, 0.8f};
  auto& view = fly.AddComponent<FlyBoostView>();
  view.SetEnabled(false);  // until a tap
  behaviour.boostView = Ref<FlyBoostView>(&view);
  view.fly = Ref<FlyBehaviour>(&behaviour);
  view.follower = Ref<engine::Transform>(&follower.transform());
  GameObject& halo =
      AddShape(follower, "BoostHalo", MeshShape::Kind::Sphere, {0, 0.012f, 0}, {0.05f, 0.05f, 0.05f}, kGlow);
  halo.SetActive(false);
  view.halo = Ref<GameObject>(&halo);
  for (int i = 0; i < 6; ++i) {
    GameObject& puff = AddShape(fly, "BoostTrail", MeshShape::Kind::Sphere, {}, {0.018f, 0.018f, 0.018f}, kGlow);
    puff.SetActive(false);
    view.trail.emplace_back(&puff);
  }
}

GameObject& BuildFlyTemplate(engine::Scene& scene, DropShadowGround& ground) {
  GameObject& fly = scene.CreateObject("FlyTemplate");
  fly.SetActive(false);
  auto& behaviour = fly.AddComponent<FlyBehaviour>();
  behaviour.pathManager = Ref<engine::PathContainer>(&fly.AddComponent<engine::PathContainer>());
  for (int i = 0; i < 4; ++i) behaviour.wayPoints.emplace_back(&fly.CreateChild("WayPoint").transform());
  auto& animator = fly.AddComponent<engine::Animator>();
  animator.AddState("Fly", 0.08f);
  animator.AddState("Eat", 0.6f);
  behaviour.animator = Ref<engine::Animator>(&animator);

  GameObject& follower = fly.CreateChild("Follower");
  follower.SetActive(false);  // shown once the fly has its first path
  behaviour.pathFollower = Ref<engine::SplinePathFollower>(&follower.AddComponent<engine::SplinePathFollower>());
  AddDropShadow(follower, ground, kShadowWidth);
  // The tap target is several times the fly's size: a fingertip is wider than a fly.
  auto& tapTarget = follower.AddComponent<engine::SphereCollider>();
  tapTarget.SetRadius(0.045f);
  tapTarget.SetIsTrigger(true);
  behaviour.worldUIButton = Ref<WorldUI::WorldUIButton>(&follower.AddComponent<WorldUI::WorldUIButton>());

  GameObject& body = AddShape(follower, "Body", MeshShape::Kind::Capsule, {0, 0.012f, 0}, {0.022f, 0.018f, 0.032f},
                              {0.16f, 0.18f, 0.22f});
  AddShape(body, "Head", MeshShape::Kind::Sphere, {0, 0.002f, 0.018f}, {0.016f, 0.015f, 0.014f}, {0.12f, 0.12f, 0.14f});
  for (float side : {-1.0f, 1.0f}) {
    AddShape(body, "Eye", MeshShape::Kind::Sphere, {side * 0.006f, 0.005f, 0.023f}, {0.008f, 0.008f, 0.008f},
             {0.75f, 0.1f, 0.1f});
  }
  auto& wings = fly.AddComponent<FlyWingsView>();
  wings.animator = Ref<engine::Animator>(&animator);
  wings.body = Ref<engine::Transform>(&body.transform());
  for (float side : {-1.0f, 1.0f}) {
    GameObject& hinge = body.CreateChild(side < 0 ? "LeftWing" : "RightWing");
    hinge.transform().SetLocalPosition({side * 0.006f, 0.009f, -0.002f});
    AddShape(hinge, "Wing", MeshShape::Kind::Box, {side * 0.014f, 0, -0.004f}, {0.026f, 0.002f, 0.016f},
             {0.85f, 0.92f, 1.0f, 0.7f});
    (side < 0 ? wings.leftWing : wings.rightWing) = Ref<engine::Transform>(&hinge.transform());
  }
  AddBoostLook(fly, follower, behaviour);
  return fly;
}

// Sets up a resting state and three moves. No transition leads out of idle, so a move has to be
// started by code.
void AddCookAnimator(GameObject& cook, AnimatedCharacter& character) {
  auto& animator = cook.AddComponent<engine::Animator>();
  animator.AddState(AnimatedCharacter::kIdle, 2.0f);
  animator.AddState(AnimatedCharacter::kTwoHand, 2.0f, false);
  animator.AddState(AnimatedCharacter::kOneHand, 1.8f, false);
  animator.AddState(AnimatedCharacter::kOneFast, 1.5f, false);
  // Each move falls back to idle without a condition. A new move must join this list too, or
  // nothing here brings the cook back from it.
  for (const char* move : {AnimatedCharacter::kTwoHand, AnimatedCharacter::kOneHand, AnimatedCharacter::kOneFast}) {
    animator.AddTransition({move, AnimatedCharacter::kIdle, {}, 1.0f});
  }
  character.animator = Ref<engine::Animator>(&animator);
}

GameObject& BuildCook(engine::Scene& scene) {
  GameObject& cook = scene.CreateObject("Cook");
  cook.transform().SetPosition({0.18f, 0, 0.3f});
  cook.transform().SetLocalScale({0.8f, 0.8f, 0.8f});
  auto& character = cook.AddComponent<AnimatedCharacter>();
  AddCookAnimator(cook, character);
  auto& pose = cook.AddComponent<CharacterPoseView>();
  pose.animator = character.animator;
  pose.calmFace = {0.96f, 0.8f, 0.66f};
  pose.crossFace = {0.95f, 0.55f, 0.48f};

  constexpr Color kShirt{0.3f, 0.55f, 0.85f};
  // The legs stand on the table (y = 0) and reach up into the shirt.
  for (float side : {-1.0f, 1.0f}) {
    AddShape(cook, side < 0 ? "LegRight" : "LegLeft", MeshShape::Kind::Capsule, {side * 0.04f, 0.055f, 0.01f},
             {0.05f, 0.11f, 0.05f}, {0.22f, 0.22f, 0.3f});
  }
  AddContactShadow(cook, {0, 0.002f, 0.01f}, 0.2f, 0.13f);
  WithSurface(
      AddShape(cook, "Apron", MeshShape::Kind::Box, {0, 0.19f, 0}, {0.15f, 0.26f, 0.08f}, {0.96f, 0.96f, 0.96f}),
      MeshShape::Surface::Cloth);
  WithSurface(AddShape(cook, "Shirt", MeshShape::Kind::Box, {0, 0.215f, 0.01f}, {0.17f, 0.27f, 0.08f}, kShirt),
              MeshShape::Surface::Cloth);
  GameObject& head =
      AddShape(cook, "Head", MeshShape::Kind::Sphere, {0, 0.385f, 0}, {0.11f, 0.11f, 0.1f}, pose.calmFace);
  pose.face = Ref<MeshShape>(head.GetComponent<MeshShape>());
  AddShape(head, "Hat", MeshShape::Kind::Cylinder, {0, 0.075f, 0}, {0.1f, 0.07f, 0.09f}, {1, 1, 1});
  for (float side : {-1.0f, 1.0f}) {
    AddShape(head, "Eye", MeshShape::Kind::Sphere, {side * 0.022f, 0.012f, -0.045f}, {0.014f, 0.014f, 0.01f},
             {0.1f, 0.1f, 0.12f});
  }
  GameObject& smile = AddShape(head, "Smile", MeshShape::Kind::Capsule, {0, -0.025f, -0.046f}, {0.045f, 0.012f, 0.01f},
                               {0.8f, 0.25f, 0.3f});
  pose.smile = Ref<GameObject>(&smile);
  GameObject& frown = AddShape(head, "Frown", MeshShape::Kind::Box, {0, -0.028f, -0.047f}, {0.035f, 0.007f, 0.008f},
                               {0.35f, 0.1f, 0.1f});
  pose.frown = Ref<GameObject>(&frown);
  GameObject& brows = head.CreateChild("Brows");
  pose.brows = Ref<GameObject>(&brows);
  for (float side : {-1.0f, 1.0f}) {
    GameObject& brow = AddShape(brows, "Brow", MeshShape::Kind::Box, {side * 0.022f, 0.03f, -0.047f},
                                {0.026f, 0.006f, 0.006f}, {0.2f, 0.12f, 0.08f});
    brow.transform().SetLocalEulerAngles({0, 0, side * -20});
  }
  for (float side : {-1.0f, 1.0f}) {
    GameObject& shoulder = cook.CreateChild(side < 0 ? "LeftShoulder" : "RightShoulder");
    shoulder.transform().SetLocalPosition({side * 0.1f, 0.32f, 0});
    // A round shoulder at the pivot: the arm's top stays inside it and it inside the shirt, at
    // every angle the arm swings to.
    AddShape(shoulder, "Joint", MeshShape::Kind::Sphere, {}, {0.05f, 0.05f, 0.05f}, kShirt);
    AddShape(shoulder, "Arm", MeshShape::Kind::Capsule, {0, -0.075f, 0}, {0.035f, 0.15f, 0.035f}, kShirt);
    AddShape(shoulder, "Hand", MeshShape::Kind::Sphere, {0, -0.155f, 0}, {0.035f, 0.035f, 0.035f}, pose.calmFace);
    // Seen from the front (-z) the character's right arm is on screen left.
    (side < 0 ? pose.rightArm : pose.leftArm) = Ref<engine::Transform>(&shoulder.transform());
  }
  return cook;
}

GameObject& BuildRoomAndCamera(engine::Scene& scene) {
  GameObject& table = scene.CreateObject("Table");
  // Reaches close to the camera, so a tall screen's wider view still ends on the table.
  WithSurface(
      AddShape(table, "Top", MeshShape::Kind::Box, {0, -0.02f, -0.3f}, {2.4f, 0.04f, 1.7f}, {0.86f, 0.7f, 0.52f}),
      MeshShape::Surface::Wood);
  WithSurface(
      AddShape(table, "Cloth", MeshShape::Kind::Box, {kCakeX, 0.001f, 0}, {0.6f, 0.002f, 0.5f}, {0.78f, 0.88f, 0.8f}),
      MeshShape::Surface::Cloth);
  AddShape(table, "Wall", MeshShape::Kind::Box, {0, 0.5f, 0.7f}, {3, 1.6f, 0.05f}, {0.98f, 0.9f, 0.78f});
  // The kitchen stays put: the window draws it once while the camera stays.
  for (MeshShape* shape : table.GetComponentsInChildren<MeshShape>(true)) shape->still = true;

  // From the cake on its plate and the cook behind it down to a close look at the cake. The
  // plate is round: its widest slab, its front middle, the tiers; then the cook.
  AddMainCamera(scene, {0.01f, 0.42f, -1.3f}, {0.01f, 0.19f, 0},
                {{{kCakeX, 0.13f, 0}, {0.44f, 0.26f, 0.1f}},
                 {{kCakeX, 0.04f, -0.13f}, {0.24f, 0.08f, 0.1f}},
                 {{kCakeX, 0.13f, 0}, {0.32f, 0.26f, 0.28f}},
                 {{0.18f, 0.2f, 0.3f}, {0.26f, 0.4f, 0.1f}}});
  return table;
}

}  // namespace

void BuildFliesScene(engine::Scene& scene) {
  const GameObject& table = BuildRoomAndCamera(scene);
  GameObject& cake = BuildCake(scene);
  GameObject& cook = BuildCook(scene);
  GameObject& fly = BuildFlyTemplate(scene, AddDropShadowGround(scene, table, cake, kShadowFade));

  GameObject& game = scene.CreateObject("FliesGame");
  auto& logic = game.AddComponent<FliesGameLogic>();
  logic.cakeGameLevelView = Ref<CakeGameLevelView>(cake.GetComponent<CakeGameLevelView>());
  logic.animatedCharacter = Ref<AnimatedCharacter>(cook.GetComponent<AnimatedCharacter>());
  logic.flyBehaviourTemplate = Ref<FlyBehaviour>(fly.GetComponent<FlyBehaviour>());
  BuildRoutes(game, logic);
  std::vector<Note> buzz;
  for (int i = 0; i < 8; ++i) {
    const float start = 0.1f * static_cast<float>(i);
    buzz.push_back({start, 0.1f, 170.0f + 12.0f * static_cast<float>(i % 3), 0.8f});
    buzz.push_back({start, 0.1f, 340.0f + 20.0f * static_cast<float>(i % 2), 0.3f});
  }
  logic.flyingSound =
      Ref<engine::AudioSource>(&AddSound(game, "FlyingSound", Synthesise("fly_buzz", buzz, 0.12f), true));
  logic.biteSounds = AddNoises(game, "BiteSound", "BiteSound", 0.15f, 0.5f, {31, 32, 33});
  logic.reactionSounds = {
      Ref<engine::AudioSource>(
          &AddSound(game, "ShooSound", Synthesise("shoo", {{0, 0.12f, 520}, {0.12f, 0.2f, 390}}, 0.4f))),
      Ref<engine::AudioSource>(
          &AddSound(game, "HeySound", Synthesise("hey", {{0, 0.1f, 440}, {0.1f, 0.18f, 587}}, 0.4f))),
  };
}

}  // namespace nibblewick::scenes
