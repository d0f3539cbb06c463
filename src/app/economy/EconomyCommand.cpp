// EconomyCommand.cpp: arguments, the runs in worker processes, the report.
#include "app/economy/EconomyCommand.h"

#include "BuildInfo.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/economy/ConfigDocument.h"
#include "app/economy/EconomyChart.h"
#include "app/economy/EconomyProgress.h"
#include "app/economy/EconomyRun.h"
#include "app/economy/EconomyTable.h"
#include "app/economy/LevelsChart.h"
#include "app/economy/LevelsTable.h"
#include "app/economy/RunRecordJson.h"
#include "app/economy/WorkerProcesses.h"
#include "config/AtomicFile.h"
#include "core/GameDataJson.h"
#include "engine/diagnostics/Errors.h"

namespace nibblewick::app {
namespace {

using namespace economy;

// Turns the command's words into runs, text tables and an optional chart. RunEconomyCommand calls
// Parse, then GameData, then either PlayAll (every chosen mini-game with every seed) or PlayLevels
// (each seed through the cycle), and passes the results to Report or ReportLevels. Both play
// functions build a plan whose index ties a job to its outcome, and each record travels back from
// its worker as JSON text that is parsed here. Bad input ends with kExitBadInput before a run is
// planned; later trouble ends with kExitRunFailed.
constexpr int kExitRunFailed = 1;
constexpr int kExitBadInput = 2;
constexpr std::int64_t kMostRuns = 1000;  // per mini-game
constexpr std::int64_t kMostJobs = 256;
constexpr std::int64_t kMostLevels = 200;  // per run through the cycle

// The words a designer types, in cycle order.
const std::map<std::string, GameType> kGameWords = {{"termite", GameType::Termite_game},
                                                    {"bug", GameType::Bug_game},
                                                    {"mosquito", GameType::Mosquito_game},
                                                    {"flies", GameType::FliesGame}};

// CLI11 writes straight into these members during Parse, so each initialiser is the value an
// absent option leaves behind.
struct EconomyOptions {
  std::int64_t runs = 5;
  // hardware_concurrency may return 0 when the count is unknown; the max keeps at least one job.
  std::int64_t jobs = std::max<std::int64_t>(1, std::thread::hardware_concurrency());
  std::uint64_t firstSeed = 1;
  std::vector<std::string> games;  // words of kGameWords; empty: all four
  std::string configDocument;      // empty: the authored data
  std::string chart;               // empty: no chart
  std::int64_t levels = 0;         // 0: one level per mini-game; else levels through the cycle
};

// CLI11's range check calls any text a value out of range; this says what is wanted.
CLI::Validator WholeNumberFrom(std::int64_t lowest, std::int64_t highest) {
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        std::int64_t value = 0;
        // The cast is tested first, so value is compared only after the whole text was read as an
        // integer. With limits 1 and 1000, "0" and "abc" both yield the message, while "1000"
        // passes.
        if (!CLI::detail::lexical_cast(text, value) || value < lowest || value > highest) {
          return fmt::format("must be a whole number from {} to {}, not {}", lowest, highest, text);
        }
        // CLI11 takes an empty string as valid and any other text as the error to show.
        return {};
      },
      "N");
}

// Null after --help (printed to out) or a bad argument (printed to err); exitCode says which.
std::optional<EconomyOptions> Parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                                    int& exitCode) {
  EconomyOptions o;
  CLI::App cli{"Plays each mini-game headless with the autoplay bot and reports its economy.", "nibblewick economy"};
  cli.add_option("--runs", o.runs, fmt::format("Runs per mini-game, one per seed: 1 to {} (default 5)", kMostRuns))
      ->check(WholeNumberFrom(1, kMostRuns));
  cli.add_option(
         "--jobs", o.jobs,
         fmt::format("Runs at the same time, each in its own process: 1 to {} (default: one per core)", kMostJobs))
      ->check(WholeNumberFrom(1, kMostJobs));
  cli.add_option("--seed", o.firstSeed, "The first seed; the runs use this one and the next ones (default 1)")
      ->check(UnsignedWholeNumber());
  // The check refuses 0, so o.levels stays 0 only when the option is absent; RunEconomyCommand
  // relies on that to choose between the two modes.
  auto* levels = cli.add_option("--levels", o.levels,
                                fmt::format("Play N levels through the cycle per seed, 1 to {}, and report each level",
                                            kMostLevels))
                     ->check(WholeNumberFrom(1, kMostLevels))
                     ->type_name("N");
  // IsMember must list the same words as kGameWords, because GamesOf silently passes over a word
  // that is not a key there. The option excludes --levels because a run through the cycle takes
  // its games from the records' order.
  cli.add_option("--game", o.games, "A mini-game to play: termite, bug, mosquito or flies; repeatable (default all)")
      ->check(CLI::IsMember({"termite", "bug", "mosquito", "flies"}))
      ->excludes(levels);
  cli.add_option("--config-document", o.configDocument,
                 "A remote-config document (the JSON the service serves) whose game_default_settings retune the games")
      ->type_name("FILE");
  cli.add_option("--chart", o.chart, "Also write an SVG chart of the coin totals to FILE")->type_name("FILE.svg");
  // CLI11's vector overload of parse consumes arguments from the back, so they go in last word
  // first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    cli.parse(reversed);
  } catch (const CLI::Success&) {
    out << cli.help();
    exitCode = 0;
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    const std::string what = e.what();
    // Only the first line of a message is shown; without a line break find gives npos and substr
    // keeps the whole text.
    err << "nibblewick economy: " << what.substr(0, what.find('\n')) << '\n';
    exitCode = kExitBadInput;
    return std::nullopt;
  }
  return o;
}

