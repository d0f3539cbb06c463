// BedroomScene.h: the room shared by the bug and mosquito games: a bed against the back wall
// with a person asleep on it, twelve spots on the person's skin, the turning between lying
// poses, and the camera. Units are metres; the floor is y = 0, the bed runs along z with the
// head at +z, and the camera looks down at it from beyond the foot (-z).
#pragma once

#include <vector>

#include "engine/numbers/Math.h"
#include "engine/scene/Ref.h"

namespace nibblewick {
class MyPoints;
class Person;
}  // namespace nibblewick

namespace nibblewick::engine {
class AudioSource;
class GameObject;
class Scene;
}  // namespace nibblewick::engine

namespace nibblewick::scenes {

struct Bedroom {
  engine::Ref<engine::GameObject> room;  // walls, floor and furniture
  engine::Ref<Person> person;
};

Bedroom BuildBedroom(engine::Scene& scene);

// A point set under parent: one child point per position (world), gathered by GetPos().
MyPoints& AddPointSet(engine::GameObject& parent, const char* name, const std::vector<engine::Vector3>& positions);

// The sleeper's grumbles when insects wake it, as children of game.
std::vector<engine::Ref<engine::AudioSource>> AddReactionSounds(engine::GameObject& game);

// Positions mirrored to the other side of the bed (x negated).
std::vector<engine::Vector3> Mirrored(std::vector<engine::Vector3> positions);

}  // namespace nibblewick::scenes
