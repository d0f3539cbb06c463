// GameDataJson.cpp: strict reading and writing of the authored game-data JSON files.
#include "core/GameDataJson.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/LevelGrowth.h"
#include "engine/diagnostics/Errors.h"
#include "engine/numbers/FloatText.h"

namespace nibblewick {
namespace {

using MyCurrency::IdleCurrency;
using nlohmann::json;

// Field access that names what is wrong.
class Reader {
 public:
  Reader(const json& j, std::string where) : j_(j), where_(std::move(where)) {
    if (!j_.is_object()) Fail("is not an object");
  }
  const json& Field(const char* key) const {
    auto it = j_.find(key);
    // Fail does not return, which is why the iterator can be dereferenced below without another
    // check.
    if (it == j_.end()) Fail(fmt::format("has no field \"{}\"", key));
    return *it;
  }
  // The path grows with each nested object, so a fault inside speedData of a.json is reported
  // under "a.json.speedData".
  Reader Object(const char* key) const { return Reader(Field(key), fmt::format("{}.{}", where_, key)); }
  double Number(const char* key) const {
    const json& v = Field(key);
    if (!v.is_number()) Fail(fmt::format("field \"{}\" is not a number", key));
    const double number = v.get<double>();
    if (!std::isfinite(number)) Fail(fmt::format("field \"{}\" is not a finite number", key));
    return number;
  }
  float Float(const char* key) const {
    const double number = Number(key);
    // Tested while still a double, because converting a value outside float's range is undefined.
    // For example, 1e39 is refused here, as the largest float is about 3.4e38.
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail(fmt::format("field \"{}\" is out of range", key));
    return static_cast<float>(number);
  }
  int Int(const char* key) const {
    const json& v = Field(key);
    // Goes by how the number is written: 5 is accepted, while 5.0 is parsed as a floating-point
    // value and refused.
    if (!v.is_number_integer()) Fail(fmt::format("field \"{}\" is not a whole number", key));
    const auto wide = v.get<std::int64_t>();
    if (wide < INT32_MIN || wide > INT32_MAX) Fail(fmt::format("field \"{}\" is out of range", key));
    return static_cast<int>(wide);
  }
  std::string Text(const char* key) const {
    const json& v = Field(key);
    if (!v.is_string()) Fail(fmt::format("field \"{}\" is not text", key));
    return v.get<std::string>();
  }
  IdleCurrency Currency(const char* key) const {
    Reader c = Object(key);
    return IdleCurrency(c.Number("m_value"), c.Int("m_exp"));
  }
  // A negative amount would turn into coins paid for an upgrade, a zero price into endless
  // free upgrades.
  IdleCurrency Amount(const char* key, bool zeroAllowed) const {
    IdleCurrency amount = Currency(key);
    // With zeroAllowed a 0 passes, as for the starting coins and the earning; a hunger row's
    // upgrade cost is read without it and must be above 0.
    if (amount < IdleCurrency::Zero() || (!zeroAllowed && amount == IdleCurrency::Zero())) {
      Fail(fmt::format("field \"{}\" must be {}", key, zeroAllowed ? "0 or more" : "above 0"));
    }
    return amount;
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw engine::FormatError(fmt::format("{} {}", where_, what));
  }
  const std::string& Where() const { return where_; }
  const json& Raw() const { return j_; }

