// LevelProgressData.cpp: the JSON form {"levelId":..,"progressArray":[..],"transformDatas":
// [{"position":{"x","y","z"},"rotation":{"x","y","z"}}]}. Reading is strict: a missing or
// mistyped member throws, and the reader treats the record as absent.
#include "games/progress/LevelProgressData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/diagnostics/Log.h"

namespace nibblewick {
namespace {

nlohmann::json VectorJson(engine::Vector3 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

// A saved double beyond float range becomes an infinity (which readers repair) instead of an
// undefined conversion.
float Narrowed(double wide) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (std::isnan(wide) || std::abs(wide) <= kMax) return static_cast<float>(wide);
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  return wide > 0 ? kInfinity : -kInfinity;
}

float FloatFrom(const nlohmann::json& j) { return Narrowed(j.get<double>()); }

engine::Vector3 VectorFrom(const nlohmann::json& j) {
  return {FloatFrom(j.at("x")), FloatFrom(j.at("y")), FloatFrom(j.at("z"))};
}

}  // namespace

// NOTE: infinity would be saved as null and lose the whole record, so it is cut like any value
// beyond eatTime.
float RepairedProgress(float saved, float eatTime, std::size_t part) {
  const float eaten = std::nextafter(eatTime, std::numeric_limits<float>::infinity());
  if (std::isfinite(saved) && saved >= 0) return std::min(saved, eaten);
  const float repaired = saved > 0 ? eaten : 0.0f;
  engine::Log::Warning(fmt::format("saved progress {} of part {} is out of range; using {}", saved, part, repaired));
  return repaired;
}

void to_json(nlohmann::json& j, const TransformData& d) {
  j = {{"position", VectorJson(d.position)}, {"rotation", VectorJson(d.rotation)}};
}

void from_json(const nlohmann::json& j, TransformData& d) {
  d.position = VectorFrom(j.at("position"));
  d.rotation = VectorFrom(j.at("rotation"));
}

void to_json(nlohmann::json& j, const LevelProgressData& d) {
  j = {{"levelId", d.levelId}, {"progressArray", d.progressArray}, {"transformDatas", d.transformDatas}};
}

void from_json(const nlohmann::json& j, LevelProgressData& d) {
  d.levelId = j.at("levelId").get<std::string>();
  const auto progress = j.at("progressArray").get<std::vector<double>>();
  d.progressArray.clear();
  for (double value : progress) d.progressArray.push_back(Narrowed(value));
  d.transformDatas = j.at("transformDatas").get<std::vector<TransformData>>();
}

}  // namespace nibblewick
