// RunRecordJson.cpp: coin curves go as flat [seconds, coins, ...] arrays, purchases as
// [seconds, coins, track] triples, to keep the text of a long run small.
#include "app/economy/RunRecordJson.h"

#include <nlohmann/json.hpp>

#include "engine/diagnostics/Errors.h"

namespace nibblewick::app::economy {
namespace {

using nlohmann::json;

// Turns run records into JSON text and back. Writing builds one json value per record and dumps
// it; reading goes through ReadRecords, which parses the text and hands the value to a reader that
// fetches each field by key. RecordJson and RecordFrom form a pair: a key or an array order
// changed in one must change in the other. A missing key or a value of the wrong type fails the
// whole read, while an unknown key is ignored.
json CoinsJson(const std::vector<CoinSample>& samples) {
  json flat = json::array();
  for (const CoinSample& s : samples) {
    flat.push_back(s.seconds);
    flat.push_back(s.coins);
  }
  return flat;
}

json PurchasesJson(const std::vector<Purchase>& purchases) {
  json list = json::array();
  // The inner braces make one nested array per purchase: a Hunger purchase at 12.5 seconds that
  // leaves 40 coins becomes [12.5, 40.0, 1].
  for (const Purchase& p : purchases) list.push_back({p.seconds, p.coinsAfter, static_cast<int>(p.track)});
  return list;
}

std::vector<CoinSample> CoinsFrom(const json& flat) {
  std::vector<CoinSample> samples;
  // Steps pair by pair; the i + 1 test keeps a lone last number from being read past the end. Of
  // five numbers, 0-1 and 2-3 become samples and the fifth is dropped.
  for (std::size_t i = 0; i + 1 < flat.size(); i += 2)
    samples.push_back({flat[i].get<double>(), flat[i + 1].get<double>()});
  return samples;
}

std::vector<Purchase> PurchasesFrom(const json& list) {
  std::vector<Purchase> purchases;
  for (const json& p : list) {
    const int track = p.at(2).get<int>();
    // Checked before the cast because UpgradeTrack serves as an index into arrays of kTrackCount
    // entries: 0 to 3 pass, -1 and 4 throw.
    if (track < 0 || track >= static_cast<int>(kTrackCount)) throw engine::FormatError("a purchase names no track");
    purchases.push_back({p.at(0).get<double>(), p.at(1).get<double>(), static_cast<UpgradeTrack>(track)});
  }
  return purchases;
}

json RecordJson(const RunRecord& record) {
  json j;
  j["game"] = static_cast<int>(record.game);
  j["seed"] = record.seed;
  j["levelNumber"] = record.levelNumber;
  j["secondsToComplete"] = record.secondsToComplete;
  j["coinsEarned"] = record.coinsEarned;
  j["coinTotalAtEnd"] = record.coinTotalAtEnd;
  j["upgrades"] = record.upgrades;
  j["rewardPerBite"] = record.rewardPerBite;
  j["longestWaitSeconds"] = record.longestWaitSeconds;
  j["coins"] = CoinsJson(record.coins);
  j["purchases"] = PurchasesJson(record.purchases);
  return j;
}

RunRecord RecordFrom(const json& j) {
  RunRecord record;
  record.game = static_cast<GameType>(j.at("game").get<int>());
  record.seed = j.at("seed").get<std::uint64_t>();
  record.levelNumber = j.at("levelNumber").get<int>();
  record.secondsToComplete = j.at("secondsToComplete").get<double>();
  record.coinsEarned = j.at("coinsEarned").get<double>();
  record.coinTotalAtEnd = j.at("coinTotalAtEnd").get<double>();
  record.upgrades = j.at("upgrades").get<std::array<int, kTrackCount>>();
  record.rewardPerBite = j.at("rewardPerBite").get<double>();
  record.longestWaitSeconds = j.at("longestWaitSeconds").get<double>();
  record.coins = CoinsFrom(j.at("coins"));
  record.purchases = PurchasesFrom(j.at("purchases"));
  return record;
}

// Parses text and reads it with read; a record that cannot be read is a FormatError.
template <class Read>
auto ReadRecords(const std::string& text, Read read) {
  try {
    // Parsing and reading share the try, so a syntax error, a missing key and a wrong type all
    // reach the caller as FormatError.
    return read(json::parse(text));
  } catch (const json::exception& e) {
    throw engine::FormatError(std::string("a run record that cannot be read: ") + e.what());
  }
}

}  // namespace

std::string RunRecordToJson(const RunRecord& record) { return RecordJson(record).dump(); }

RunRecord RunRecordFromJson(const std::string& text) { return ReadRecords(text, RecordFrom); }

std::string RunRecordsToJson(std::span<const RunRecord> records) {
  json list = json::array();
  for (const RunRecord& record : records) list.push_back(RecordJson(record));
  return list.dump();
}

std::vector<RunRecord> RunRecordsFromJson(const std::string& text) {
  return ReadRecords(text, [](const json& list) {
    // Without this check a JSON null would loop zero times and pass as an empty list, and an
    // object would have its values read as records.
    if (!list.is_array()) throw engine::FormatError("a list of run records that is no list");
    std::vector<RunRecord> records;
    for (const json& j : list) records.push_back(RecordFrom(j));
    return records;
  });
}

}  // namespace nibblewick::app::economy
