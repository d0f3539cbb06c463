// LevelModel.cpp: building the part list from the level's views, completing parts, saving and restoring progress.
#include "games/termite/LevelModel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "games/termite/TermiteController.h"
#include "games/termite/TermiteView.h"

namespace nibblewick {

void LevelModel::Init() {
  targetObjectView->Init();
  std::vector<PartTypeView*> views;
  if (targetObjectView->targetObject) {
    views = targetObjectView->targetObject->gameObject().GetComponentsInChildren<PartTypeView>();
  }
  totalPart_ = static_cast<int>(views.size());
  for (std::size_t i = 0; i < views.size(); ++i) {
    auto part = std::make_unique<PartModel>();
    part->id = static_cast<int>(i);
    part->viewObject = engine::Ref<engine::GameObject>(&views[i]->gameObject());
    part->transform = engine::Ref<engine::Transform>(&views[i]->transform());
    partModelDict[&views[i]->gameObject()] = part.get();
    partViewList.emplace_back(views[i]);
    partList.push_back(std::move(part));
  }
  totalPartEaten_ = 0;
}

LevelProgressData LevelModel::GenerateDataForSaveProgress() const {
  LevelProgressData record;
  record.levelId = levelID;
  for (const auto& part : partList) record.progressArray.push_back(part->progress);
  for (const auto& t : targetObjectView->otherObjectsInLevel) {
    if (!t) continue;
    engine::Log::Info("Progress save : Position -> " + t->gameObject().Name());
    record.transformDatas.push_back(TransformData::From(*t));
  }
  return record;
}

void LevelModel::CompletePart(PartModel& part) {
  part.isCompleted = true;
  if (engine::GameObject* object = part.viewObject.Get()) {
    object->SetActive(false);
    object->GetEngine().Destroy(*object);
  }
  ++totalPartEaten_;
}

void LevelModel::UpdateProgress(const LevelProgressData& record) {
  engine::Log::Info("Progress Load and updated");
  if (partList.size() != record.progressArray.size()) engine::Log::Info("Progress is not matched");
  const std::size_t parts = std::min(record.progressArray.size(), partList.size());
  for (std::size_t i = 0; i < parts; ++i) {
    PartModel& part = *partList[i];
    part.progress = record.progressArray[i];
    if (part.progress > eatTime && !part.isCompleted) CompletePart(part);
  }
  const auto& others = targetObjectView->otherObjectsInLevel;
  const std::size_t poses = std::min(record.transformDatas.size(), others.size());
  for (std::size_t i = 0; i < poses; ++i) {
    if (!others[i]) continue;
    engine::Log::Info("Progress load : Position -> " + others[i]->gameObject().Name());
    record.transformDatas[i].ApplyTo(*others[i]);
  }
}

}  // namespace nibblewick
