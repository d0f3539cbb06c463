// LevelModel.h: the run-time model of one termite level: every part, the candidate parts,
// the termites, the eaten count, and the conversion to and from the saved record. Owned by
// the TermiteGameLogic.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "games/progress/LevelProgressData.h"
#include "games/termite/PartModel.h"
#include "games/termite/PartTypeView.h"
#include "games/termite/TargetObjectView.h"

namespace nibblewick {

class TermiteController;
class TermiteView;

class LevelModel {
 public:
  bool hasNewTarget = true;              // false once a request found no free part
  std::vector<PartModel*> nearrestPart;  // free, unfinished parts ordered by height
  engine::Ref<TargetObjectView> targetObjectView;
  std::vector<std::unique_ptr<PartModel>> partList;  // all parts, index = id
  std::vector<engine::Ref<PartTypeView>> partViewList;
  std::map<const engine::GameObject*, PartModel*> partModelDict;
  std::string levelID;
  float eatTime = 2;  // progress above which a restored part counts as eaten
  int levelIndex = 0;
  std::vector<TermiteController*> disableTermites;  // retired for good
  std::vector<engine::Ref<TermiteView>> termitesView;
  std::vector<std::unique_ptr<TermiteController>> termiteControllers;  // every termite ever added
  // Every loose piece of the level as Init() found it, eaten ones included, so that their saved
  // poses keep their places in the record after those of the other objects.
  std::vector<engine::Ref<engine::Transform>> loosePieces;

  void Init();
  // One pose entry per other object of the level, in their order.
  LevelProgressData GenerateDataForSaveProgress() const;
  // Values no eating produces (NaN, negative, infinite) are repaired and logged; a pose that is
  // not finite is not applied.
  void UpdateProgress(const LevelProgressData& levelProgressData);
  int totalPart() const { return totalPart_; }
  int totalPartEaten() const { return totalPartEaten_; }
  void SettotalPartEaten(int eaten) { totalPartEaten_ = eaten; }
  // Marks the part eaten, hides and destroys its object and counts it.
  void CompletePart(PartModel& part);

 private:
  std::vector<TransformData> startPoses_;  // per other object: its pose when the level loaded
  // A part's progress as the record keeps it.
  float SavedProgress(const PartModel& part) const;
  // False, with a warning, for a saved pose that is not finite: the object keeps its place.
  static bool IsUsablePose(const TransformData& pose, const engine::Transform& object);

  int totalPart_ = 0;
  int totalPartEaten_ = 0;
};

}  // namespace nibblewick
