// BugGameLogic.cpp
#include "games/bug/BugGameLogic.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "persistence/DataManager.h"

namespace nibblewick {

// Bugs are cloned from the template, wired to this game and sent walking; they then call back on
// arrival, at the end of a bite and at rest, and the shared biting rules decide what follows. The
// bugs list lets speed changes and fleeing reach every clone.
void BugGameLogic::LoadGame() {
  isGameOver = false;
  StartPersonLevel();
}

void BugGameLogic::LoadLevelData() {
  RestoreRecord();
  // The count is truncated: 3.7 makes three bugs.
  for (int i = 0; i < static_cast<int>(numberData->value); ++i) {
    Bug& b = CloneBug();
    // Must be set before StartMove, which reads and clears it.
    b.IsOffline = true;
    b.bugGameLogic = engine::Ref<BugGameLogic>(this);
    b.gameObject().SetActive(true);
    bugs.emplace_back(&b);
    b.StartMove();
    b.traveler->SetMoveSpeed(BugSpeed());
  }
  if (person) person->SetOfflinePimple(bugGameProgressData.totalBug);
  ReportProgress();
}

Bug& BugGameLogic::CloneBug() {
  engine::GameObject& templ = bugTemplate->gameObject();
  return *engine().Instantiate(templ, templ.Parent()).GetComponent<Bug>();
}

void BugGameLogic::NewBugInst() {
  Bug& b = CloneBug();
  b.bugGameLogic = engine::Ref<BugGameLogic>(this);
  b.gameObject().SetActive(true);
  bugs.emplace_back(&b);
  b.StartMove();
  b.traveler->SetMoveSpeed(BugSpeed());
}

void BugGameLogic::OnNumberDataUpdated() {
  // The bug joins the list before OnNewBugAdded runs.
  NewBugInst();
  OnNewBugAdded();
}

void BugGameLogic::OnSpeedDataUpdated() {
  for (auto& b : bugs) {
    if (b) b->traveler->SetMoveSpeed(BugSpeed());
  }
}

void BugGameLogic::OnBugReachedToPlayer(Bug& bug) {
  bug.biteCount += 1;
  if (bug.pimple) bug.pimple->SetPimple();
}

void BugGameLogic::OnPimpleHungerTimeFinished(Bug& bug) { FinishBite(bug, bug.traveler->transform().Position()); }

void BugGameLogic::OnBugReachedRestPoint(Bug& bug) { ReturnFromRest(bug); }

std::vector<engine::Vector3> BugGameLogic::GetBugReturnPoint() {
  // One draw picks the side for the whole route, so left and right points never mix.
  return GetPointOfEach(engine().GetRandom().Value() > 0.5f ? BugReturnPoint_R : BugReturnPoint_L);
}

void BugGameLogic::FleeAll() {
  for (auto& b : bugs) {
    if (b) b->FlyAwayFromTarget();
  }
}

}  // namespace nibblewick
