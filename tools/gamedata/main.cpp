// nibblewick-gamedata: the authoring actions on assets/data/*.json. `check` validates files,
// `set-keys` prefixes each track name with its game type (names already prefixed are left
// alone, so running it twice is harmless), `fill-hunger` refills the hunger rows by the
// standard rule. Files are rewritten in place only when every file given is valid.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "core/GameDataJson.h"
#include "engine/diagnostics/Errors.h"

namespace {

using nibblewick::GameDataWrapper;

bool IsPrefixed(const GameDataWrapper& d, const std::string& name) {
  return name.rfind(std::string(nibblewick::GameTypeName(d.gameType)) + "_", 0) == 0;
}

void SetKeysOnce(GameDataWrapper& d) {
  const std::string* names[] = {&d.speedData.name, &d.numberData.name, &d.hungerData.name, &d.additionGameData.name};
  for (const std::string* n : names) {
    if (IsPrefixed(d, *n)) return;  // the whole record was keyed before
  }
  d.SetKey();
}

void Write(const std::string& path, const GameDataWrapper& d) {
  std::ofstream out(path, std::ios::trunc);
  out << nibblewick::GameDataToJson(d).dump(2) << "\n";
  if (!out) throw nibblewick::engine::Error(fmt::format("cannot write {}", path));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Checks and rewrites Nibblewick's game-data files.", "nibblewick-gamedata"};
  app.require_subcommand(1);
  std::vector<std::string> files;
  auto* check = app.add_subcommand("check", "Validate the files");
  auto* setKeys = app.add_subcommand("set-keys", "Prefix track names with the game type");
  auto* fillHunger = app.add_subcommand("fill-hunger", "Refill the hunger rows by the standard rule");
  for (auto* sub : {check, setKeys, fillHunger}) sub->add_option("files", files, "Game-data files")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }

  std::vector<GameDataWrapper> data;
  try {
    for (const auto& f : files) data.push_back(nibblewick::LoadGameDataFile(f));
    if (check->parsed()) {
      fmt::print("{} file(s) valid\n", files.size());
      return 0;
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
      if (setKeys->parsed()) SetKeysOnce(data[i]);
      if (fillHunger->parsed()) data[i].setHunderData();
      Write(files[i], data[i]);
    }
  } catch (const nibblewick::engine::Error& e) {
    fmt::print(stderr, "nibblewick-gamedata: {}\n", e.what());
    return 2;
  }
  return 0;
}
