// Mosquito.cpp
#include "games/mosquito/Mosquito.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "games/mosquito/MosquitoGameLogic.h"

namespace nibblewick {
namespace {

// Flies one mosquito through its trips: a method places the way points, rebuilds the path and
// starts the follower, whose path-end event then decides the next step. At a spot the flying body
// is parented to the spot and a delayed call under this name reports the bite to the game logic,
// which answers with another spot or the way out. At rest the logic may start a new trip. The body
// must come back under this object before it leaves a spot.
constexpr const char* kBiteFinish = "BiteFinish";
constexpr float kHeadingStep = 30;  // degrees of yaw between the headings a biting mosquito takes
constexpr float kTiltStep = 15;     // degrees of pitch and roll between its tilts

// Nearest multiple of step, with a full turn folded to 0: at step 30, 50 becomes 60, while 350
// rounds to 360 and comes out as 0, the same pose as 0 itself.
float Snapped(float degrees, float step) { return std::fmod(std::round(degrees / step) * step, 360.0f); }

}  // namespace

// A clone takes the authored references only; its trip state, bite count and listener token start
// at their defaults. The game logic is not copied either, so Init must run before StartMove, which
// dereferences it.
Mosquito::Mosquito(const Mosquito& other)
    : Component(other),
      mosquito(other.mosquito),
      pathManager(other.pathManager),
      wayPoints(other.wayPoints),
      animator(other.animator),
      hover(other.hover) {}

void Mosquito::Awake() {
  if (!mosquito) return;
  pathEndToken_ = mosquito->onPathEnd.Add([self = engine::Ref<Mosquito>(this)] {
    if (self) self->OnPathEnd();
  });
}

void Mosquito::VisitRefs(engine::RefVisitor& visit) { visit(mosquito, pathManager, wayPoints, animator, hover); }

void Mosquito::Play(const char* stateName) {
  if (animator) animator->Play(stateName);
}

void Mosquito::SetSpeed(float unitsPerSecond) {
  if (mosquito) mosquito->SetSpeedSetting(unitsPerSecond);
}

void Mosquito::StartMove() {
  MosquitoGameLogic& logic = *gameLogic;
  biteCount = 0;
  Play("Fly");
  state = State::moving_towords_target;
  // The last way point is left out because it belongs to the spot: with 4 way points, the approach
  // sets fill 0 to 2.
  for (std::size_t i = 0; i < logic.Mos_HitPoints.size() && i + 1 < wayPoints.size(); ++i) {
    if (logic.Mos_HitPoints[i]) wayPoints[i]->SetPosition(logic.Mos_HitPoints[i]->GetPoint());
  }
  isGoingTowardsPlayer = true;
  mosquito->SetMoveToPathStart(false);
  pimple = engine::Ref<Pimple>(logic.person->GetPimplePosition());
  if (pimple) wayPoints[kWayPoints - 1]->SetPosition(pimple->transform().Position());
  // NOTE: a trip begins at the first approach point; only a restored mosquito's first trip
  // begins at a random one (a leftover index would make later trips appear mid-room).
  int startIndex = 0;
  if (IsOffline) {
    IsOffline = false;
    startIndex = engine().GetRandom().Range(0, kWayPoints);
  }
  mosquito->SetStartIndex(startIndex);
  StartPath();
}

void Mosquito::StartPath() {
  pathManager->Rebuild(wayPoints);
  mosquito->StartFollowing();
}

void Mosquito::OnPathEnd() {
  MosquitoGameLogic* logic = gameLogic.Get();
  if (logic == nullptr) return;
  // This flag tells the two kinds of path end apart; a path that ends at rest must not start a
  // bite.
  if (!isGoingTowardsPlayer) {
    logic->OnMosquitReachedRestPoint(*this);
    return;
  }
  state = State::biting;
  Play("Bite");
  if (pimple) {
    mosquito->gameObject().SetParent(&pimple->gameObject(), true);
    mosquito->transform().SetLocalPosition(engine::Vector3::Zero());
  }
  SettleOnSpot();
  logic->OnMosquitReachedToPlayer(*this);
  // The bite time is read at landing, so a change during a bite counts from the next one. The name
  // lets FlyAwayFromTarget cancel the call.
  Invoke(kBiteFinish, logic->BiteTime(), [this] {
    if (MosquitoGameLogic* l = gameLogic.Get()) l->OnPimpleHungerTimeFinished(*this);
  });
}

void Mosquito::SettleOnSpot() {
  // A swing that is already zero is not saved, or settling twice would overwrite the kept swing
  // and TakeOff could not bring it back.
  if (hover && hover->offset != engine::Vector2{}) {
    hoverSwing_ = hover->offset;
    hover->offset = {};
  }
  engine::Transform& body = mosquito->transform();
  const engine::Vector3 angles = body.EulerAngles();
  body.SetEulerAngles({Snapped(angles.x, kTiltStep), Snapped(angles.y, kHeadingStep), Snapped(angles.z, kTiltStep)});
}

void Mosquito::TakeOff() {
  if (hover && hover->offset == engine::Vector2{}) hover->offset = hoverSwing_;
}

void Mosquito::BodyBackHome() {
  TakeOff();
  mosquito->gameObject().SetParent(&gameObject(), true);
}

void Mosquito::GoToOtherPimple() {
  BodyBackHome();
  pimple = engine::Ref<Pimple>(gameLogic->person->GetPimplePosition());
  mosquito->SetMoveToPathStart(true);
  const engine::Vector3 spot = pimple ? pimple->transform().Position() : mosquito->transform().Position();
  // All way points share one place, so the hop has no approach points; without a spot that place
  // is the body's own position.
  for (auto& w : wayPoints) w->SetPosition(spot);
  StartPath();
  state = State::moving_towords_target;
}

void Mosquito::SetOutOfBed() {
  isGoingTowardsPlayer = false;
  BodyBackHome();
  const std::vector<engine::Vector3> out = gameLogic->GetMosHitReturnPoint();
  // The first way point takes the first point of the way out and the rest take the second. With
  // fewer than two points, the way points stay where they were.
  for (std::size_t i = 0; i < wayPoints.size() && out.size() >= 2; ++i)
    wayPoints[i]->SetPosition(i == 0 ? out[0] : out[1]);
  mosquito->SetMoveToPathStart(true);
  pathManager->Rebuild(wayPoints);
  state = State::movint_towords_rest;
  mosquito->StartFollowing();
}

void Mosquito::FlyAwayFromTarget() {
  // The bite is paid for in the cancelled call, so one cut short earns nothing. A mosquito already
  // on its way to rest keeps its route.
  CancelInvoke(kBiteFinish);
  if (state == State::moving_towords_target || state == State::biting) SetOutOfBed();
}

}  // namespace nibblewick
