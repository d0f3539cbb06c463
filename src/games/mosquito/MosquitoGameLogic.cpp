// MosquitoGameLogic.cpp
#include "games/mosquito/MosquitoGameLogic.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "persistence/DataManager.h"

namespace nibblewick {

// Owns the level's mosquitoes and links their landings, finished bites and returns to the shared
// biting rules. LoadGame must come before LoadLevelData: it counts the person's spots, and the
// saved record is checked against that count. Each mosquito is cloned from the template, bound to
// this logic and sent off, then reports back at each path end. A turn of the person reaches them
// all through FleeAll.
void MosquitoGameLogic::LoadGame() { StartPersonLevel(); }

void MosquitoGameLogic::LoadLevelData() {
  RestoreRecord();
  for (int i = 0; i < static_cast<int>(numberData->value); ++i) {
    Mosquito& m = CloneMosquito();
    m.Init(*this);
    // Must be set before StartMove, which uses the flag up to pick a random start, so the restored
    // mosquitoes do not all set out from the same way point.
    m.IsOffline = true;
    m.StartMove();
    m.gameObject().SetActive(true);
    m.SetSpeed(MosquitoSpeed());
    bugs.emplace_back(&m);
  }
  if (person) person->SetOfflinePimple(bugGameProgressData.totalBug);
  ReportProgress();
  UpdateSound();
}

Mosquito& MosquitoGameLogic::CloneMosquito() {
  engine::GameObject& templ = mosquitoTemplate->gameObject();
  return *engine().Instantiate(templ, templ.Parent()).GetComponent<Mosquito>();
}

void MosquitoGameLogic::NewMosquitoInst() {
  UpdateSound();
  Mosquito& m = CloneMosquito();
  m.gameObject().SetActive(true);
  bugs.emplace_back(&m);
  m.Init(*this);
  m.SetSpeed(MosquitoSpeed());
  m.StartMove();
}

void MosquitoGameLogic::OnNumberDataUpdated() {
  NewMosquitoInst();
  OnNewBugAdded();
}

void MosquitoGameLogic::OnSpeedDataUpdated() {
  for (auto& m : bugs) {
    if (m) m->SetSpeed(MosquitoSpeed());
  }
}

void MosquitoGameLogic::OnMosquitReachedToPlayer(Mosquito& bug) {
  UpdateSound();
  // Counted at landing, before the bite is paid: with 3 bites per round, the third landing makes
  // this 3, and FinishBite then sends the mosquito out.
  bug.biteCount += 1;
  if (bug.pimple) bug.pimple->SetPimple();
}

void MosquitoGameLogic::OnPimpleHungerTimeFinished(Mosquito& bug) {
  FinishBite(bug, bug.mosquito->transform().Position());
}

void MosquitoGameLogic::OnMosquitReachedRestPoint(Mosquito& bug) { ReturnFromRest(bug); }

std::vector<engine::Vector3> MosquitoGameLogic::GetMosHitReturnPoint() {
  return GetPointOfEach(engine().GetRandom().Value() > 0.5f ? Mos_ReturnPoint_L : Mos_ReturnPoint_R);
}

void MosquitoGameLogic::FleeAll() {
  for (auto& m : bugs) {
    if (m) m->FlyAwayFromTarget();
  }
}

void MosquitoGameLogic::UpdateSound() {
  if (!flyingSound) return;
  // A finished game silences the buzzing at the next call. Otherwise Play runs only when the sound
  // is not playing, so frequent calls do not restart it.
  if (!IsSoundOn() || isGameOver) {
    flyingSound->Stop();
  } else if (!flyingSound->IsPlaying()) {
    flyingSound->Play();
  }
}

}  // namespace nibblewick
