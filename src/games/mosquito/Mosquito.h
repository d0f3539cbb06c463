// Mosquito.h: one mosquito's trips: it flies in along a spline through three random approach
// points to the person's next spot, bites, hops to further spots, and flies out by one side of
// the room after its round of bites, or at once when the person turns. Cloned from the scene's
// template by MosquitoGameLogic, which decides about bites and rounds.
#pragma once

#include <vector>

#include "effects/WaveFunction.h"
#include "engine/animation/Animator.h"
#include "engine/path/PathContainer.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "engine/scene/Transform.h"
#include "games/bedroom/InsectTripState.h"
#include "games/bedroom/Pimple.h"

namespace nibblewick {

class MosquitoGameLogic;

class Mosquito : public engine::Component {
 public:
  using State = InsectTripState;

  static constexpr int kWayPoints = 4;

  Mosquito() = default;
  Mosquito(const Mosquito& other);

  State state = State::idle_no_target;
  engine::Ref<engine::SplinePathFollower> mosquito;       // authored: on the flying body, a child
  engine::Ref<engine::PathContainer> pathManager;         // authored: built from wayPoints
  std::vector<engine::Ref<engine::Transform>> wayPoints;  // authored: the 4 path points
  engine::Ref<Pimple> pimple;                             // the spot it heads for or bites
  bool isGoingTowardsPlayer = false;                      // the path ends at a spot, not at rest
  int biteCount = 0;                                      // bites since its last start from rest
  engine::Ref<MosquitoGameLogic> gameLogic;               // set by Init
  engine::Ref<engine::Animator> animator;                 // authored: states "Fly" and "Bite"
  engine::Ref<WaveFunction> hover;                        // authored: the look's bob in flight
  bool IsOffline = false;                                 // restored: the next start is at a random point

  void Init(MosquitoGameLogic& logic) { gameLogic = engine::Ref<MosquitoGameLogic>(&logic); }
  // A new trip from rest to the person's next spot.
  void StartMove();
  // Called by the follower at the end of each path.
  void OnPathEnd();
  // Straight on to the person's next spot.
  void GoToOtherPimple();
  // Out by one side of the room, to rest.
  void SetOutOfBed();
  // Cancels a pending bite; an approaching or biting mosquito flies out.
  void FlyAwayFromTarget();
  // The follower's speed setting, read when the next path starts.
  void SetSpeed(float unitsPerSecond);

 protected:
  void Awake() override;
  void VisitRefs(engine::RefVisitor& visit) override;

 private:
  void StartPath();
  // The flying body back under this object, where it was in the world.
  void BodyBackHome();
  void Play(const char* stateName);
  // A biting mosquito holds still on the skin in one of a few headings, so the mosquitoes piled
  // on a spot share their poses and the renderer draws each shared pose once.
  void SettleOnSpot();
  void TakeOff();

  engine::ListenerToken pathEndToken_ = 0;
  engine::Vector2 hoverSwing_;  // the hover's swing, kept while it is held still
};

}  // namespace nibblewick