// Walks kGameWords rather than o.games, so a word given twice still yields its game once.
std::vector<GameType> GamesOf(const EconomyOptions& o) {
  std::vector<GameType> games;
  for (const auto& [word, game] : kGameWords) {
    if (o.games.empty() || std::find(o.games.begin(), o.games.end(), word) != o.games.end()) games.push_back(game);
  }
  // The map iterates by word, bug before termite, so the sort is what puts the games in GameType
  // order.
  std::sort(games.begin(), games.end());
  return games;
}

// The game the cycle starts with: the lowest order, the first of equal ones.
GameType FirstGame(const std::vector<std::shared_ptr<GameDataWrapper>>& records) {
  // Needs at least one record, since the result of min_element is dereferenced directly.
  return (*std::min_element(records.begin(), records.end(),
                            [](const auto& a, const auto& b) { return a->gameOrder < b->gameOrder; }))
      ->gameType;
}

// The authored game data retuned by the config document; throws engine::Error saying what is wrong.
std::vector<std::shared_ptr<GameDataWrapper>> GameData(const EconomyOptions& o) {
  std::vector<std::shared_ptr<GameDataWrapper>> records;
  // A load error from here leaves the function as it is; only the document's errors below get the
  // file name put in front.
  for (GameDataWrapper& d : LoadGameDataFolder(std::string(NIBBLEWICK_ASSET_DIR) + "/data"))
    records.push_back(std::make_shared<GameDataWrapper>(std::move(d)));
  if (o.configDocument.empty()) return records;
  try {
    // Changes the records in place, after all of them are loaded.
    ApplyConfigDocument(ReadConfigDocumentFile(o.configDocument), records);
  } catch (const engine::Error& e) {
    throw engine::Error(fmt::format("the config document {} cannot be used: {}", o.configDocument, e.what()));
  }
  return records;
}

// Null when a run failed (reported through progress already).
std::optional<std::vector<GameRuns>> PlayAll(const EconomyOptions& o,
                                             const std::vector<std::shared_ptr<GameDataWrapper>>& records,
                                             std::ostream& err, bool errIsTerminal) {
  std::vector<PlannedRun> plan;
  for (GameType game : GamesOf(o)) {
    // Runs of one game stay side by side, which the grouping at the end needs. With two games,
    // --runs 3 and --seed 7, indices 0 to 2 are the first game with seeds 7, 8 and 9, and 3 to 5
    // are the second game with the same seeds.
    for (std::int64_t i = 0; i < o.runs; ++i) plan.push_back({game, o.firstSeed + static_cast<std::uint64_t>(i)});
  }
  const auto started = std::chrono::steady_clock::now();
  EconomyProgress progress(err, errIsTerminal, plan.size());
  // Each job runs in its own process, so handing it the shared records changes nothing here.
  const auto outcomes = RunInWorkerProcesses(
      plan.size(), static_cast<std::size_t>(o.jobs),
      [&](std::size_t i) { return RunRecordToJson(PlayEconomyRun(plan[i], records)); },
      [&](std::size_t i, const JobOutcome& outcome) { progress.RunEnded(plan[i], outcome); });
  // Closes a line redrawn in place first, so the wall time starts on a line of its own.
  progress.Finish();
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
  err << fmt::format("economy: {} runs in {:.2f} s wall time, {} at a time\n", plan.size(), wall.count(), o.jobs);
  std::vector<GameRuns> games;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    // One failed run discards the results of all the others, so a median never rests on fewer
    // seeds than were asked for. The test also has to come before the text is parsed as a record.
    if (!outcomes[i].ok) return std::nullopt;
    // Opens a new group whenever the planned game differs from the last group's; outcomes are read
    // in plan order, so seeds ascend within a group however the runs finished.
    if (games.empty() || games.back().game != plan[i].game) games.push_back({plan[i].game, {}});
    games.back().runs.push_back(RunRecordFromJson(outcomes[i].text));
  }
  return games;
}

