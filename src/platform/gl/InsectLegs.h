// InsectLegs.h: an insect's six legs as one small mesh, so that a swarm's legs are one more
// instance per creature in a draw the renderer makes anyway. Each leg is a thin triangle facing
// up, from where its pair meets under the body down to its foot: 12 vertices for six legs,
// since a software rasteriser shades every vertex of a thousand insects on one thread. Pure
// data, tested without a GL context.
#pragma once

#include "platform/gl/MeshGeometry.h"

namespace nibblewick::platform {

// In the unit cube (see MeshShape::Kind::Legs): feet on the rim at y -0.5, the pairs meeting
// under the body at y 0.5.
MeshGeometry InsectLegs();

}  // namespace nibblewick::platform
