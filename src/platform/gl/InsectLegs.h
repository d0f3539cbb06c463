// InsectLegs.h: an insect's six legs as one small mesh, so that a swarm's legs are one more
// instance per creature in a draw the renderer makes anyway. Each leg is a thin strip facing up
// from the body's side out and up to a knee, then down and out to its foot. Pure data, tested
// without a GL context.
#pragma once

#include "platform/gl/MeshGeometry.h"

namespace nibblewick::platform {

// In the unit cube (see MeshShape::Kind::Legs): feet on the rim at y -0.5, knees at y 0.5.
MeshGeometry InsectLegs();

}  // namespace nibblewick::platform
