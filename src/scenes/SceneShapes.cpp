// SceneShapes.cpp: the shape child.
#include "scenes/SceneShapes.h"

#include <utility>

#include "effects/DropShadowGround.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace nibblewick::scenes {

// Builds the objects that the scenes' figures, insects and shadows are made of. Legs and both
// kinds of shadow go through the same helper, which hangs a placed, coloured mesh on a new child,
// so they move with their parent. Flying bodies need the shadow ground made first, since their
// shadows keep a reference to it.
engine::GameObject& AddShape(engine::GameObject& parent, std::string name, engine::MeshShape::Kind kind,
                             engine::Vector3 position, engine::Vector3 size, engine::Color color) {
  engine::GameObject& child = parent.CreateChild(std::move(name));
  child.transform().SetLocalPosition(position);
  child.AddComponent<engine::MeshShape>(kind, size, color);
  return child;
}

// The object must already carry a MeshShape, as one from AddShape does; the lookup's result is
// used unchecked.
engine::GameObject& WithSurface(engine::GameObject& object, engine::MeshShape::Surface surface) {
  object.GetComponent<engine::MeshShape>()->surface = surface;
  return object;
}

namespace {
constexpr engine::Color kShade{0.1f, 0.07f, 0.05f, 0.4f};  // in the middle; nothing at the rim
}

void AddContactShadow(engine::GameObject& parent, engine::Vector3 centre, float width, float depth) {
  AddShape(parent, "ContactShadow", engine::MeshShape::Kind::SoftShadow, centre, {width, 0, depth}, kShade);
}

DropShadowGround& AddDropShadowGround(engine::Scene& scene, const engine::GameObject& still,
                                      const engine::GameObject& moving, const ShadowFade& fade) {
  auto& ground = scene.CreateObject("ShadowGround").AddComponent<DropShadowGround>();
  // Heights under still are gathered in this one call, so its shapes must be in place beforehand.
  ground.surfaces.SetStill(SurfaceHeights::TopsUnder(still));
  ground.surfaces.Follow(moving);
  ground.fade = fade;
  return ground;
}

void AddDropShadow(engine::GameObject& body, DropShadowGround& ground, float width) {
  // Starts at the body's own origin; dropOnto is what sets it apart from a contact shadow, which
  // stays at its given centre.
  AddShape(body, "DropShadow", engine::MeshShape::Kind::SoftShadow, {}, {width, 0, width}, kShade)
      .GetComponent<engine::MeshShape>()
      ->dropOnto = engine::Ref<engine::ShadowGround>(&ground);
}

void AddInsectLegs(engine::GameObject& parent, engine::Vector3 feet, float span, float reach, float height,
                   engine::Color color) {
  // The shape is placed by its middle, hence the lift by half the height: the termite's feet at
  // -0.01 with height 0.017 give a centre at -0.0015.
  AddShape(parent, "Legs", engine::MeshShape::Kind::Legs, feet + engine::Vector3{0, height / 2, 0},
           {span, height, reach}, color);
}

}  // namespace nibblewick::scenes
