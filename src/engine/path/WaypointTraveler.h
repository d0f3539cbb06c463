// WaypointTraveler.h: walks its own transform in straight lines through the points of a
// WaypointsGroup at a speed read every frame, and tells the listener on its parent object once
// when it arrives at the last point. Runs in the update phase; a component on a child of the
// walking creature's object.
#pragma once

#include "engine/path/WaypointsGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"

namespace nibblewick::engine {

// Implemented by the component that a traveller reports to.
class WaypointTravelerListener {
 public:
  virtual ~WaypointTravelerListener() = default;
  // Called once, in the update phase, when the traveller has arrived at the last waypoint.
  virtual void OnPathEnd() = 0;

 protected:
  WaypointTravelerListener() = default;
  WaypointTravelerListener(const WaypointTravelerListener&) = default;
  WaypointTravelerListener& operator=(const WaypointTravelerListener&) = default;
};

class WaypointTraveler : public Component {
 public:
  WaypointTraveler() = default;
  // A copy keeps the settings and the list link (remapped into the copied tree); it stands still.
  WaypointTraveler(const WaypointTraveler& other);

  void SetWaypoints(WaypointsGroup* group) { waypoints_ = Ref<WaypointsGroup>(group); }

  // Waypoint the next start or restart heads for first; clamped to the list then.
  int StartIndex() const { return startIndex_; }
  void SetStartIndex(int index) { startIndex_ = index; }
  // World units per second, read every frame; at or below zero (or not a number) it stands.
  float MoveSpeed() const { return moveSpeed_; }
  void SetMoveSpeed(float unitsPerSecond) { moveSpeed_ = unitsPerSecond; }
  // Authored: a start puts the traveller on its start waypoint instead of walking there.
  bool PlaceOnStart() const { return placeOnStart_; }
  void SetPlaceOnStart(bool on) { placeOnStart_ = on; }
  // Authored: the traveller turns to face where it walks.
  void SetTurnToWalk(bool on) { turnToWalk_ = on; }

  // Takes the listener on the parent object, then heads for the start waypoint (or stands on it
  // when PlaceOnStart) and walks through the following ones in order.
  void StartTraveling();
  // Walks on from where it stopped, through waypoints appended since.
  void ResumeTraveling();
  // Heads for the start waypoint from where it stands and walks through the following ones.
  void RestartTraveling();
  void Stop() { isMoving_ = false; }
  bool IsMoving() const { return isMoving_; }
  // The waypoint it is walking to, or arrived at last.
  int CurrentIndex() const { return index_; }

 protected:
  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(waypoints_); }

 private:
  // Sets out for waypoint index, reading its position now.
  void SetOutFor(int index);
  void Arrive();

  Ref<WaypointsGroup> waypoints_;
  Ref<Component> listener_;  // a WaypointTravelerListener on the parent at the last start
  int startIndex_ = 0;
  float moveSpeed_ = 1;  // world units per second
  bool placeOnStart_ = false;
  bool turnToWalk_ = true;
  bool isMoving_ = false;
  int index_ = 0;
  Vector3 target_;  // position of waypoint index_ when it set out for it
};

}  // namespace nibblewick::engine
