// Renderer.h: draws the engine's world (through its main camera) and canvases into a front end's
// drawable, once per frame after Engine::Step. Made by the front end that owns the drawing
// context and used only while that context exists; one per front end.
#pragma once

#include "engine/frontend/DrawableSize.h"
#include "engine/frontend/FrameImage.h"

namespace nibblewick::engine {

class Engine;

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Draws one frame of engine into a drawable of size pixels (the engine's screen size).
  virtual void Draw(const Engine& engine, DrawableSize size) = 0;
  // The frame drawn last, read back before it is presented; an empty image where the backend
  // cannot read its drawable.
  virtual FrameImage ReadFrame(DrawableSize size) const = 0;
};

}  // namespace nibblewick::engine
