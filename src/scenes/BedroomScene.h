// BedroomScene.h: the room shared by the bug and mosquito games: a bed against the back wall
// with a person asleep on it, twelve spots on the person's skin, the turning between lying
// poses, and the camera. Units are metres; the floor is y = 0, the bed runs along z with the
// head at +z, and the camera looks down at it from beyond the foot (-z).
#pragma once

#include <vector>

#include "engine/numbers/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace nibblewick {
class MyPoints;
class Person;
}  // namespace nibblewick

namespace nibblewick::engine {
class Animator;
class AudioSource;
}  // namespace nibblewick::engine

namespace nibblewick::scenes {

struct Bedroom {
  engine::Ref<engine::GameObject> room;  // walls, floor and furniture
  engine::Ref<Person> person;
};

Bedroom BuildBedroom(engine::Scene& scene);

// The room and the person, and an object named name with the bedroom game's Logic bound to both.
template <class Logic>
Logic& BuildBedroomGame(engine::Scene& scene, const char* name) {
  const Bedroom bedroom = BuildBedroom(scene);
  auto& logic = scene.CreateObject(name).AddComponent<Logic>();
  logic.person = bedroom.person;
  logic.Room = bedroom.room;
  return logic;
}

// The parts every insect template of the bedroom has: an inactive root under parent; its
// "Body", which the insect's path moves; and the body's "Look", drawn larger than life so that
// an insect reads at a glance on a phone, and a little above the body's point so that a biting
// one sits on the skin.
struct InsectTemplate {
  engine::GameObject& root;
  engine::GameObject& body;
  engine::GameObject& look;
};
InsectTemplate AddInsectTemplate(engine::GameObject& parent, const char* name);

// The template's animator, on its root: the insect's moving state of moveSeconds, then its bite.
engine::Animator& AddInsectAnimator(engine::GameObject& root, const char* moving, float moveSeconds);

// A point set under parent: one child point per position (world), gathered by GetPos().
MyPoints& AddPointSet(engine::GameObject& parent, const char* name, const std::vector<engine::Vector3>& positions);

// The sleeper's grumbles when insects wake it, as children of game.
std::vector<engine::Ref<engine::AudioSource>> AddReactionSounds(engine::GameObject& game);

// Positions mirrored to the other side of the bed (x negated).
std::vector<engine::Vector3> Mirrored(std::vector<engine::Vector3> positions);

}  // namespace nibblewick::scenes
