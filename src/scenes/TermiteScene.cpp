// TermiteScene.cpp: the chair level, built in code. Units are metres; the floor is y = 0 and
// the camera looks at the chair from the front (-z). Parts whose centre is above 0.6 m (the
// backrest) are out of a termite's reach until the back legs are eaten and they drop.
#include "scenes/TermiteScene.h"

#include <string>
#include <vector>

#include "core/Tags.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "games/termite/PartTypeView.h"
#include "games/termite/PhysicsObject.h"
#include "games/termite/TargetObjectView.h"
#include "games/termite/TermiteGameLogic.h"
#include "games/termite/TermiteView.h"
#include "input/OutOfViewPlace.h"
#include "scenes/CameraRig.h"
#include "scenes/SceneShapes.h"
#include "scenes/SoundSynth.h"

namespace nibblewick::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

constexpr Color kWood{0.62f, 0.42f, 0.24f};
constexpr Color kDarkWood{0.48f, 0.31f, 0.17f};
constexpr Color kFloor{0.74f, 0.66f, 0.55f};
constexpr Color kTermite{0.93f, 0.86f, 0.7f};

struct Piece {
  const char* name = nullptr;
  Vector3 position;  // centre, metres
  Vector3 size;      // metres
  Color color;
};

// A solid box with a collider and a look.
GameObject& AddBox(GameObject& parent, const Piece& piece) {
  GameObject& o =
      WithSurface(AddShape(parent, piece.name, engine::MeshShape::Kind::Box, piece.position, piece.size, piece.color),
                  engine::MeshShape::Surface::Wood);
  o.AddComponent<engine::BoxCollider>().SetSize(piece.size);
  return o;
}

GameObject& AddPart(GameObject& chair, const Piece& piece) {
  GameObject& o = AddBox(chair, piece);
  o.SetTag(Tags::woodForTermite);
  o.AddComponent<PartTypeView>();
  return o;
}

void AddLoosePiece(TargetObjectView& view, GameObject& chair, const Piece& piece,
                   std::initializer_list<GameObject*> supports) {
  GameObject& o = AddPart(chair, piece);
  auto& loose = o.AddComponent<PhysicsObject>();
  for (GameObject* s : supports) loose.supportObjects.emplace_back(s);
  view.physicsObjects.emplace_back(&loose);
}

