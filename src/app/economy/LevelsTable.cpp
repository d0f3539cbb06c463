// LevelsTable.cpp: one line per level; the columns name their figure and how it is written.
#include "app/economy/LevelsTable.h"

#include <vector>

#include <fmt/format.h>

#include "app/economy/EconomyTable.h"
#include "app/economy/Spread.h"

namespace nibblewick::app::economy {
namespace {

// Lays the per-seed results out as fixed-width text, one row per level. SpreadAt gathers one
// figure across the seeds and SpreadText prints it, while the title lines use the same width
// constants as the rows, so a width changed here moves both together.
constexpr int kFigureWidth = 10;
constexpr int kGameWidth = 15;
constexpr int kRewardWidth = 17;

// Every run must hold more than `level` levels, as the index is not tested.
Spread SpreadAt(std::span<const LevelsRun> runs, std::size_t level, double (*figure)(const RunRecord&)) {
  std::vector<double> figures;
  for (const LevelsRun& run : runs) figures.push_back(figure(run.levels[level]));
  return SpreadOf(figures);
}

// median, min and max, each right-aligned in its column.
std::string SpreadText(const Spread& spread, std::string (*text)(double)) {
  // Each nested {} takes its width from the argument after the value: "42.5" gets six blanks in
  // front to fill ten.
  return fmt::format("{:>{}}{:>{}}{:>{}}", text(spread.median), kFigureWidth, text(spread.min), kFigureWidth,
                     text(spread.max), kFigureWidth);
}

std::string SpreadTitles() {
  return fmt::format("{:>{}}{:>{}}{:>{}}", "median", kFigureWidth, "min", kFigureWidth, "max", kFigureWidth);
}

std::string SecondsText(double seconds) { return fmt::format("{:.1f}", seconds); }

}  // namespace

std::string FormatLevelsTable(std::span<const LevelsRun> runs) {
  // The first run sets the row count for all; with no runs only the heading and title lines are
  // written.
  const std::size_t levels = runs.empty() ? 0 : runs.front().levels.size();
  std::string seeds;
  for (const LevelsRun& run : runs) seeds += (seeds.empty() ? "" : " ") + std::to_string(run.seed);
  std::string table = fmt::format("{} level{} through the cycle: {} run{}, seed{} {}\n", levels, levels == 1 ? "" : "s",
                                  runs.size(), runs.size() == 1 ? "" : "s", runs.size() == 1 ? "" : "s", seeds);
  // Each group title is right-aligned over its three columns, 3 * 10 = 30 characters.
  table += fmt::format("  {:>5}  {:<{}}{:>{}}{:>{}}\n", "", "", kGameWidth, "time to complete (s)", 3 * kFigureWidth,
                       "coin total at the end", 3 * kFigureWidth);
  table += fmt::format("  {:>5}  {:<{}}{}{}{:>{}}\n", "level", "game", kGameWidth, SpreadTitles(), SpreadTitles(),
                       "reward per bite", kRewardWidth);
  for (std::size_t level = 0; level < levels; ++level) {
    // Level number and game are read from the first seed alone and stand for the whole row.
    const RunRecord& first = runs.front().levels[level];
    table += fmt::format(
        "  {:>5}  {:<{}}{}{}{:>{}}\n", first.levelNumber, GameTypeName(first.game), kGameWidth,
        SpreadText(SpreadAt(runs, level, [](const RunRecord& r) { return r.secondsToComplete; }), SecondsText),
        SpreadText(SpreadAt(runs, level, [](const RunRecord& r) { return r.coinTotalAtEnd; }), CoinText),
        CoinText(SpreadAt(runs, level, [](const RunRecord& r) { return r.rewardPerBite; }).median), kRewardWidth);
  }
  return table;
}

}  // namespace nibblewick::app::economy
