// ContactShadow.cpp: the disc's rings and the cells piled shadows share.
#include "platform/gl/ContactShadow.h"

#include <algorithm>
#include <cmath>

namespace nibblewick::platform {
namespace {

// Radii of the rings, in the unit disc, and their darkness: full under the body (which hides
// it), falling off from the body's edge to the rim. Six sides and two rings: a swarm casts a
// thousand of these, and every vertex and triangle costs a software rasteriser; past the
// falloff the corners do not show.
constexpr float kRingRadii[] = {0, 0.3f, 0.5f};
constexpr float kRingDarkness[] = {1, 0.8f, 0};
constexpr int kSegments = 6;

}  // namespace

MeshGeometry SoftDisc() {
  MeshGeometry g;
  g.vertices.push_back({{0, 0, 0}, {0, 1, 0}, kRingDarkness[0], 0});
  for (std::size_t ring = 1; ring < std::size(kRingRadii); ++ring) {
    const float r = kRingRadii[ring];
    for (int s = 0; s < kSegments; ++s) {
      const float angle = 2 * engine::kPi * static_cast<float>(s) / kSegments;
      g.vertices.push_back({{r * std::cos(angle), 0, r * std::sin(angle)}, {0, 1, 0}, kRingDarkness[ring], 0});
    }
  }
  const auto at = [](std::size_t ring, int s) {
    return static_cast<std::uint16_t>(
        ring == 0 ? 0 : 1 + (ring - 1) * std::size_t{kSegments} + static_cast<std::size_t>(s % kSegments));
  };
  // Counter-clockwise seen from +Y: the angle grows clockwise seen from above (x, z).
  for (int s = 0; s < kSegments; ++s) g.indices.insert(g.indices.end(), {at(0, 0), at(1, s + 1), at(1, s)});
  for (std::size_t ring = 1; ring + 1 < std::size(kRingRadii); ++ring) {
    for (int s = 0; s < kSegments; ++s) {
      g.indices.insert(g.indices.end(), {at(ring, s), at(ring, s + 1), at(ring + 1, s + 1)});
      g.indices.insert(g.indices.end(), {at(ring, s), at(ring + 1, s + 1), at(ring + 1, s)});
    }
  }
  return g;
}

void KeepOneShadowPerPile(const std::vector<ShadowSpot>& spots, std::vector<std::pair<ShadowCell, std::size_t>>& cells,
                          std::vector<std::size_t>& kept) {
  cells.clear();
  kept.clear();
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const ShadowSpot& spot = spots[i];
    const auto widthClass = static_cast<std::int32_t>(std::lround(std::log2(std::max(spot.width, 1e-4f)) * 4));
    const float cell = std::exp2(static_cast<float>(widthClass) / 4) / 3;
    const auto at = [cell](float metres) { return static_cast<std::int32_t>(std::floor(metres / cell)); };
    cells.push_back({{widthClass, at(spot.centre.x), at(spot.centre.y), at(spot.centre.z)}, i});
  }
  std::sort(cells.begin(), cells.end());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i == 0 || cells[i].first != cells[i - 1].first) kept.push_back(cells[i].second);
  }
}

}  // namespace nibblewick::platform
