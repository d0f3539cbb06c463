// LevelsChart.cpp: two panels in pixels, as in EconomyChart.cpp; the coin panel plots the
// decimal logarithm of the total, ticked at every name's first amount (1, 1K, 1M, ...).
#include "app/economy/LevelsChart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "app/economy/EconomyChart.h"
#include "app/economy/EconomyTable.h"
#include "app/economy/SvgWriter.h"

namespace nibblewick::app::economy {
namespace {

constexpr double kPanelWidth = 620;
constexpr double kPanelHeight = 400;
constexpr double kHeading = 44;
constexpr double kLeft = 78;
constexpr double kRight = 24;
constexpr double kTop = 44;
constexpr double kBottom = 58;
constexpr int kTicks = 6;
constexpr int kDecadesPerName = 3;  // K, M, B, ... each span three powers of ten
constexpr std::string_view kAxis = "#444444";
constexpr std::string_view kGrid = "#e4e4e4";

// Maps a level number and a figure (already on the panel's scale) to pixels.
struct Plot {
  double x0, y0, width, height;  // pixels; y0 is the top
  int levels;                    // the x axis runs from level 1 to this one
  double top;                    // the y axis runs from 0 to this figure

  SvgPoint At(double level, double figure) const {
    const double x = levels > 1 ? (level - 1) / (levels - 1) : 0.5;
    return {x0 + x * width, y0 + height - std::clamp(figure / top, 0.0, 1.0) * height};
  }
};

// The coin panel's scale: decades above one coin; a total below one sits on the axis.
double Decades(double coins) { return coins > 1 ? std::log10(coins) : 0; }

struct Panel {
  std::string title;
  std::string yTitle;
  double (*figure)(const RunRecord&);  // on the panel's scale
  double tickStep;                     // in the panel's scale
  std::string (*tickText)(double);     // of a tick at a figure on the panel's scale
};

double LargestFigure(std::span<const LevelsRun> runs, double (*figure)(const RunRecord&)) {
  double largest = 0;
  for (const LevelsRun& run : runs) {
    for (const RunRecord& level : run.levels) largest = std::max(largest, figure(level));
  }
  return largest;
}

void DrawAxes(SvgWriter& svg, const Plot& plot, const Panel& panel) {
  const int levelStep = std::max(1, static_cast<int>(TickStep(plot.levels, kTicks * 2)));
  for (int level = 1; level <= plot.levels; level += levelStep) {
    const SvgPoint foot = plot.At(level, 0);
    svg.Line({foot.x, plot.y0}, foot, kGrid);
    svg.Text({foot.x, foot.y + 18}, fmt::format("{}", level), 12, SvgWriter::Anchor::Middle);
  }
  for (int tick = 0; tick * panel.tickStep <= plot.top + panel.tickStep / 2; ++tick) {
    const SvgPoint start = plot.At(1, tick * panel.tickStep);
    svg.Line(start, {plot.x0 + plot.width, start.y}, kGrid);
    svg.Text({plot.x0 - 8, start.y + 4}, panel.tickText(tick * panel.tickStep), 12, SvgWriter::Anchor::End);
  }
  svg.Line({plot.x0, plot.y0 + plot.height}, {plot.x0 + plot.width, plot.y0 + plot.height}, kAxis, 1.5);
  svg.Line({plot.x0, plot.y0}, {plot.x0, plot.y0 + plot.height}, kAxis, 1.5);
  svg.Text({plot.x0 + plot.width / 2, plot.y0 + plot.height + 42}, "level", 13, SvgWriter::Anchor::Middle);
  svg.Text({plot.x0 - 58, plot.y0 + plot.height / 2}, panel.yTitle, 13, SvgWriter::Anchor::Middle, "#222222", -90);
}

void DrawPanel(SvgWriter& svg, std::span<const LevelsRun> runs, const Panel& panel, double left, double top) {
  const int levels = runs.empty() ? 1 : static_cast<int>(runs.front().levels.size());
  const double largest = LargestFigure(runs, panel.figure);
  const Plot plot{left + kLeft,
                  top + kTop,
                  kPanelWidth - kLeft - kRight,
                  kPanelHeight - kTop - kBottom,
                  levels,
                  std::max(panel.tickStep, std::ceil(largest / panel.tickStep) * panel.tickStep)};
  svg.Text({left + kLeft, top + 26}, panel.title, 16);
  DrawAxes(svg, plot, panel);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    svg.BeginGroup(fmt::format("seed {}", runs[i].seed));
    std::vector<SvgPoint> points;
    for (const RunRecord& level : runs[i].levels) points.push_back(plot.At(level.levelNumber, panel.figure(level)));
    svg.Polyline(points, SeedColour(i), 1.6);
    for (const SvgPoint& p : points) svg.Circle(p, 3.2, SeedColour(i), "#ffffff");
    svg.EndGroup();
  }
}

// A step of whole names (three decades) that keeps the ticks to about kTicks.
double NameStep(double decades) {
  const double names = std::ceil(decades / kDecadesPerName / kTicks);
  return kDecadesPerName * std::max(1.0, names);
}

}  // namespace

std::string LevelsChartSvg(std::span<const LevelsRun> runs) {
  const Panel coins{"coin total at the end of each level", "coin total",
                    [](const RunRecord& r) { return Decades(r.coinTotalAtEnd); },
                    NameStep(LargestFigure(runs, [](const RunRecord& r) { return Decades(r.coinTotalAtEnd); })),
                    [](double decades) { return CoinText(std::pow(10.0, decades)); }};
  const Panel times{"time to complete each level", "game time (s)",
                    [](const RunRecord& r) { return r.secondsToComplete; },
                    TickStep(LargestFigure(runs, [](const RunRecord& r) { return r.secondsToComplete; }), kTicks),
                    [](double seconds) { return fmt::format("{:g}", seconds); }};
  SvgWriter svg(2 * kPanelWidth, kHeading + kPanelHeight + 24);
  svg.Rect(0, 0, 2 * kPanelWidth, kHeading + kPanelHeight + 24, "#ffffff");
  svg.Text({16, 28}, "Nibblewick economy through the level cycle: one line per seed", 18, SvgWriter::Anchor::Start,
           "#111111");
  DrawPanel(svg, runs, coins, 0, kHeading);
  DrawPanel(svg, runs, times, kPanelWidth, kHeading);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const double x = 16 + 90 * static_cast<double>(i);
    if (x + 90 > 2 * kPanelWidth) break;
    svg.Line({x, kHeading + kPanelHeight + 10}, {x + 22, kHeading + kPanelHeight + 10}, SeedColour(i), 2.5);
    svg.Text({x + 28, kHeading + kPanelHeight + 14}, fmt::format("seed {}", runs[i].seed), 12);
  }
  return svg.Finish();
}

}  // namespace nibblewick::app::economy
