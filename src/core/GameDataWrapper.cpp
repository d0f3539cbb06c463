// GameDataWrapper.cpp: the hunger table's rows, the saved key of every track, and wiping a game's saves.
#include "core/GameDataWrapper.h"

#include <array>

#include "core/SavedDataRepair.h"

namespace nibblewick {
namespace {

// Row i of the hunger table takes entry i of this list and of kHungerPrices. setHunderData()
// checks its index against the price list alone, so the two must keep equal lengths.
constexpr std::array<float, 31> kHungerBiteTimes = {4.0f, 3.9f, 3.8f, 3.7f, 3.6f, 3.5f, 3.4f, 3.3f, 3.2f, 3.1f, 3.0f,
                                                    2.9f, 2.8f, 2.7f, 2.6f, 2.5f, 2.4f, 2.3f, 2.2f, 2.1f, 2.0f, 1.9f,
                                                    1.8f, 1.7f, 1.6f, 1.5f, 1.4f, 1.3f, 1.2f, 1.1f, 1.0f};
// Each price is 500 x 1.3^i rounded to a whole coin: i = 3 gives 1098.5, stored as 1099.
constexpr std::array<int, 31> kHungerPrices = {500,    650,    845,    1099,   1428,   1856,    2413,   3137,
                                               4079,   5302,   6893,   8961,   11649,  15144,   19687,  25593,
                                               33271,  43252,  56228,  73096,  95025,  123532,  160592, 208770,
                                               271400, 352821, 458667, 596267, 775147, 1007691, 1309998};

}  // namespace

std::string GameDataWrapper::TotalCoinKey() const { return std::string(GameTypeName(gameType)) + "totalGameCoin"; }

void GameDataWrapper::Init(int levelNumber) {
  // Must come first: StartingCoin() below reads growth_, and the tracks' Load() rebuilds prices
  // from the levelGrowth copied here.
  growth_ = LevelGrowth(levelGrowth, levelNumber);
  speedData.levelGrowth = growth_;
  hungerData.levelGrowth = growth_;
  numberData.levelGrowth = growth_;
  additionGameData.levelGrowth = growth_;
  SalvageDamagedCoinAmount(TotalCoinKey(), CoinDomain::NotNegative);
  // Destroys the previous property, so a pointer taken from it earlier dangles; GameManager
  // fetches it again after each load's Init().
  totalGameCoin = std::make_unique<IdleCurrencyDatabaseProperty>(TotalCoinKey(), StartingCoin());
  speedData.Load();
  hungerData.Load();
  numberData.Load();
  additionGameData.Load();
}

// The totalGameCoin object also stays until the next Init() replaces it.
void GameDataWrapper::DeleteAllData() {
  DataManager::DeleteKey(TotalCoinKey());
  speedData.DeleteData();
  hungerData.DeleteData();
  numberData.DeleteData();
  additionGameData.DeleteData();
}

// Not repeatable: a second run prefixes the names again, turning "X_speed" into "X_X_speed".
void GameDataWrapper::SetKey() {
  const std::string prefix = std::string(GameTypeName(gameType)) + "_";
  speedData.name = prefix + speedData.name;
  numberData.name = prefix + numberData.name;
  hungerData.name = prefix + hungerData.name;
  additionGameData.name = prefix + additionGameData.name;
}

void GameDataWrapper::setHunderData() {
  // Fills existing rows only: an empty table stays empty, and rows past the 31st keep their
  // values.
  for (std::size_t i = 0; i < hungerData.raws.size() && i < kHungerPrices.size(); ++i) {
    auto& row = hungerData.raws[i];
    row.level = static_cast<int>(i) + 1;
    row.biteTime = kHungerBiteTimes[i];
    row.totalPartProcessInEachRound = 1;
    row.upgradeCost = MyCurrency::IdleCurrency(static_cast<double>(kHungerPrices[i]), 0);
  }
}

}  // namespace nibblewick
