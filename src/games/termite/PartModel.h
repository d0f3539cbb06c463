// PartModel.h: one edible part at run time: its object, whether it is eaten, how long it has
// been eaten and which termites work on it. Owned by the LevelModel.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace nibblewick {

class TermiteController;

class PartModel {
 public:
  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::GameObject> viewObject;  // hidden and destroyed when eaten
  bool isCompleted = false;
  int id = 0;          // index in LevelModel::partList
  float progress = 0;  // seconds of eating so far

  // A copy, safe to iterate while the part changes.
  std::vector<TermiteController*> GetListOfTermites() const { return termiteControllers_; }
  void ClearTermits() { termiteControllers_.clear(); }
  void AddTermite(TermiteController* t) { termiteControllers_.push_back(t); }
  void RemoveTermite(TermiteController* t) { std::erase(termiteControllers_, t); }
  bool ContainTermite(TermiteController* t) const {
    return std::find(termiteControllers_.begin(), termiteControllers_.end(), t) != termiteControllers_.end();
  }
  int TotalTermiteActive() const { return static_cast<int>(termiteControllers_.size()); }
  bool isTermiteActive() const { return TotalTermiteActive() > 0; }
  // World height of the part; 0 once its object is gone.
  float GetHeight() const { return transform ? transform->Position().y : 0.0f; }
  float floorDistance() const { return GetHeight(); }

 private:
  std::vector<TermiteController*> termiteControllers_;  // owned by the game logic
};

}  // namespace nibblewick