 private:
  // Only a reference: the parsed document must outlive every Reader made from it, nested ones
  // included.
  const json& j_;
  std::string where_;
};

// Reads one upgrade track and refuses it at the first bad field, so a returned track has a
// positive initialCost and costPercentage and one of the two known modes.
GamePredefineData ReadTrack(const Reader& r) {
  GamePredefineData t;
  t.name = r.Text("name");
  t.initialCost = r.Int("initialCost");
  t.costPercentage = r.Float("costPercentage");
  if (t.initialCost <= 0) r.Fail("field \"initialCost\" must be above 0");
  if (!(t.costPercentage > 0)) r.Fail("field \"costPercentage\" must be above 0");
  t.initialValue = r.Float("initialValue");
  const std::string mode = r.Text("valueMode");
  // The comparison is case-sensitive, so "add" is refused. Once past this check, whatever is not
  // "Add" must be "Percentage", which the next line relies on.
  if (mode != "Add" && mode != "Percentage") r.Fail("field \"valueMode\" is neither \"Add\" nor \"Percentage\"");
  t.valueMode = mode == "Add" ? GamePredefineData::Mode::Add : GamePredefineData::Mode::Percentage;
  t.valuePercentage = r.Float("valuePercentage");
  // The last two fields have no entry in the file. They start from the authored ones: an
  // initialCost of 100 gives a previousUpgradeCost of 100, and value begins at initialValue.
  t.previousUpgradeCost = IdleCurrency(t.initialCost);
  t.value = t.initialValue;
  return t;
}

GamePredefineDataForHunger ReadHunger(const Reader& r) {
  GamePredefineDataForHunger h;
  h.name = r.Text("name");
  const json& rows = r.Field("raws");
  // Guarantees that a loaded record has at least one hunger row. The rows keep the order of the
  // file.
  if (!rows.is_array() || rows.empty()) r.Fail("field \"raws\" is not a list of at least one row");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The index goes into the path, so an error in the second row is reported under "raws[1]".
    Reader row(rows[i], fmt::format("{}.raws[{}]", r.Where(), i));
    GamePredefineDataForHunger::Raw raw;
    raw.level = row.Int("level");
    raw.biteTime = row.Float("biteTime");
    raw.totalPartProcessInEachRound = row.Int("totalPartProcessInEachRound");
    raw.upgradeCost = row.Amount("upgradeCost", false);
    if (!(raw.biteTime > 0)) row.Fail("field \"biteTime\" must be above 0");
    if (raw.totalPartProcessInEachRound < 1) row.Fail("field \"totalPartProcessInEachRound\" must be at least 1");
    h.raws.push_back(raw);
  }
  return h;
}

// Optional: a file without it keeps every level's numbers (growth 1).
float ReadLevelGrowth(const Reader& r) {
  if (!r.Raw().contains("levelGrowth")) return 1;
  const double growth = r.Number("levelGrowth");
  // The range is tested on the double, before the value is narrowed to float.
  if (!LevelGrowth::IsInDomain(growth)) {
    r.Fail(fmt::format("field \"levelGrowth\" must lie in {:g} to {:g}", LevelGrowth::kLowest, LevelGrowth::kHighest));
  }
  return static_cast<float>(growth);
}

// nlohmann-json holds numbers as doubles; a float widened as it is would be written with the
// widening's digits (1.45 as 1.4500000476837158). The double nearest to the float's shortest
// text is written instead, and reads back as the same float.
double Shortest(float value) {
  const std::string text = engine::FloatText::Shortest(value);
  double shortest = 0;
  engine::FloatText::Parse(text.data(), text.data() + text.size(), shortest);
  return shortest;
}

// Must use the same two keys as Reader::Currency, or written amounts could not be read back.
json CurrencyJson(const IdleCurrency& c) { return json{{"m_value", c.Value()}, {"m_exp", c.Exp()}}; }

// Writes just the authored fields. The running previousUpgradeCost and value are left out, so a
// track written and read again is back at its starting state.
json TrackJson(const GamePredefineData& t) {
  return json{{"name", t.name},
              {"initialCost", t.initialCost},
              {"costPercentage", Shortest(t.costPercentage)},
              {"initialValue", Shortest(t.initialValue)},
              {"valueMode", t.valueMode == GamePredefineData::Mode::Add ? "Add" : "Percentage"},
              {"valuePercentage", Shortest(t.valuePercentage)}};
}

}  // namespace

