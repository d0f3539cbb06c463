// SurfacePattern.cpp: the wood, cloth and icing patterns and the box built from them. Sizes are
// chosen to read at phone size: a plank or a check is many pixels across where the furniture is
// seen, a hem a few.
#include "platform/gl/SurfacePattern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace nibblewick::platform {
namespace {

using engine::MeshShape;
using Facing = SurfaceFace::Facing;

// A fixed draw in [0, 1) for a place in a pattern: the same pattern at every load.
float Noise(int a, int b, int salt) {
  auto h = static_cast<std::uint32_t>(a) * 0x9E3779B1u ^ static_cast<std::uint32_t>(b) * 0x85EBCA77u ^
           static_cast<std::uint32_t>(salt) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

int Count(float length, float step) { return std::max(1, static_cast<int>(std::ceil(length / step - 1e-4f))); }

// The patch between two places along and two across, in the face's u and v.
SurfacePatch Oriented(bool alongU, float along0, float along1, float across0, float across1, float shade,
                      float glaze = 0) {
  if (alongU) return {along0, across0, along1, across1, shade, glaze};
  return {across0, along0, across1, along1, shade, glaze};
}

// A software rasteriser fills a large triangle a whole tile at a time, but a tile that a
// pattern's edge crosses is filled block by block, for each triangle in it: a pattern's cost is
// the length of its edges on the screen. So a large face (a floor, a sheet) gets few, wide
// features and small ones (a chair post, a shirt) the fine ones.
bool IsLarge(SurfaceFace face) { return std::min(face.width, face.height) > 1.5f; }
bool IsSmall(SurfaceFace face) { return std::max(face.width, face.height) < 0.7f; }

// Planks along the face's longer side, each board its own tone (neighbours apart by more than
// a tenth, so that the planks read without seams of their own), ending at a joint where the next
// begins, staggered plank to plank. A piece narrower than a plank (a post, a rail) shows its
// grain instead: streaks of tone along it.
void Wood(SurfaceFace face, std::vector<SurfacePatch>& out) {
  // A floor's planks run unbroken: a joint would add a triangle's long diagonal across the screen.
  const float plankWidth = IsLarge(face) ? 0.3f : 0.12f, boardLength = IsLarge(face) ? 1e3f : 1.5f;
  const bool alongU = face.width >= face.height;
  const float length = alongU ? face.width : face.height, across = alongU ? face.height : face.width;
  const bool grain = across < plankWidth;
  for (int plank = 0; plank < Count(across, plankWidth); ++plank) {
    const float a0 = static_cast<float>(plank) * plankWidth, a1 = std::min(a0 + plankWidth, across);
    const float stagger = Noise(plank, 0, 1) * boardLength;
    const float lighter = plank % 2 == 0 ? 0.07f : 0;
    float start = 0;
    for (int board = 0; start < length; ++board) {
      float end = std::min(stagger + static_cast<float>(board) * boardLength, length);
      if (end <= start) end = std::min(start + boardLength, length);
      const float tone = 0.86f + lighter + 0.09f * Noise(plank, board, 2);
      if (!grain) {
        out.push_back(Oriented(alongU, start, end, a0, a1, tone));
      } else {
        const float s1 = a0 + (a1 - a0) * (0.25f + 0.2f * Noise(plank, board, 3));
        const float s2 = s1 + (a1 - s1) * (0.35f + 0.3f * Noise(plank, board, 4));
        out.push_back(Oriented(alongU, start, end, a0, s1, tone));
        out.push_back(Oriented(alongU, start, end, s1, s2, tone * 0.9f));
        out.push_back(Oriented(alongU, start, end, s2, a1, tone * 1.04f));
      }
      start = end;
    }
  }
}

// A stitched hem along the face's edges around the weave: on small pieces (clothes) a check of
// threads of two tones crossing, darker where the dark ones cross; on larger ones (sheets,
// blankets, rugs, and their long thin sides) wide woven bands along the longer side.
void Cloth(SurfaceFace face, std::vector<SurfacePatch>& out) {
  constexpr float kCheck = 0.05f, kBand = 0.36f, kHemShade = 0.86f;
  const float hem = std::min(0.025f, 0.15f * std::min(face.width, face.height));
  const float w = face.width, h = face.height;
  out.push_back({0, 0, w, hem, kHemShade});
  out.push_back({0, h - hem, w, h, kHemShade});
  out.push_back({0, hem, hem, h - hem, kHemShade});
  out.push_back({w - hem, hem, w, h - hem, kHemShade});
  const float innerW = w - 2 * hem, innerH = h - 2 * hem;
  if (!IsSmall(face)) {
    const bool alongU = w >= h;
    const float across = alongU ? innerH : innerW;
    for (int band = 0; band < Count(across, kBand); ++band) {
      const float a0 = hem + static_cast<float>(band) * kBand, a1 = std::min(a0 + kBand, hem + across);
      out.push_back(Oriented(alongU, hem, hem + (alongU ? innerW : innerH), a0, a1, band % 2 == 0 ? 1.0f : 0.95f));
    }
    return;
  }
  constexpr float kTones[3] = {1.0f, 0.955f, 0.91f};
  for (int i = 0; i < Count(innerW, kCheck); ++i) {
    for (int j = 0; j < Count(innerH, kCheck); ++j) {
      const float u0 = hem + static_cast<float>(i) * kCheck, v0 = hem + static_cast<float>(j) * kCheck;
      out.push_back(
          {u0, v0, std::min(u0 + kCheck, w - hem), std::min(v0 + kCheck, h - hem), kTones[(i & 1) + (j & 1)]});
    }
  }
}

// Icing of the tier's own colour, a little cream in it, over the top; down each side the darker
// sponge with a cream filling across its middle, and the icing running over the top edge in
// drips of uneven length, a drip to each column.
void Icing(SurfaceFace face, std::vector<SurfacePatch>& out) {
  constexpr float kGlaze = 0.25f, kSponge = 0.8f;
  constexpr int kMostDrips = 4;  // a face; wider faces get wider drips
  const float drip = std::max(0.02f, face.width / kMostDrips);
  if (face.facing == Facing::Up) {
    out.push_back({0, 0, face.width, face.height, 1, kGlaze});
    return;
  }
  const float h = face.height;
  const float filling0 = 0.42f * h, filling1 = 0.52f * h;
  for (int column = 0; column < Count(face.width, drip); ++column) {
    const float u0 = static_cast<float>(column) * drip, u1 = std::min(u0 + drip, face.width);
    const float dripTop = h * (0.78f - 0.2f * Noise(column, 0, 6));  // where the glaze ends, from the bottom
    const float stops[] = {0, filling0, filling1, dripTop, h};
    const float shades[] = {kSponge, 1, kSponge, 1};
    const float glazes[] = {0, 0.6f, 0, kGlaze};
    for (int band = 0; band < 4; ++band) {
      const float v0 = stops[band], v1 = stops[band + 1];
      if (v1 > v0) out.push_back({u0, v0, u1, v1, shades[band], glazes[band]});
    }
  }
}

// The four corners of a patch in the unit box, for a face whose pattern u runs along box axis
// `uAxis` and v along `vAxis`.
struct FaceAxes {
  int normal, uAxis, vAxis;
  float sign;
};

void AddPatch(MeshGeometry& g, const FaceAxes& f, engine::Vector3 size, const SurfacePatch& p) {
  const float extents[3] = {size.x, size.y, size.z};
  const auto unit = [&](int axis, float metres) { return extents[axis] > 0 ? metres / extents[axis] - 0.5f : 0.0f; };
  const float us[4] = {p.u0, p.u1, p.u1, p.u0}, vs[4] = {p.v0, p.v0, p.v1, p.v1};
  std::uint16_t corner[4];
  for (int i = 0; i < 4; ++i) {
    MeshGeometry::Vertex v{};
    v.position[f.normal] = 0.5f * f.sign;
    v.position[f.uAxis] = unit(f.uAxis, us[i]);
    v.position[f.vAxis] = unit(f.vAxis, vs[i]);
    v.normal[f.normal] = f.sign;
    v.shade = p.shade;
    v.glaze = p.glaze;
    g.vertices.push_back(v);
    corner[i] = static_cast<std::uint16_t>(g.vertices.size() - 1);
  }
  // Counter-clockwise about the outward normal: (e_u x e_v) . n decides the order.
  const int third = 3 - f.uAxis - f.vAxis;
  const bool rightHanded = (f.uAxis + 1) % 3 == f.vAxis;
  const bool ccw = (third == f.normal) && (rightHanded == (f.sign > 0));
  if (ccw) {
    g.indices.insert(g.indices.end(), {corner[0], corner[1], corner[2], corner[0], corner[2], corner[3]});
  } else {
    g.indices.insert(g.indices.end(), {corner[0], corner[2], corner[1], corner[0], corner[3], corner[2]});
  }
}

}  // namespace

std::vector<SurfacePatch> SurfacePatches(MeshShape::Surface surface, SurfaceFace face) {
  std::vector<SurfacePatch> out;
  const bool plain =
      surface == MeshShape::Surface::Plain || face.facing == Facing::Down || face.width <= 0 || face.height <= 0;
  if (plain) {
    out.push_back({0, 0, std::max(face.width, 0.0f), std::max(face.height, 0.0f)});
    return out;
  }
  switch (surface) {
    case MeshShape::Surface::Wood: Wood(face, out); break;
    case MeshShape::Surface::Cloth: Cloth(face, out); break;
    case MeshShape::Surface::Icing: Icing(face, out); break;
    case MeshShape::Surface::Plain: break;
  }
  return out;
}

MeshGeometry SurfacedBox(MeshShape::Surface surface, engine::Vector3 size) {
  MeshGeometry g;
  const float extents[3] = {size.x, size.y, size.z};
  for (int axis = 0; axis < 3; ++axis) {
    for (const float sign : {-1.0f, 1.0f}) {
      // Sides read their v upwards (y); the top and the bottom run u along x and v along z.
      const FaceAxes f = axis == 1 ? FaceAxes{1, 0, 2, sign} : FaceAxes{axis, 2 - axis, 1, sign};
      const Facing facing = axis != 1 ? Facing::Side : (sign > 0 ? Facing::Up : Facing::Down);
      for (const SurfacePatch& p : SurfacePatches(surface, {extents[f.uAxis], extents[f.vAxis], facing})) {
        AddPatch(g, f, size, p);
      }
    }
  }
  return g;
}

}  // namespace nibblewick::platform
