// BugGameLogic.h: the bug mini-game: the mosquito game's rules with bugs that walk waypoint
// routes across the room and onto the bed, and no buzzing. A component of the bug scene; the
// GameManager binds it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "games/bedroom/BitingGameLogic.h"
#include "games/bedroom/MyPoints.h"
#include "games/bug/Bug.h"

namespace nibblewick {

class BugGameLogic : public BitingGameLogic {
 public:
  BugGameLogic() = default;

  // Authored.
  std::vector<engine::Ref<MyPoints>> BugHitPoints;      // approach waypoints, one set each
  std::vector<engine::Ref<MyPoints>> BugReturnPoint_R;  // the right way out, one set per waypoint
  std::vector<engine::Ref<MyPoints>> BugReturnPoint_L;  // the left way out
  engine::Ref<Bug> bugTemplate;
  // Run time.
  std::vector<engine::Ref<Bug>> bugs;  // every bug of the level, in order of creation

  GameType LogicGameType() const override { return GameType::Bug_game; }
  void LoadGame() override;
  void LoadLevelData() override;
  void OnNumberDataUpdated() override;
  void OnHungerDataUpdated() override {}
  void OnSpeedDataUpdated() override;

  // Called by the bugs.
  void OnBugReachedToPlayer(Bug& bug);
  void OnPimpleHungerTimeFinished(Bug& bug);
  void OnBugReachedRestPoint(Bug& bug);

  // One random point of each set of a way out (right or left with even odds), in order.
  std::vector<engine::Vector3> GetBugReturnPoint();
  void NewBugInst();
  // World units per second: the speed track's value / 5 times speedMultiplier.
  float BugSpeed() const { return speedData->value / 5 * speedMultiplier; }

 protected:
  std::string_view LevelId() const override { return "bugGame"; }
  void FleeAll() override;

 private:
  Bug& CloneBug();
};

}  // namespace nibblewick
