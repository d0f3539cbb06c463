// Bug.h: one bug's trips: it walks through random approach points to the person's next spot,
// following the spot while the person slides, bites, walks on to further spots, and walks out
// by one side of the room after its round of bites, or at once when the person turns. Cloned
// from the scene's template by BugGameLogic, which decides about bites and rounds; hears its
// traveller's end of walk.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/path/WaypointTraveler.h"
#include "engine/path/WaypointsGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "games/bedroom/InsectTripState.h"
#include "games/bedroom/Pimple.h"

namespace nibblewick {

class BugGameLogic;

class Bug : public engine::Component, public engine::WaypointTravelerListener {
 public:
  using State = InsectTripState;

  static constexpr float kWalkAnimationSpeed = 5;
  static constexpr float kTrackFirstSeconds = 1;     // spot tracking: first move of the last waypoint
  static constexpr float kTrackEverySeconds = 0.5f;  // and every move after it

  Bug() = default;
  Bug(const Bug& other);

  State state = State::idle_no_target;
  engine::Ref<BugGameLogic> bugGameLogic;              // set by the game
  engine::Ref<engine::WaypointTraveler> traveler;      // authored: on the walking body, a child
  engine::Ref<engine::WaypointsGroup> waypointsGroup;  // authored: the points the traveller walks
  bool isGoingTowardsPlayer = false;                   // the walk ends at a spot, not at rest
  engine::Ref<engine::Animator> animationInstancing;   // authored: states "Walk" and "Bite"
  engine::Ref<Pimple> pimple;                          // the spot it heads for or bites
  int biteCount = 0;                                   // bites since its last start from rest
  bool IsOffline = false;                              // restored: the next start is at a random waypoint

  // A new trip from rest to the person's next spot.
  void StartMove();
  // Called by the traveller at the last waypoint.
  void OnPathEnd() override;
  // On to the person's next spot, keeping the waypoints walked so far.
  void GoToOtherPimple();
  // Out by one side of the room, to rest.
  void SetOutOfBed();
  // Cancels a pending bite; an approaching bug walks out from where it stands, a biting one
  // from its spot.
  void FlyAwayFromTarget();
  // Moves the last waypoint onto the spot's current position.
  void UpdateLastPos();

 protected:
  void VisitRefs(engine::RefVisitor& visit) override;

 private:
  void StartTracking();
  void StopTracking();
  // The out-of-bed set-up without starting the walk.
  void PrepareWayOut();
  void BodyBackHome();
  void Play(const char* stateName);
};

}  // namespace nibblewick
