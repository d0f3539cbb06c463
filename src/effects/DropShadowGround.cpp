// DropShadowGround.cpp: how a dropped shadow fades with height.
#include "effects/DropShadowGround.h"

#include <algorithm>

#include "engine/Engine.h"

namespace nibblewick {

engine::ShadowDisc DropOnto(engine::Vector3 caster, float surface, float width, float alpha, const ShadowFade& fade) {
  const float height = caster.y - surface;
  if (!(height > -fade.sunk) || !(height < fade.fadeHeight)) return {};  // also over nothing
  const float t = std::max(height, 0.0f) / fade.fadeHeight;
  // Dark near the surface, falling away smoothly to nothing at the fade height.
  const float strength = 1 - t * t * (3 - 2 * t);
  return {
      {caster.x, std::min(surface + fade.lift, caster.y), caster.z}, width * (1 + fade.spread * t), alpha * strength};
}

engine::ShadowDisc DropShadowGround::Drop(engine::Vector3 caster, float width, float alpha) const {
  const std::int64_t frame = engine().Time().frameCount;
  if (frame != readInFrame_) {
    readInFrame_ = frame;
    surfaces.Refresh();
  }
  return DropOnto(caster, surfaces.HeightAt(caster.x, caster.z), width, alpha, fade);
}

}  // namespace nibblewick
