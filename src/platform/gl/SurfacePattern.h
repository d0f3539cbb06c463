// SurfacePattern.h: the materials of boxes (wood, cloth, icing), made by our own code as patches
// of flat tone that tile each face. The tones ride on the vertices, so a material costs a few
// hundred vertices once per frame and nothing per pixel: a software rasteriser fills the floor
// and the bed as fast as plain ones. Pure, so that the patterns are tested without a GL context.
#pragma once

#include <vector>

#include "engine/numbers/Math.h"
#include "engine/render/MeshShape.h"
#include "platform/gl/MeshGeometry.h"

namespace nibblewick::platform {

// One face as the patterns see it, in metres from its corner. A side face's v runs upwards.
struct SurfaceFace {
  enum class Facing { Up, Down, Side };
  float width = 0;   // along u
  float height = 0;  // along v
  Facing facing = Facing::Side;
};

// A rectangle of one tone: [u0, u1] x [v0, v1] in metres across its face.
struct SurfacePatch {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  float shade = 1;  // see MeshGeometry::Vertex
  float glaze = 0;
};

// Patches that cover the face exactly once, the same for the same arguments. A plain surface,
// a face turned down (never seen from the camera) and a face of no area are one patch.
std::vector<SurfacePatch> SurfacePatches(engine::MeshShape::Surface surface, SurfaceFace face);

// The unit box (as MeshGeometry::Box) for a box of `size` metres, its faces cut into their patches.
MeshGeometry SurfacedBox(engine::MeshShape::Surface surface, engine::Vector3 size);

}  // namespace nibblewick::platform
