// RenderLists.h: what the window's renderers and the pointer dispatch draw and hit-test, kept
// by the Engine as the components enable and disable, so a drawn frame never searches the
// scene. Every member is active in the hierarchy and enabled; none is owned.
#pragma once

#include "engine/internal/ComponentList.h"

namespace nibblewick::engine {

class Camera;
class Canvas;
class MeshShape;
class ParticleSystem;

struct RenderLists {
  ComponentList<MeshShape> meshShapes;
  ComponentList<ParticleSystem> particleSystems;
  ComponentList<Canvas> canvases;  // in enable order; sort by Canvas::SortingOrder to draw
  ComponentList<Camera> cameras;

  // Called by the engine at the end of each frame, when no walk is under way.
  void Compact() {
    meshShapes.Compact();
    particleSystems.Compact();
    canvases.Compact();
    cameras.Compact();
  }
};

}  // namespace nibblewick::engine
