// SceneShapes.cpp: the shape child.
#include "scenes/SceneShapes.h"

#include <utility>

#include "engine/scene/GameObject.h"

namespace nibblewick::scenes {

// Creates the child and sets only its position. The size goes to the mesh and not to the
// transform's scale, so shapes added under the returned child keep offsets in metres.
engine::GameObject& AddShape(engine::GameObject& parent, std::string name, engine::MeshShape::Kind kind,
                             engine::Vector3 position, engine::Vector3 size, engine::Color color) {
  engine::GameObject& child = parent.CreateChild(std::move(name));
  child.transform().SetLocalPosition(position);
  child.AddComponent<engine::MeshShape>(kind, size, color);
  return child;
}

}  // namespace nibblewick::scenes
