// A config document given to the economy command retunes the game data as the remote value
// would, and every fault in it is refused with a reason instead of being played around.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/economy/ConfigDocument.h"
#include "engine/diagnostics/Errors.h"

namespace nibblewick::app::economy {
namespace {

std::vector<std::shared_ptr<GameDataWrapper>> Records() {
  std::vector<std::shared_ptr<GameDataWrapper>> records;
  for (GameType type : kAllGameTypes) {
    auto record = std::make_shared<GameDataWrapper>();
    record->gameType = type;
    record->gameOrder = static_cast<int>(type);
    record->earning = MyCurrency::IdleCurrency(14, 0);
    records.push_back(record);
  }
  return records;
}

std::string Document(const std::string& settingsValue) {
  return R"({"flags":[{"key":"ab_test","value":"b"},{"key":"game_default_settings","value":)" + settingsValue + "}]}";
}

TEST(ConfigDocumentTest, RetunesTheNamedGamesOnly) {
  auto records = Records();
  ApplyConfigDocument(
      Document(R"({"gameDatas":[{"gameType":1,"earningPerBite":{"m_value":5,"m_exp":3},"earningMultiplier":2}]})"),
      records);
  EXPECT_EQ(records[1]->earning, MyCurrency::IdleCurrency(5, 3));
  EXPECT_FLOAT_EQ(records[1]->earningMultiplier, 2);
  EXPECT_EQ(records[0]->earning, MyCurrency::IdleCurrency(14, 0));
}

TEST(ConfigDocumentTest, TheValueMayAlsoBeAStringOfJson) {
  auto records = Records();
  ApplyConfigDocument(Document(R"("{\"gameDatas\":[{\"gameType\":3,\"order\":-4}]}")"), records);
  EXPECT_EQ(records[3]->gameOrder, -4);
}

TEST(ConfigDocumentTest, EveryFaultIsRefusedWithItsReason) {
  const struct {
    std::string document;
    std::string reason;
  } cases[] = {
      {"not json", "not JSON"},
      {R"({"flag":[]})", "\"flags\" array"},
      {R"({"flags":[{"key":"ab_test","value":"b"}]})", "no flag \"game_default_settings\""},
      {R"({"flags":[{"key":"game_default_settings","errorCode":"FLAG_NOT_FOUND"}]})", "FLAG_NOT_FOUND"},
      {R"({"flags":[{"key":"game_default_settings","value":12}]})", "type number"},
      {Document(R"({"games":[]})"), "no gameDatas array"},
      {Document(R"("not json either")"), "is not readable"},
      {Document(
           R"("[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]")"),
       "deeper than 64"},
      {Document(R"({"gameDatas":[{"order":1}]})"), "entry 1: an entry has no gameType"},
      {Document(R"({"gameDatas":[{"gameType":0},{"gameType":9}]})"), "entry 2: gameType 9 is no mini-game"},
      {Document(R"({"gameDatas":[{"gameType":2,"startingCoin":{"m_value":-1,"m_exp":0}}]})"), "bad m_value"},
      {Document(R"({"gameDatas":[{"gameType":2,"earningMultiplier":"x"}]})"), "earningMultiplier is not a number"},
      {Document(R"({"gameDatas":[{"gameType":2,"startingCoin":{"m_value":1,"m_exp":2147483647}}]})"),
       "startingCoin has an m_exp outside -308 to 308"},
      {Document(R"({"gameDatas":[{"gameType":2,"earningPerBite":{"m_value":0,"m_exp":0}}]})"),
       "earningPerBite is below 1 coins"},
      {Document(R"({"gameDatas":[{"gameType":2,"earningMultiplier":0}]})"), "earningMultiplier 0 is outside 1 to 100"},
  };
  for (const auto& c : cases) {
    auto records = Records();
    try {
      ApplyConfigDocument(c.document, records);
      ADD_FAILURE() << "taken: " << c.document;
    } catch (const engine::FormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what() << "\nfor " << c.document;
    }
  }
}

TEST(ConfigDocumentTest, AFileThatCannotBeReadIsNamedWithTheReason) {
  const auto folder = std::filesystem::temp_directory_path() / ("nw-economy-doc-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string missing = (folder / "missing.json").string();
  EXPECT_THROW(
      {
        try {
          ReadConfigDocumentFile(missing);
        } catch (const engine::Error& e) {
          EXPECT_EQ(std::string(e.what()), "cannot read " + missing + ": no such file");
          throw;
        }
      },
      engine::Error);
  EXPECT_THROW(ReadConfigDocumentFile(folder.string()), engine::Error);
  std::ofstream(folder / "doc.json") << "{}";
  EXPECT_EQ(ReadConfigDocumentFile((folder / "doc.json").string()), "{}");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace nibblewick::app::economy
