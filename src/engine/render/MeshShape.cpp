// MeshShape.cpp: membership of the engine's list of drawn shapes.
#include "engine/render/MeshShape.h"

#include "engine/Engine.h"
#include "engine/scene/Transform.h"

namespace nibblewick::engine {

void MeshShape::OnEnable() { engine().Renderables().meshShapes.Join(*this, drawSlot_); }
void MeshShape::OnDisable() { engine().Renderables().meshShapes.Leave(drawSlot_); }

void MeshShape::PrefetchFrameData() const { transform().PrefetchPose(); }

}  // namespace nibblewick::engine
