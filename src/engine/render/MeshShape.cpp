// MeshShape.cpp: membership of the engine's list of drawn shapes.
#include "engine/render/MeshShape.h"

#include "engine/Engine.h"

namespace nibblewick::engine {

void MeshShape::OnEnable() { engine().Renderables().meshShapes.Join(*this, drawSlot_); }
void MeshShape::OnDisable() { engine().Renderables().meshShapes.Leave(drawSlot_); }

}  // namespace nibblewick::engine
