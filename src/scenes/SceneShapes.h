// SceneShapes.h: the building block of the scenes built in code: a named child object at a
// local position, carrying one coloured mesh shape. Positions and sizes in metres.
#pragma once

#include <string>

#include "engine/numbers/Math.h"
#include "engine/render/MeshShape.h"

namespace nibblewick {
class DropShadowGround;
struct ShadowFade;
}  // namespace nibblewick

namespace nibblewick::engine {
class GameObject;
class Scene;
}  // namespace nibblewick::engine

namespace nibblewick::scenes {

// The new child of parent.
engine::GameObject& AddShape(engine::GameObject& parent, std::string name, engine::MeshShape::Kind kind,
                             engine::Vector3 position, engine::Vector3 size, engine::Color color);

// Gives the box on object a material (see MeshShape::Surface); returns object.
engine::GameObject& WithSurface(engine::GameObject& object, engine::MeshShape::Surface surface);

// A soft contact shadow under a figure or a creature, `width` by `depth` across, its disc's
// middle at `centre` (a hair above where it stands on its surface), in parent's units.
void AddContactShadow(engine::GameObject& parent, engine::Vector3 centre, float width, float depth);

// The scene's ground for dropped shadows: the tops of the shapes under `still` (which never move)
// and of those under `moving` (followed as they move, turn or are eaten).
DropShadowGround& AddDropShadowGround(engine::Scene& scene, const engine::GameObject& still,
                                      const engine::GameObject& moving, const ShadowFade& fade);

// The shadow `body` casts straight down onto `ground` as it flies, `width` across on the surface.
void AddDropShadow(engine::GameObject& body, DropShadowGround& ground, float width);

// An insect's six legs under its body (see MeshShape::Kind::Legs), `span` from the left feet to
// the right, `reach` from the back feet to the front, meeting under the body `height` above the
// feet, the feet at `feet` (parent's units).
void AddInsectLegs(engine::GameObject& parent, engine::Vector3 feet, float span, float reach, float height,
                   engine::Color color);

}  // namespace nibblewick::scenes
