// SceneShapes.h: the building block of the scenes built in code: a named child object at a
// local position, carrying one coloured mesh shape. Positions and sizes in metres.
#pragma once

#include <string>

#include "engine/numbers/Math.h"
#include "engine/render/MeshShape.h"

namespace nibblewick::engine {
class GameObject;
}

namespace nibblewick::scenes {

// The new child of parent.
engine::GameObject& AddShape(engine::GameObject& parent, std::string name, engine::MeshShape::Kind kind,
                             engine::Vector3 position, engine::Vector3 size, engine::Color color);

}  // namespace nibblewick::scenes
