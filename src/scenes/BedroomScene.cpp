// BedroomScene.cpp: the room, the bed and the person, built in code.
#include "scenes/BedroomScene.h"

#include <string>

#include "core/Tags.h"
#include "effects/AnimationData.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "games/bedroom/MyPoints.h"
#include "games/bedroom/Person.h"
#include "games/bedroom/PersonPoseView.h"
#include "games/bedroom/Pimple.h"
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
using StateType = AnimationHandler::StateType;
constexpr MeshShape::Surface Wood = MeshShape::Surface::Wood;
constexpr MeshShape::Surface Cloth = MeshShape::Surface::Cloth;

// Assembles the bedroom from plain shapes and hands back the room and the sleeper for a game to
// bind to. BuildBedroom nests the person's objects, adds limbs and then the head while collecting
// their spots in one list, and finally connects the animator, the pose view and the turning data.
// Two tables drive this, so row order in Limbs fixes the order of the spots and row order in
// AddTurning that of the lying states. The other functions make parts that insect scenes add on
// top: templates, point sets and sounds.
constexpr Color kFloor{0.71f, 0.6f, 0.5f};
constexpr Color kWall{0.86f, 0.83f, 0.76f};
constexpr Color kWood{0.52f, 0.34f, 0.2f};
constexpr Color kSheet{0.93f, 0.94f, 0.97f};
constexpr Color kPillow{0.99f, 0.92f, 0.72f};
constexpr Color kBlanket{0.45f, 0.62f, 0.8f};
constexpr Color kSkin{0.96f, 0.78f, 0.64f};
constexpr Color kShirt{0.95f, 0.55f, 0.3f};
constexpr Color kShorts{0.3f, 0.36f, 0.55f};
constexpr Color kHair{0.3f, 0.2f, 0.12f};
constexpr Color kSwelling{0.9f, 0.12f, 0.12f};
constexpr Color kWindow{0.68f, 0.84f, 0.96f};

// Equals the top of the Mattress box in BuildRoom: centre 0.47 plus half of its 0.14 height.
// Change the two together, or the sleeper floats above the sheet or sinks into it.
constexpr float kMattressTop = 0.54f;  // world y of the sheet
// Applies to everything under "Look", so shapes there are authored at life size: a shell 0.08 m
// long ends up 0.144 m long.
constexpr float kInsectLookScale = 1.8f;
constexpr float kInsectBiteSeconds = 0.5f;

GameObject& BuildRoom(engine::Scene& scene) {
  GameObject& room = scene.CreateObject("Room");
  room.SetActive(false);  // shown by the game when the level loads
  // Wide enough that a landscape screen's view ends on the floor and the wall, not beside them.
  WithSurface(AddShape(room, "Floor", MeshShape::Kind::Box, {0, -0.05f, 0}, {12, 0.1f, 6}, kFloor), Wood)
      .SetTag(Tags::floor);
  AddShape(room, "BackWall", MeshShape::Kind::Box, {0, 1.5f, 1.4f}, {12, 3, 0.1f}, kWall);
  AddShape(room, "Window", MeshShape::Kind::Box, {-0.9f, 1.55f, 1.34f}, {0.7f, 0.6f, 0.02f}, kWindow);
  WithSurface(
      AddShape(room, "Rug", MeshShape::Kind::Box, {0, 0.005f, -0.9f}, {1.6f, 0.01f, 0.8f}, {0.7f, 0.35f, 0.35f}),
      Cloth);
  WithSurface(AddShape(room, "BedFrame", MeshShape::Kind::Box, {0, 0.2f, 0.2f}, {1.2f, 0.4f, 2.2f}, kWood), Wood);
  WithSurface(AddShape(room, "Headboard", MeshShape::Kind::Box, {0, 0.75f, 1.3f}, {1.24f, 1.1f, 0.08f}, kWood), Wood);
  WithSurface(AddShape(room, "Mattress", MeshShape::Kind::Box, {0, 0.47f, 0.2f}, {1.1f, 0.14f, 2.1f}, kSheet), Cloth);
  AddShape(room, "Pillow", MeshShape::Kind::Capsule, {0, 0.6f, 1.02f}, {0.72f, 0.12f, 0.34f}, kPillow);
  WithSurface(AddShape(room, "Blanket", MeshShape::Kind::Box, {0, 0.555f, -0.72f}, {1.12f, 0.03f, 0.5f}, kBlanket),
              Cloth);
  WithSurface(AddShape(room, "Nightstand", MeshShape::Kind::Box, {0.9f, 0.25f, 1.05f}, {0.4f, 0.5f, 0.4f}, kWood),
              Wood);
  AddShape(room, "Lamp", MeshShape::Kind::Cylinder, {0.9f, 0.65f, 1.05f}, {0.18f, 0.3f, 0.18f}, {1, 0.9f, 0.6f});
  // Nothing of the room moves: the window draws it once while the camera stays.
  for (MeshShape* shape : room.GetComponentsInChildren<MeshShape>(true)) shape->still = true;
  return room;
}

