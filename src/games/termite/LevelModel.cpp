// LevelModel.cpp: building the part list from the level's views, completing parts, saving and restoring progress.
#include "games/termite/LevelModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "games/termite/PhysicsObject.h"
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
  for (const auto& piece : targetObjectView->physicsObjects) {
    if (piece) loosePieces.emplace_back(&piece->transform());
  }
  totalPartEaten_ = 0;
  startPoses_.clear();
  for (const auto& t : targetObjectView->otherObjectsInLevel) {
    startPoses_.push_back(t ? TransformData::From(*t) : TransformData{});
  }
}

LevelProgressData LevelModel::GenerateDataForSaveProgress() const {
  LevelProgressData record;
  record.levelId = levelID;
  for (const auto& part : partList) record.progressArray.push_back(SavedProgress(*part));
  // NOTE: entry i belongs to object i: an object gone from the world keeps its slot with the
  // pose it had when the level loaded, so the objects after it keep their own poses.
  const auto& others = targetObjectView->otherObjectsInLevel;
  for (std::size_t i = 0; i < others.size(); ++i) {
    if (!others[i]) {
      record.transformDatas.push_back(i < startPoses_.size() ? startPoses_[i] : TransformData{});
      continue;
    }
    engine::Log::Info("Progress save : Position -> " + others[i]->gameObject().Name());
    record.transformDatas.push_back(TransformData::From(*others[i]));
  }
  // Without these a fallen piece came back in its authored pose after a restart (a
  // lying post stood upright again). An eaten piece keeps its place with an empty pose.
  for (const auto& piece : loosePieces)
    record.transformDatas.push_back(piece ? TransformData::From(*piece) : TransformData{});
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
    part.progress = RepairedProgress(record.progressArray[i], eatTime, i);
    if (part.progress > eatTime && !part.isCompleted) CompletePart(part);
  }
  const auto& others = targetObjectView->otherObjectsInLevel;
  const std::size_t poses = std::min(record.transformDatas.size(), others.size());
  for (std::size_t i = 0; i < poses; ++i) {
    if (!others[i] || !IsUsablePose(record.transformDatas[i], *others[i])) continue;
    engine::Log::Info("Progress load : Position -> " + others[i]->gameObject().Name());
    record.transformDatas[i].ApplyTo(*others[i]);
    if (i < startPoses_.size()) startPoses_[i] = record.transformDatas[i];
  }
  for (std::size_t i = 0; i < loosePieces.size() && others.size() + i < record.transformDatas.size(); ++i) {
    const TransformData& pose = record.transformDatas[others.size() + i];
    if (loosePieces[i] && IsUsablePose(pose, *loosePieces[i])) pose.ApplyTo(*loosePieces[i]);
  }
}

// A restore counts a part as eaten above eatTime, which need not be the time at which a
// running part finishes; so the record says "eaten" for exactly the parts that were eaten (and
// paid): a paid part cannot come back to pay again, an unpaid one cannot come back eaten.
float LevelModel::SavedProgress(const PartModel& part) const {
  const float eaten = std::nextafter(eatTime, std::numeric_limits<float>::infinity());
  return part.isCompleted ? std::max(part.progress, eaten) : std::min(part.progress, eatTime);
}

bool LevelModel::IsUsablePose(const TransformData& pose, const engine::Transform& object) {
  if (pose.IsFinite()) return true;
  engine::Log::Warning(fmt::format("saved pose of {} is not finite; it keeps its place", object.gameObject().Name()));
  return false;
}

}  // namespace nibblewick
