// SplinePathFollower.h: moves its own transform at a constant speed along the smooth curve
// through a path container's points, and says once when it reaches the end. Runs in the
// update phase; the end callback is raised from there, never from StartFollowing.
#pragma once

#include "engine/flow/Event.h"
#include "engine/path/PathContainer.h"
#include "engine/path/SplineCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"

namespace nibblewick::engine {

class SplinePathFollower : public Component {
 public:
  SplinePathFollower() = default;
  // A copy keeps the settings and the container link (remapped into the copied tree); it is
  // not moving.
  SplinePathFollower(const SplinePathFollower& other);

  // The container whose points the next StartFollowing copies. Not owned.
  void SetPath(PathContainer* path) { path_ = Ref<PathContainer>(path); }

  // The speed setting, world units per second along the curve. StartFollowing reads it; a
  // speed at or below zero (or not a number) holds the follower still.
  float SpeedSetting() const { return speedSetting_; }
  void SetSpeedSetting(float unitsPerSecond) { speedSetting_ = unitsPerSecond; }
  // The speed of the running path. SetSpeed takes effect in the next frame's step and also
  // becomes the setting, so the next path keeps it.
  float Speed() const { return speed_; }
  void SetSpeed(float unitsPerSecond) { speed_ = speedSetting_ = unitsPerSecond; }

  // On: the follower first travels from where it stands to the path point at the start index,
  // on one smooth curve. Off: it is placed on that point when the path starts.
  bool MoveToPathStart() const { return moveToPathStart_; }
  void SetMoveToPathStart(bool on) { moveToPathStart_ = on; }
  // First path point to start from, clamped to the path when it starts.
  int StartIndex() const { return startIndex_; }
  void SetStartIndex(int index) { startIndex_ = index; }
  // Also turns the transform to face along the curve while moving.
  void SetOrientToPath(bool on) { orientToPath_ = on; }

  // Copies the container's points and starts moving; a path already running is dropped
  // without its callback. An empty path ends where the follower stands.
  void StartFollowing();
  void Stop() { isMoving_ = false; }
  bool IsMoving() const { return isMoving_; }
  // World units travelled along the current curve, and the curve's length.
  float Travelled() const { return travelled_; }
  float CurveLength() const { return curve_.Length(); }

  // Raised once, in the update phase, on the frame the end of the path is reached.
  Event<> onPathEnd;

  // Also the curve's tables where the walk along them stands.
  void PrefetchFrameData() const override {
    Component::PrefetchFrameData();
    curve_.Prefetch(walk_);
  }

 protected:
  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(path_); }

 private:
  Ref<PathContainer> path_;
  float speedSetting_ = 1;  // world units per second, read at StartFollowing
  float speed_ = 1;         // world units per second of the running path
  bool moveToPathStart_ = true;
  int startIndex_ = 0;
  bool orientToPath_ = true;
  bool isMoving_ = false;
  float travelled_ = 0;  // world units along curve_
  SplineCurve curve_;
  SplineCurve::Walk walk_;        // along curve_, from its start
  std::vector<Vector3> scratch_;  // the curve's points, reused between paths
};

}  // namespace nibblewick::engine