// The sleeper lies still between turns, so his body joins the room's still layer; a turn costs
// a redraw of the layer in each of its frames. The swellings, which grow at every bite, do not.
GameObject& AsStill(GameObject& part) {
  part.GetComponent<MeshShape>()->still = true;
  return part;
}

// One biting spot on a limb's skin; its swelling stays hidden until the first bite.
Ref<Pimple> AddSpot(GameObject& limb, int index, Vector3 position) {
  // The index only goes into the object's name; callers pass the list's current size, so name and
  // list position agree.
  GameObject& spot = limb.CreateChild("Spot" + std::to_string(index));
  spot.transform().SetLocalPosition(position);
  // Centred on the spot, so half of the 0.035 height stands out of the skin.
  AddShape(spot, "Swelling", MeshShape::Kind::Sphere, {}, {0.06f, 0.035f, 0.06f}, kSwelling);
  return Ref<Pimple>(&spot.AddComponent<Pimple>());
}

// One row of the body table. A spot's y is half the limb's height, because children of a limb are
// placed in metres and not scaled by its size: an upper arm 0.09 high has its spot at y = 0.045.
struct Limb {
  const char* name;
  MeshShape::Kind kind;
  Vector3 position;  // in the body, metres
  Vector3 size;
  Color color;
  std::vector<Vector3> spots;  // in the limb, on its top skin
};

// The body lies face up along +z; its origin is on the spine, 0.11 m above the sheet. Limbs
// sink a centimetre or two into what they hang from, so no pose opens a gap at a joint.
const std::vector<Limb>& Limbs() {
  static const std::vector<Limb> limbs = {
      {"Torso", MeshShape::Kind::Box, {0, 0, 0.15f}, {0.4f, 0.2f, 0.6f}, kShirt, {}},
      {"Shorts", MeshShape::Kind::Box, {0, 0, -0.26f}, {0.38f, 0.19f, 0.24f}, kShorts, {}},
      {"UpperArmLeft", MeshShape::Kind::Capsule, {-0.235f, 0, 0.3f}, {0.09f, 0.09f, 0.32f}, kSkin, {{0, 0.045f, 0}}},
      {"UpperArmRight",
       MeshShape::Kind::Capsule,
       {0.235f, 0, 0.3f},
       {0.09f, 0.09f, 0.32f},
       kSkin,
       {{0, 0.045f, 0.04f}}},
      {"ForearmLeft",
       MeshShape::Kind::Capsule,
       {-0.235f, -0.01f, 0},
       {0.08f, 0.08f, 0.32f},
       kSkin,
       {{0, 0.04f, 0.03f}, {0, 0.04f, -0.13f}}},
      {"ForearmRight",
       MeshShape::Kind::Capsule,
       {0.235f, -0.01f, 0},
       {0.08f, 0.08f, 0.32f},
       kSkin,
       {{0, 0.04f, -0.05f}, {0, 0.04f, -0.14f}}},
      {"ThighLeft",
       MeshShape::Kind::Capsule,
       {-0.1f, -0.01f, -0.52f},
       {0.15f, 0.14f, 0.42f},
       kSkin,
       {{0, 0.07f, 0.02f}}},
      {"ThighRight",
       MeshShape::Kind::Capsule,
       {0.1f, -0.01f, -0.52f},
       {0.15f, 0.14f, 0.42f},
       kSkin,
       {{0, 0.07f, -0.06f}}},
      {"ShinLeft", MeshShape::Kind::Capsule, {-0.1f, -0.02f, -0.9f}, {0.11f, 0.11f, 0.4f}, kSkin, {{0, 0.055f, 0.04f}}},
      {"ShinRight",
       MeshShape::Kind::Capsule,
       {0.1f, -0.02f, -0.9f},
       {0.11f, 0.11f, 0.4f},
       kSkin,
       {{0, 0.055f, -0.02f}}},
      {"Neck", MeshShape::Kind::Cylinder, {0, 0, 0.49f}, {0.1f, 0.1f, 0.1f}, kSkin, {}},
  };
  return limbs;
}