// The source text serves only as the start of error paths. The first bad field throws, so a caller
// never receives a half-filled record.
GameDataWrapper GameDataFromJson(const json& j, const std::string& source) {
  Reader r(j, source);
  GameDataWrapper d;
  const std::string type = r.Text("gameType");
  auto parsed = ParseGameType(type);
  if (!parsed) r.Fail(fmt::format("field \"gameType\" names no game: \"{}\"", type));
  d.gameType = *parsed;
  d.gameOrder = r.Int("gameOrder");
  d.defaultStartingCoin = r.Amount("defaultStartingCoin", true);
  d.earning = r.Amount("earning", true);
  d.earningMultiplier = r.Float("earningMultiplier");
  d.levelGrowth = ReadLevelGrowth(r);
  d.speedData = ReadTrack(r.Object("speedData"));
  d.numberData = ReadTrack(r.Object("numberData"));
  d.hungerData = ReadHunger(r.Object("hungerData"));
  d.additionGameData = ReadTrack(r.Object("additionGameData"));
  return d;
}

// Uses the keys that GameDataFromJson reads, so a field added to one must be added to the other.
// The levelGrowth field is always written, even if the file the record came from had none and took
// the default of 1.
json GameDataToJson(const GameDataWrapper& d) {
  json rows = json::array();
  for (const auto& raw : d.hungerData.raws) {
    rows.push_back({{"level", raw.level},
                    {"biteTime", Shortest(raw.biteTime)},
                    {"totalPartProcessInEachRound", raw.totalPartProcessInEachRound},
                    {"upgradeCost", CurrencyJson(raw.upgradeCost)}});
  }
  return json{{"gameType", GameTypeName(d.gameType)},
              {"gameOrder", d.gameOrder},
              {"defaultStartingCoin", CurrencyJson(d.defaultStartingCoin)},
              {"earning", CurrencyJson(d.earning)},
              {"earningMultiplier", Shortest(d.earningMultiplier)},
              {"levelGrowth", Shortest(d.levelGrowth)},
              {"speedData", TrackJson(d.speedData)},
              {"numberData", TrackJson(d.numberData)},
              {"hungerData", {{"name", d.hungerData.name}, {"raws", rows}}},
              {"additionGameData", TrackJson(d.additionGameData)}};
}

GameDataWrapper LoadGameDataFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw engine::FormatError(fmt::format("cannot read game data {}", path));
  // The false turns off the parser's exceptions: broken text gives a discarded value instead, and
  // the error thrown for it can name the file.
  json j = json::parse(in, nullptr, false);
  if (j.is_discarded()) throw engine::FormatError(fmt::format("{} is not valid JSON", path));
  return GameDataFromJson(j, path);
}

std::vector<GameDataWrapper> LoadGameDataFolder(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  // Passing ec makes a folder that cannot be opened yield an empty listing instead of an
  // exception. Subfolders are not entered, and the extension must match exactly.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path().string());
  }
  // Must come before the check for an empty list, since a folder that cannot be opened also leaves
  // files empty and would get the wrong message.
  if (ec) throw engine::FormatError(fmt::format("cannot list game data folder {}: {}", folder, ec.message()));
  if (files.empty()) throw engine::FormatError(fmt::format("game data folder {} holds no .json file", folder));
  // Directory order is unspecified; sorting makes the order of the records, and the file blamed
  // for a repeated game, the same on every run. It compares text, so "10.json" comes before
  // "2.json".
  std::sort(files.begin(), files.end());
  std::vector<GameDataWrapper> all;
  std::map<GameType, std::string> fileOf;
  for (const auto& f : files) {
    all.push_back(LoadGameDataFile(f));
    // On a repeat, emplace keeps the old entry and returns it, so if a.json and b.json hold the
    // same game, the error blames b.json and names a.json as the first.
    auto [first, isNew] = fileOf.emplace(all.back().gameType, f);
    if (!isNew) {
      throw engine::FormatError(
          fmt::format("{} field \"gameType\" repeats {} of {}", f, GameTypeName(all.back().gameType), first->second));
    }
  }
  return all;
}

}  // namespace nibblewick