GameObject& BuildChairLevel(engine::Scene& scene, engine::Camera& camera) {
  GameObject& level = scene.CreateObject("ChairLevel");
  level.SetActive(false);  // a template: the game logic plays a copy
  auto& view = level.AddComponent<TargetObjectView>();
  view.levelID = "chair";

  GameObject& chair = level.CreateChild("Chair");
  auto& body = chair.AddComponent<engine::Rigidbody>();
  body.SetIsKinematic(true);
  view.targetObject = Ref<engine::Transform>(&chair.transform());
  GameObject& cg = chair.CreateChild("CG");
  cg.transform().SetLocalPosition({0, 0.3f, 0});
  view.CGPoint = Ref<engine::Transform>(&cg.transform());

  // Loose pieces never overlap their neighbours: a piece that starts inside another is pushed
  // out with a jump when it gets its body.
  const Vector3 leg{0.05f, 0.42f, 0.05f};
  // Everything above the legs rests on the legs that hold it and drops once they are all eaten.
  GameObject& frontLeft = AddPart(chair, {"LegFrontLeft", {-0.2f, 0.21f, -0.2f}, leg, kWood});
  GameObject& frontRight = AddPart(chair, {"LegFrontRight", {0.2f, 0.21f, -0.2f}, leg, kWood});
  GameObject& backLeft = AddPart(chair, {"LegBackLeft", {-0.2f, 0.21f, 0.2f}, leg, kWood});
  GameObject& backRight = AddPart(chair, {"LegBackRight", {0.2f, 0.21f, 0.2f}, leg, kWood});
  // Pieces that stand on the legs and rails start kSeatGap above them: close enough to read as
  // resting on them, not so close that they start inside them.
  constexpr float kLegTop = 0.42f, kSeatGap = 0.002f;
  // Rails run between the legs' inner faces, so they touch no leg, flush with the legs' tops,
  // so the middle seat slat rests on them.
  const Vector3 longRail{0.34f, 0.04f, 0.04f};
  const Vector3 sideRail{0.04f, 0.04f, 0.34f};
  const float railY = kLegTop - longRail.y / 2;
  AddLoosePiece(view, chair, {"RailFront", {0, railY, -0.2f}, longRail, kDarkWood}, {&frontLeft, &frontRight});
  AddLoosePiece(view, chair, {"RailBack", {0, railY, 0.2f}, longRail, kDarkWood}, {&backLeft, &backRight});
  AddLoosePiece(view, chair, {"RailLeft", {-0.2f, railY, 0}, sideRail, kDarkWood}, {&frontLeft, &backLeft});
  AddLoosePiece(view, chair, {"RailRight", {0.2f, railY, 0}, sideRail, kDarkWood}, {&frontRight, &backRight});

  // The side slats stop short of the back posts, which rise from the back legs beside them.
  const Vector3 slat{0.13f, 0.03f, 0.46f};
  const Vector3 sideSlat{0.13f, 0.03f, 0.4f};
  const float slatY = kLegTop + kSeatGap + slat.y / 2;
  const float sideSlatZ = -0.23f + sideSlat.z / 2;
  AddLoosePiece(view, chair, {"SeatSlatLeft", {-0.15f, slatY, sideSlatZ}, sideSlat, kWood}, {&frontLeft, &backLeft});
  AddLoosePiece(view, chair, {"SeatSlatMiddle", {0, slatY, 0}, slat, kWood},
                {&frontLeft, &frontRight, &backLeft, &backRight});
  AddLoosePiece(view, chair, {"SeatSlatRight", {0.15f, slatY, sideSlatZ}, sideSlat, kWood}, {&frontRight, &backRight});
  constexpr float kBackTop = 0.96f;
  const Vector3 post{0.05f, kBackTop - kLegTop - kSeatGap, 0.05f};
  const float postY = kLegTop + kSeatGap + post.y / 2;
  AddLoosePiece(view, chair, {"BackPostLeft", {-0.2f, postY, 0.2f}, post, kDarkWood}, {&backLeft});
  AddLoosePiece(view, chair, {"BackPostRight", {0.2f, postY, 0.2f}, post, kDarkWood}, {&backRight});
  const Vector3 between{0.34f, 0.05f, 0.03f};  // fits between the posts
  AddLoosePiece(view, chair, {"BackrestSlat", {0, 0.75f, 0.2f}, between, kWood}, {&backLeft, &backRight});
  AddLoosePiece(view, chair, {"TopRail", {0, 0.93f, 0.2f}, between, kDarkWood}, {&backLeft, &backRight});

  GameObject& block = AddBox(level, {"ToyBlock", {0.45f, 0.05f, -0.15f}, {0.1f, 0.1f, 0.1f}, {0.35f, 0.55f, 0.9f}});
  block.AddComponent<engine::Rigidbody>();
  view.otherObjectsInLevel.emplace_back(&block.transform());

  // Out of a portrait phone's view; wider screens push them further out.
  const Vector3 restPoints[] = {{-1.5f, 0, -0.4f}, {-1.5f, 0, 0.5f}, {1.5f, 0, -0.3f}, {1.5f, 0, 0.6f}};
  for (std::size_t i = 0; i < std::size(restPoints); ++i) {
    GameObject& p = level.CreateChild("RestPoint" + std::to_string(i + 1));
    p.transform().SetLocalPosition(restPoints[i]);
    p.AddComponent<OutOfViewPlace>().camera = Ref<engine::Camera>(&camera);
    view.randomPointOutSideOfCamera.emplace_back(&p.transform());
  }
  view.setIDs();
  return level;
}

engine::ParticleSystem& AddParticles(GameObject& parent, const char* name, engine::ParticleSystem::Settings settings) {
  GameObject& o = parent.CreateChild(name);
  auto& particles = o.AddComponent<engine::ParticleSystem>();
  particles.SetSettings(std::move(settings));
  return particles;
}

