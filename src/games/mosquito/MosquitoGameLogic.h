// MosquitoGameLogic.h: the mosquito mini-game: mosquitoes fly to the person's spots, each
// finished bite pays and swells its spot, the person turns at the extra track's interval and
// shoos them all, and the level completes one bite after the last spot. A component of the
// mosquito scene; the GameManager binds it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "games/bedroom/BitingGameLogic.h"
#include "games/bedroom/MyPoints.h"
#include "games/mosquito/Mosquito.h"

namespace nibblewick {

class MosquitoGameLogic : public BitingGameLogic {
 public:
  MosquitoGameLogic() = default;

  // Run time.
  std::vector<engine::Ref<Mosquito>> bugs;  // every mosquito of the level, in order of creation
  // Authored.
  std::vector<engine::Ref<MyPoints>> Mos_HitPoints;      // approach points 0 to 2, one set each
  std::vector<engine::Ref<MyPoints>> Mos_ReturnPoint_L;  // the left way out: the first two sets
  std::vector<engine::Ref<MyPoints>> Mos_ReturnPoint_R;  // the right way out
  engine::Ref<Mosquito> mosquitoTemplate;
  engine::Ref<engine::AudioSource> flyingSound;  // buzzing while mosquitoes are about

  GameType LogicGameType() const override { return GameType::Mosquito_game; }
  void LoadGame() override;
  void LoadLevelData() override;
  void OnNumberDataUpdated() override;
  void OnHungerDataUpdated() override {}
  void OnSpeedDataUpdated() override;

  // Called by the mosquitoes.
  void OnMosquitReachedToPlayer(Mosquito& bug);
  void OnPimpleHungerTimeFinished(Mosquito& bug);
  void OnMosquitReachedRestPoint(Mosquito& bug);

  // One random point of each set of a way out (left or right with even odds), in order.
  std::vector<engine::Vector3> GetMosHitReturnPoint();
  void NewMosquitoInst();
  void UpdateSound();
  // World units per second: the speed track's value times speedMultiplier.
  float MosquitoSpeed() const { return speedData->value * speedMultiplier; }

 protected:
  std::string_view LevelId() const override { return "mosquitoGame"; }
  void FleeAll() override;

 private:
  Mosquito& CloneMosquito();
};

}  // namespace nibblewick