GameObject& BuildHead(GameObject& body, std::vector<Ref<Pimple>>& spots) {
  GameObject& head = body.CreateChild("Head");
  head.transform().SetLocalPosition({0, 0.01f, 0.64f});
  AsStill(AddShape(head, "Face", MeshShape::Kind::Sphere, {}, {0.21f, 0.2f, 0.24f}, kSkin));
  AsStill(AddShape(head, "Hair", MeshShape::Kind::Sphere, {0, -0.01f, 0.05f}, {0.22f, 0.19f, 0.2f}, kHair));
  AsStill(
      AddShape(head, "Nose", MeshShape::Kind::Sphere, {0, 0.1f, -0.02f}, {0.04f, 0.04f, 0.05f}, {0.93f, 0.7f, 0.58f}));
  spots.push_back(AddSpot(head, static_cast<int>(spots.size()), {-0.06f, 0.09f, -0.04f}));
  spots.push_back(AddSpot(head, static_cast<int>(spots.size()), {0.06f, 0.09f, -0.05f}));
  return head;
}

// Each lying state: the controller state that turns into it, and two resting variants.
void AddTurning(engine::Animator& animator, PersonPoseView& view, AnimationData& data) {
  const struct {
    StateType type;
    const char* name;
    float roll;      // degrees; positive lies on the left side
    float headTurn;  // of the second variant
  } kinds[] = {{StateType::Center_L, "CenterL", 0, -25},
               {StateType::Left, "Left", 45, 20},
               {StateType::Right, "Right", -45, -20},
               {StateType::Center_R, "CenterR", 0, 25}};
  // Each row yields three animator states, one integer and two transitions, plus one pose recorded
  // under the name of each animator state.
  for (const auto& k : kinds) {
    const std::string name = k.name;
    AnimationHandler::State state{k.type, name + "Pose", "Turn" + name, {name + "0", name + "1"}};
    animator.AddState(state.startingAnimation, 0.8f, false);
    animator.AddInteger(state.parameterName);
    // The integer picks the variant: with 0 "Left" settles into "Left0", with 1 into "Left1".
    // Another value matches neither condition, so these transitions would not leave the starting
    // state.
    for (int i = 0; i < 2; ++i) {
      animator.AddState(state.animations[static_cast<std::size_t>(i)], 3.0f, true);
      engine::Animator::Transition settle{state.startingAnimation,
                                          state.animations[static_cast<std::size_t>(i)],
                                          {{state.parameterName, engine::Animator::ConditionMode::Equals, i}},
                                          1.0f};
      animator.AddTransition(settle);
      view.poses.push_back({state.animations[static_cast<std::size_t>(i)], k.roll, i == 0 ? 0 : k.headTurn});
    }
    // Same roll and straight head as variant 0, so settling into that variant changes nothing,
    // while variant 1 turns just the head.
    view.poses.push_back({state.startingAnimation, k.roll, 0});
    data.animationHandler.states.push_back(state);
  }
  // A resting variant, so the sleeper begins flat on the back without passing through a starting
  // state.
  animator.SetDefaultState("CenterL0");
}

}  // namespace

MyPoints& AddPointSet(GameObject& parent, const char* name, const std::vector<Vector3>& positions) {
  GameObject& set = parent.CreateChild(name);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    set.CreateChild("Point" + std::to_string(i)).transform().SetPosition(positions[i]);
  }
  auto& points = set.AddComponent<MyPoints>();
  // Has to follow the loop, as the child points must exist when they are gathered.
  points.GetPos();
  return points;
}

