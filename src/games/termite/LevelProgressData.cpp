// LevelProgressData.cpp: the JSON form {"levelId":..,"progressArray":[..],"transformDatas":
// [{"position":{"x","y","z"},"rotation":{"x","y","z"}}]}. Reading is strict: a missing or
// mistyped member throws, and the reader treats the record as absent.
#include "games/termite/LevelProgressData.h"

namespace nibblewick {
namespace {

nlohmann::json VectorJson(engine::Vector3 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

engine::Vector3 VectorFrom(const nlohmann::json& j) {
  return {j.at("x").get<float>(), j.at("y").get<float>(), j.at("z").get<float>()};
}

}  // namespace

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
  d.progressArray = j.at("progressArray").get<std::vector<float>>();
  d.transformDatas = j.at("transformDatas").get<std::vector<TransformData>>();
}

}  // namespace nibblewick