GameObject& BuildTermiteTemplate(engine::Scene& scene) {
  GameObject& termite = scene.CreateObject("TermiteTemplate");
  termite.SetActive(false);
  auto& view = termite.AddComponent<TermiteView>();
  GameObject& body = termite.CreateChild("Body");
  body.AddComponent<engine::MeshShape>(engine::MeshShape::Kind::Capsule, Vector3{0.035f, 0.02f, 0.08f}, kTermite);
  GameObject& head =
      AddShape(body, "Head", engine::MeshShape::Kind::Sphere, {0, 0.005f, 0.047f}, {0.027f, 0.022f, 0.027f}, kDarkWood);
  view.headRaycastPos = Ref<engine::Transform>(&head.transform());
  AddInsectLegs(body, {0, -0.01f, 0.004f}, 0.066f, 0.075f, 0.017f, kDarkWood);
  AddContactShadow(termite, {0, 0.002f, 0.006f}, 0.05f, 0.13f);

  auto& animator = termite.AddComponent<engine::Animator>();
  animator.AddState("walk", 0.5f);
  animator.AddState("eat", 0.3f);
  animator.AddBool("eat");
  animator.AddTransition({"walk", "eat", {{"eat", engine::Animator::ConditionMode::If, 0}}, std::nullopt});
  animator.AddTransition({"eat", "walk", {{"eat", engine::Animator::ConditionMode::IfNot, 0}}, std::nullopt});
  view.animator = Ref<engine::Animator>(&animator);

  engine::ParticleSystem::Settings crumbs;
  crumbs.playOnAwake = false;
  crumbs.startLifetime = 0.6f;
  crumbs.startSpeed = 0.15f;
  crumbs.startSize = 0.006f;
  crumbs.startColor = kWood;
  crumbs.rateOverTime = 25;
  crumbs.maxParticles = 40;
  crumbs.gravityModifier = 0.3f;
  auto& eating = AddParticles(termite, "EatParticles", crumbs);
  engine::ParticleSystem::Settings dust = crumbs;
  dust.startColor = {0.8f, 0.74f, 0.62f, 0.6f};
  dust.startSpeed = 0.05f;
  dust.rateOverTime = 10;
  dust.gravityModifier = 0;
  AddParticles(eating.gameObject(), "Dust", dust);
  view.particleSystem = Ref<engine::ParticleSystem>(&eating);
  return termite;
}

// A soft shadow on the floor under the chair, a hair above it, so the chair sits on the floor
// instead of floating over it.
void AddChairShadow(engine::Scene& scene) {
  constexpr float kDiameter = 0.95f;                  // metres, a little wider than the legs stand apart
  constexpr Color kShade{0.12f, 0.08f, 0.05f, 0.3f};  // in the middle; nothing at the rim
  GameObject& shadow = scene.CreateObject("ChairShadow");
  shadow.transform().SetPosition({0, 0.002f, 0});
  shadow.AddComponent<engine::MeshShape>(engine::MeshShape::Kind::SoftShadow, Vector3{kDiameter, 0, kDiameter}, kShade);
}

engine::Camera& BuildFloorAndCamera(engine::Scene& scene) {
  GameObject& floor = scene.CreateObject("Floor");
  floor.SetTag(Tags::floor);
  floor.transform().SetPosition({0, -0.05f, 0});
  // Wide enough that a landscape screen's view ends on the floor, not beside it.
  const Vector3 floorSize{16, 0.1f, 6};
  floor.AddComponent<engine::MeshShape>(engine::MeshShape::Kind::Box, floorSize, kFloor).surface =
      engine::MeshShape::Surface::Wood;
  floor.AddComponent<engine::BoxCollider>().SetSize(floorSize);

  AddChairShadow(scene);

  // The framing keeps the chair and the toy block beside it whole in view; the zoom goes down to
  // a close look at one leg.
  return AddMainCamera(scene, {0, 0.75f, -2.3f}, {0, 0.33f, 0}, {{{0, 0.48f, 0}, {1.0f, 0.96f, 0.5f}}});
}

}  // namespace

void BuildTermiteScene(engine::Scene& scene) {
  engine::Camera& camera = BuildFloorAndCamera(scene);
  GameObject& level = BuildChairLevel(scene, camera);
  GameObject& termite = BuildTermiteTemplate(scene);

  GameObject& game = scene.CreateObject("TermiteGame");
  auto& logic = game.AddComponent<TermiteGameLogic>();
  logic.levelViewTemplate.emplace_back(level.GetComponent<TargetObjectView>());
  logic.termiteViewTemplate = Ref<TermiteView>(termite.GetComponent<TermiteView>());
  logic.timeReqToEatOnePart = 4;
  logic.termiteEatSound =
      Ref<engine::AudioSource>(&AddSound(game, "EatSound", SynthesiseNoise("termite_eat", 0.6f, 0.25f, 11)));
  for (std::uint64_t seed : {21u, 22u}) {
    logic.biteSounds.emplace_back(&AddSound(game, "BiteSound", SynthesiseNoise("termite_bite", 0.18f, 0.6f, seed)));
  }
}

}  // namespace nibblewick::scenes