// Works on its own copy and keeps the order, so entry i on one side pairs with entry i on the
// other.
std::vector<Vector3> Mirrored(std::vector<Vector3> positions) {
  for (Vector3& p : positions) p.x = -p.x;
  return positions;
}

std::vector<Ref<engine::AudioSource>> AddReactionSounds(GameObject& game) {
  return {Ref<engine::AudioSource>(&AddSound(
              game, "ReactionSound", Synthesise("sleeper_grumble", {{0, 0.35f, 150}, {0.3f, 0.4f, 120}}, 0.5f))),
          Ref<engine::AudioSource>(
              &AddSound(game, "ReactionSound", Synthesise("sleeper_sigh", {{0, 0.5f, 180, 0.8f}}, 0.45f)))};
}

InsectTemplate AddInsectTemplate(GameObject& parent, const char* name) {
  GameObject& root = parent.CreateChild(name);
  // Switched off before anything is attached, so components that a caller adds do not wake on the
  // template itself.
  root.SetActive(false);
  GameObject& body = root.CreateChild("Body");
  GameObject& look = body.CreateChild("Look");
  // The lift is the look's own position in the body, so the look's scale does not multiply it.
  look.transform().SetLocalPosition({0, 0.03f, 0});
  look.transform().SetLocalScale(Vector3::One() * kInsectLookScale);
  return {root, body, look};
}

engine::Animator& AddInsectAnimator(GameObject& root, const char* moving, float moveSeconds) {
  auto& animator = root.AddComponent<engine::Animator>();
  animator.AddState(moving, moveSeconds);
  animator.AddState("Bite", kInsectBiteSeconds);
  return animator;
}

Bedroom BuildBedroom(engine::Scene& scene) {
  GameObject& room = BuildRoom(scene);

  GameObject& personObject = scene.CreateObject("Person");
  personObject.SetActive(false);  // shown by the game when the level loads
  GameObject& mainT = personObject.CreateChild("Sleeper");
  mainT.transform().SetLocalPosition({0, kMattressTop, 0.2f});
  GameObject& body = mainT.CreateChild("Body");
  body.transform().SetLocalPosition({0, 0.11f, 0});
  auto& person = personObject.AddComponent<Person>();
  for (const Limb& limb : Limbs()) {
    GameObject& part = AsStill(AddShape(body, limb.name, limb.kind, limb.position, limb.size, limb.color));
    if (limb.kind == MeshShape::Kind::Box) WithSurface(part, Cloth);  // the shirt and the shorts
    for (const Vector3& spot : limb.spots) {
      person.list_Pimples.push_back(AddSpot(part, static_cast<int>(person.list_Pimples.size()), spot));
    }
  }
  GameObject& head = BuildHead(body, person.list_Pimples);
  // On the sheet under the torso and the legs; it turns with the sleeper.
  AddContactShadow(mainT, {0, 0.003f, -0.25f}, 0.62f, 1.95f);

  auto& animator = personObject.AddComponent<engine::Animator>();
  auto& view = personObject.AddComponent<PersonPoseView>();
  view.animator = Ref<engine::Animator>(&animator);
  view.body = Ref<engine::Transform>(&body.transform());
  view.head = Ref<engine::Transform>(&head.transform());
  auto& data = personObject.AddComponent<AnimationData>();
  data.animationHandler.animator = Ref<engine::Animator>(&animator);
  AddTurning(animator, view, data);
  person.animationHandler = Ref<AnimationData>(&data);
  person.MainT = Ref<engine::Transform>(&mainT.transform());

  // From the whole mattress with the pillow and the person on it down to a close look at them.
  AddMainCamera(scene, {0, 3.6f, -1.6f}, {0, 0.5f, 0.15f}, {{{0, 0.6f, 0.15f}, {1.12f, 0.4f, 2.2f}}});
  return {Ref<GameObject>(&room), Ref<Person>(&person)};
}

}  // namespace nibblewick::scenes
