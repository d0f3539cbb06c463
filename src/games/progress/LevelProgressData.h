// LevelProgressData.h: the saved progress of a termite (or flies) level: per-part eating
// progress and the world poses of the level's other movable objects, stored as JSON text.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/numbers/Math.h"
#include "engine/scene/Transform.h"

namespace nibblewick {

struct TransformData {
  engine::Vector3 position;  // world position
  engine::Vector3 rotation;  // world Euler angles, degrees

  static TransformData From(const engine::Transform& t) { return {t.Position(), t.EulerAngles()}; }
  bool IsFinite() const {
    for (const engine::Vector3& v : {position, rotation}) {
      if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
    }
    return true;
  }
  // Position first, then rotation.
  void ApplyTo(engine::Transform& t) const {
    t.SetPosition(position);
    t.SetEulerAngles(rotation);
  }
};

struct LevelProgressData {
  std::string levelId;
  std::vector<float> progressArray;  // seconds eaten, one per part, eaten parts included
  std::vector<TransformData> transformDatas;
};

// A saved eating time mended for play against the part's eating time: in [0, just above
// eatTime]. An eaten part is saved above eatTime, so larger values only mean eaten; NaN and
// negative values (which no eating produces) are logged with the part's index and start again
// from 0, infinity counts as eaten.
float RepairedProgress(float saved, float eatTime, std::size_t part);

void to_json(nlohmann::json& j, const TransformData& d);
void from_json(const nlohmann::json& j, TransformData& d);
void to_json(nlohmann::json& j, const LevelProgressData& d);
void from_json(const nlohmann::json& j, LevelProgressData& d);

}  // namespace nibblewick
