// EconomyTable.cpp: the rows of the table; each names its figure and how it is written.
#include "app/economy/EconomyTable.h"

#include <vector>

#include <fmt/format.h>

#include "app/economy/Spread.h"
#include "currency/IdleCurrency.h"

namespace nibblewick::app::economy {
namespace {

// Builds the table as one string: a heading, a line of column titles, then one line per entry of a
// constant row list. An entry pairs a function that reads a double out of a run with one that
// writes it as text, so the layout loop needs no knowledge of single figures. The loop gathers one
// figure over the runs, reduces it to median, smallest and largest, and writes those three.
std::string SecondsText(double seconds) { return fmt::format("{:.1f}", seconds); }
// A zero fraction is dropped, so 3.0 prints as 3, while a median of 2.5 keeps its half.
std::string CountText(double count) { return fmt::format("{:g}", count); }

struct Row {
  std::string_view label;
  double (*figure)(const RunRecord&);
  std::string (*text)(double);
};

// The int count widens to double to fit Row::figure, which lets the median of 2 and 3 upgrades
// come out as 2.5.
template <UpgradeTrack track>
double Upgrades(const RunRecord& run) {
  return run.upgrades[static_cast<std::size_t>(track)];
}

constexpr Row kRows[] = {
    {"time to complete (s)", [](const RunRecord& r) { return r.secondsToComplete; }, SecondsText},
    {"coins earned", [](const RunRecord& r) { return r.coinsEarned; }, CoinText},
    {"speed upgrades", Upgrades<UpgradeTrack::Speed>, CountText},
    {"hunger upgrades", Upgrades<UpgradeTrack::Hunger>, CountText},
    {"number upgrades", Upgrades<UpgradeTrack::Number>, CountText},
    {"extra upgrades", Upgrades<UpgradeTrack::Extra>, CountText},
    {"reward per bite at the end", [](const RunRecord& r) { return r.rewardPerBite; }, CoinText},
    {"longest wait (s)", [](const RunRecord& r) { return r.longestWaitSeconds; }, SecondsText},
};

constexpr int kLabelWidth = 28;
constexpr int kFigureWidth = 10;

std::string SeedsText(std::span<const RunRecord> runs) {
  std::string seeds;
  for (const RunRecord& run : runs) seeds += (seeds.empty() ? "" : " ") + std::to_string(run.seed);
  return seeds;
}

}  // namespace

std::string CoinText(double coins) {
  if (coins < 1000) return fmt::format("{:.4g}", coins);
  return MyCurrency::IdleCurrency(coins).ToStringInCurrency();
}

std::string FormatEconomyTable(GameType game, std::span<const RunRecord> runs) {
  std::string table = fmt::format("{}: {} run{}, seed{} {}\n", GameTypeName(game), runs.size(),
                                  runs.size() == 1 ? "" : "s", runs.size() == 1 ? "" : "s", SeedsText(runs));
  // The widths are arguments to the nested braces. Labels are left-aligned and figures
  // right-aligned, so a line is 2 + 28 + 3 * 10 = 60 characters as long as no text outgrows its
  // column.
  table += fmt::format("  {:<{}}{:>{}}{:>{}}{:>{}}\n", "", kLabelWidth, "median", kFigureWidth, "min", kFigureWidth,
                       "max", kFigureWidth);
  // One buffer serves the rows in turn: a pass overwrites each element, and SpreadOf sorts a copy,
  // not this vector.
  std::vector<double> figures(runs.size());
  for (const Row& row : kRows) {
    for (std::size_t i = 0; i < runs.size(); ++i) figures[i] = row.figure(runs[i]);
    const Spread spread = SpreadOf(figures);
    table += fmt::format("  {:<{}}{:>{}}{:>{}}{:>{}}\n", row.label, kLabelWidth, row.text(spread.median), kFigureWidth,
                         row.text(spread.min), kFigureWidth, row.text(spread.max), kFigureWidth);
  }
  return table;
}

}  // namespace nibblewick::app::economy