// One job per seed, each playing o.levels levels; null when a run failed.
std::optional<std::vector<LevelsRun>> PlayLevels(const EconomyOptions& o,
                                                 const std::vector<std::shared_ptr<GameDataWrapper>>& records,
                                                 std::ostream& err, bool errIsTerminal) {
  std::vector<PlannedRun> plan;
  for (std::int64_t i = 0; i < o.runs; ++i) {
    // The game only labels the run for progress; PlayEconomyLevels is given just the seed and
    // finds its first game from the records.
    plan.push_back({FirstGame(records), o.firstSeed + static_cast<std::uint64_t>(i)});
  }
  const auto started = std::chrono::steady_clock::now();
  EconomyProgress progress(err, errIsTerminal, plan.size());
  const auto outcomes = RunInWorkerProcesses(
      plan.size(), static_cast<std::size_t>(o.jobs),
      [&](std::size_t i) {
        // The narrowing to int loses nothing, as Parse admits at most kMostLevels.
        return RunRecordsToJson(PlayEconomyLevels(plan[i].seed, static_cast<int>(o.levels), records));
      },
      [&](std::size_t i, const JobOutcome& outcome) { progress.RunEnded(plan[i], outcome); });
  progress.Finish();
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
  err << fmt::format("economy: {} runs of {} levels in {:.2f} s wall time, {} at a time\n", plan.size(), o.levels,
                     wall.count(), o.jobs);
  std::vector<LevelsRun> runs;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (!outcomes[i].ok) return std::nullopt;
    // The seed comes from the plan and the levels from the worker's text, joined by the index.
    runs.push_back({plan[i].seed, RunRecordsFromJson(outcomes[i].text)});
  }
  return runs;
}

// The chart to its file; returns the exit code.
int WriteChart(const std::string& path, const std::string& svgText, std::ostream& err) {
  std::string error;
  if (config::WriteFileAtomically(path, svgText, error)) return 0;
  err << "nibblewick economy: cannot write the chart " << path << ": " << error << '\n';
  return kExitRunFailed;
}

// The tables to out, the chart to its file; returns the exit code.
int Report(const EconomyOptions& o, const std::vector<GameRuns>& games, std::ostream& out, std::ostream& err) {
  for (std::size_t i = 0; i < games.size(); ++i) {
    // A blank line goes between tables, none before the first.
    out << (i == 0 ? "" : "\n") << FormatEconomyTable(games[i].game, games[i].runs);
  }
  // The tables are already out by now, so a chart that cannot be written costs the exit code but
  // not the text.
  return o.chart.empty() ? 0 : WriteChart(o.chart, EconomyChartSvg(games), err);
}

// The counterpart of Report for --levels: one table covers all seeds, and the chart again comes
// after it.
int ReportLevels(const EconomyOptions& o, const std::vector<LevelsRun>& runs, std::ostream& out, std::ostream& err) {
  out << FormatLevelsTable(runs);
  return o.chart.empty() ? 0 : WriteChart(o.chart, LevelsChartSvg(runs), err);
}

}  // namespace

int RunEconomyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool errIsTerminal) {
  int exitCode = 0;
  const std::optional<EconomyOptions> options = Parse(args, out, err, exitCode);
  // Parse has already printed the help or the error, and exitCode tells the two apart.
  if (!options) return exitCode;
  std::vector<std::shared_ptr<GameDataWrapper>> records;
  // Loading has a try block of its own so that unusable data exits with 2, while the same error
  // type thrown during the runs exits with 1.
  try {
    records = GameData(*options);
  } catch (const engine::Error& e) {
    err << "nibblewick economy: " << e.what() << '\n';
    return kExitBadInput;
  }
  try {
    if (options->levels > 0) {
      const auto runs = PlayLevels(*options, records, err, errIsTerminal);
      return runs ? ReportLevels(*options, *runs, out, err) : kExitRunFailed;
    }
    const auto games = PlayAll(*options, records, err, errIsTerminal);
    return games ? Report(*options, *games, out, err) : kExitRunFailed;
  } catch (const engine::Error& e) {  // no worker process could be started, or a record came back unreadable
    err << "nibblewick economy: " << e.what() << '\n';
    return kExitRunFailed;
  }
}

}  // namespace nibblewick::app
