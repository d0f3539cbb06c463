// GameDataWrapper.h: one mini-game's data: play order, starting coins, earning rule and its
// four upgrade tracks. Authored in assets/data/<game>.json; the loaded working copies live in
// StaticData for the whole run.
#pragma once

#include <memory>
#include <string>

#include "core/GamePredefineData.h"
#include "core/GamePredefineDataForHunger.h"
#include "core/GameType.h"
#include "persistence/IdleCurrencyDatabaseProperty.h"

namespace nibblewick {

class GameDataWrapper {
 public:
  GameType gameType = GameType::Termite_game;
  int gameOrder = 0;                                            // play order, ascending
  MyCurrency::IdleCurrency defaultStartingCoin;                 // coin total of a fresh game
  std::unique_ptr<IdleCurrencyDatabaseProperty> totalGameCoin;  // created by Init()
  MyCurrency::IdleCurrency earning;                             // base reward of one bite
  float earningMultiplier = 1;                                  // factor on the reward per insect
  float levelGrowth = 1;  // factor on starting coins, earning and prices per level (LevelGrowth)
  GamePredefineData speedData;
  GamePredefineData numberData;
  GamePredefineDataForHunger hungerData;
  GamePredefineData additionGameData;  // the extra (man) track; value is a delay in s

  // Creates the coin-total property anew and loads the four tracks from the store, with the
  // numbers of level levelNumber (the authored ones grown levelNumber - 1 times).
  void Init(int levelNumber = 1);
  // The starting coins and the base reward of a bite at the level of the last Init().
  MyCurrency::IdleCurrency StartingCoin() const { return growth_.Apply(defaultStartingCoin); }
  MyCurrency::IdleCurrency LevelEarning() const { return growth_.Apply(earning); }
  // Deletes the coin total and every track's keys; the in-memory tracks keep their values.
  void DeleteAllData();

  // "<game type name>totalGameCoin", with no separator.
  std::string TotalCoinKey() const;

  // Authoring actions, run by tools/gamedata on the authored files, never at run time.
  // Prefixes each track's name with the game type's name and "_".
  void SetKey();
  // Fills every row of the hunger table by the standard rule (4.0 s down to 1.0 s,
  // one part per round, prices 500 x 1.3^i).
  void setHunderData();

 private:
  LevelGrowth growth_;  // run time: of the level of the last Init()
};

}  // namespace nibblewick
