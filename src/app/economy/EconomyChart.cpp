// EconomyChart.cpp: panel layout in pixels; the plot area of a panel leaves room for the tick
// labels and axis titles on the left and below, and for the legend on the right.
#include "app/economy/EconomyChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "app/economy/EconomyTable.h"
#include "app/economy/SvgWriter.h"

namespace nibblewick::app::economy {
namespace {

// After the margins below, the plot area of a panel is 620 - 78 - 118 = 424 pixels wide and 380 -
// 44 - 58 = 278 high.
constexpr double kPanelWidth = 620;
constexpr double kPanelHeight = 380;
constexpr double kHeading = 44;  // the chart's title line above the panels
constexpr double kLeft = 78;     // panel edge to plot area
constexpr double kRight = 118;
constexpr double kTop = 44;
constexpr double kBottom = 58;
constexpr int kTicks = 5;
constexpr double kCoinHeadroom = 1.05;  // the highest total stays clear of the panel's top edge
// Coin totals saturate at the largest double; the axis stops short of it, where its ticks are
// still finite.
constexpr double kHighestCoinAxis = 1e300;
constexpr std::size_t kLegendLines = 12;  // seeds named in a legend; the others are counted
constexpr std::string_view kAxis = "#444444";
constexpr std::string_view kGrid = "#e4e4e4";

constexpr std::array<std::string_view, 8> kSeedColours = {"#0072b2", "#e69f00", "#009e73", "#cc79a7",
                                                          "#d55e00", "#56b4e9", "#000000", "#f0e442"};

// Maps game seconds and coins to pixels of a panel's plot area.
struct Plot {
  double x0, y0, width, height;  // pixels; y0 is the top
  double seconds, coins;         // the axes' ends

  // SVG's y grows downwards, so coins are taken off the bottom edge: with y0 = 88 and height 278,
  // half the coin axis lands at 88 + 278 - 139 = 227. Coins above the axis end are held at the top
  // edge. Both axis ends must be above zero, which AxisEnd ensures.
  SvgPoint At(double s, double c) const {
    return {x0 + s / seconds * width, y0 + height - std::min(c, coins) / coins * height};
  }
};

// Rounds up to a whole number of steps: for 730 the step is 100 and the end 800. For 0 the step is
// 1, and the max makes the end 1 instead of 0, which At would divide by.
double AxisEnd(double largest) {
  const double step = TickStep(largest, kTicks);
  return std::max(step, std::ceil(largest / step) * step);
}

// The axes span the largest values over all runs of the game, so its seeds are drawn to one scale.
Plot PlotOf(const GameRuns& game, double left, double top) {
  double seconds = 0;
  double coins = 0;
  for (const RunRecord& run : game.runs) {
    for (const CoinSample& s : run.coins) {
      seconds = std::max(seconds, s.seconds);
      coins = std::max(coins, s.coins);
    }
  }
  // Headroom is added before the cap, so a total that overflows to infinity still ends at
  // kHighestCoinAxis. A highest total of 1000 becomes 1050, and the axis ends at 1200.
  return {left + kLeft,
          top + kTop,
          kPanelWidth - kLeft - kRight,
          kPanelHeight - kTop - kBottom,
          AxisEnd(seconds),
          AxisEnd(std::min(coins * kCoinHeadroom, kHighestCoinAxis))};
}

void DrawAxes(SvgWriter& svg, const Plot& plot) {
  // The step is worked out anew from the rounded axis end and can differ from the one AxisEnd
  // used: 730 gave steps of 100, but the end of 800 gives 200.
  const double secondStep = TickStep(plot.seconds, kTicks);
  // The half step of slack keeps the last tick when the product rounds to just above the end, as 3
  // * 0.1 does against 0.3.
  for (int tick = 0; tick * secondStep <= plot.seconds + secondStep / 2; ++tick) {
    const double s = tick * secondStep;
    const SvgPoint foot = plot.At(s, 0);
    svg.Line({foot.x, plot.y0}, foot, kGrid);
    svg.Text({foot.x, foot.y + 18}, fmt::format("{:g}", s), 12, SvgWriter::Anchor::Middle);
  }
  const double coinStep = TickStep(plot.coins, kTicks);
  for (int tick = 0; tick * coinStep <= plot.coins + coinStep / 2; ++tick) {
    const double c = tick * coinStep;
    const SvgPoint start = plot.At(0, c);
    svg.Line(start, {plot.x0 + plot.width, start.y}, kGrid);
    svg.Text({start.x - 8, start.y + 4}, CoinText(c), 12, SvgWriter::Anchor::End);
  }
  // Drawn after the grid, because later SVG shapes cover earlier ones.
  svg.Line(plot.At(0, 0), plot.At(plot.seconds, 0), kAxis, 1.5);
  svg.Line(plot.At(0, 0), plot.At(0, plot.coins), kAxis, 1.5);
  svg.Text({plot.x0 + plot.width / 2, plot.y0 + plot.height + 42}, "game time (s)", 13, SvgWriter::Anchor::Middle);
  svg.Text({plot.x0 - 58, plot.y0 + plot.height / 2}, "coin total", 13, SvgWriter::Anchor::Middle, "#222222", -90);
}

void DrawRun(SvgWriter& svg, const Plot& plot, const RunRecord& run, std::string_view colour) {
  svg.BeginGroup(fmt::format("{} seed {}", GameTypeName(run.game), run.seed));
  std::vector<SvgPoint> points;
  points.reserve(run.coins.size());
  for (const CoinSample& s : run.coins) points.push_back(plot.At(s.seconds, s.coins));
  svg.Polyline(points, colour, 1.6);
  // The dots follow the line so that their white fill covers it. Each sits at the coin total left
  // after the purchase.
  for (const Purchase& p : run.purchases) svg.Circle(plot.At(p.seconds, p.coinsAfter), 3.2, colour, "#ffffff");
  svg.EndGroup();
}

void DrawLegend(SvgWriter& svg, const Plot& plot, const GameRuns& game) {
  const double x = plot.x0 + plot.width + 16;
  double y = plot.y0 + 6;
  // With 15 runs, 12 are named and a "+3 more" line follows, though DrawPanel still draws all 15
  // curves. Even then the last text sits at 6 + 12 * 18 + 18 + 10 = 250 pixels, inside the 278 of
  // the plot.
  const std::size_t named = std::min(game.runs.size(), kLegendLines);
  for (std::size_t i = 0; i < named; ++i, y += 18) {
    svg.Line({x, y}, {x + 22, y}, SeedColour(i), 2.5);
    svg.Text({x + 28, y + 4}, fmt::format("seed {}", game.runs[i].seed), 12);
  }
  if (game.runs.size() > named) {
    svg.Text({x, y + 4}, fmt::format("+{} more", game.runs.size() - named), 12);
    y += 18;
  }
  svg.Circle({x + 11, y + 6}, 3.2, "#777777", "#ffffff");
  svg.Text({x + 28, y + 10}, "purchase", 12);
}

void DrawPanel(SvgWriter& svg, const GameRuns& game, double left, double top) {
  const Plot plot = PlotOf(game, left, top);
  svg.Text({left + kLeft, top + 26}, fmt::format("{}: coin total over game time", GameTypeName(game.game)), 16);
  DrawAxes(svg, plot);
  // The run's index picks its colour here and in DrawLegend, so both must go through the runs in
  // the same order.
  for (std::size_t i = 0; i < game.runs.size(); ++i) DrawRun(svg, plot, game.runs[i], SeedColour(i));
  DrawLegend(svg, plot, game);
}

}  // namespace

// Colours repeat after eight: the ninth seed looks like the first.
std::string_view SeedColour(std::size_t i) { return kSeedColours[i % kSeedColours.size()]; }

// Gives 1, 2, 5 or 10 times a power of ten, near largest / ticks. For 4000 and 5 ticks, raw is
// 800, magnitude 100 and normal 8, so the step is 1000.
double TickStep(double largest, int ticks) {
  // Written as a negation so that NaN is caught along with zero and negative values; the logarithm
  // below needs a positive number.
  if (!(largest > 0) || ticks <= 0) return 1;
  const double raw = largest / ticks;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double normal = raw / magnitude;
  const double round = normal < 1.5 ? 1 : normal < 3 ? 2 : normal < 7 ? 5 : 10;
  return round * magnitude;
}

std::string EconomyChartSvg(std::span<const GameRuns> games) {
  const std::size_t columns = games.size() > 1 ? 2 : 1;
  // Division rounding up: three games in two columns take (3 + 1) / 2 = 2 rows. With no games
  // there is still one row, so the picture keeps its size and title.
  const std::size_t rows = std::max<std::size_t>(1, (games.size() + columns - 1) / columns);
  SvgWriter svg(kPanelWidth * static_cast<double>(columns), kHeading + kPanelHeight * static_cast<double>(rows));
  // The background has to come first, or it would cover the rest.
  svg.Rect(0, 0, kPanelWidth * static_cast<double>(columns), kHeading + kPanelHeight * static_cast<double>(rows),
           "#ffffff");
  svg.Text({16, 28}, "Nibblewick economy: coin total per seed, dots mark purchases", 18, SvgWriter::Anchor::Start,
           "#111111");
  for (std::size_t i = 0; i < games.size(); ++i) {
    // Panels fill row by row: the third game, index 2, goes to column 0 of row 1, at left 0 and
    // top 44 + 380 = 424.
    const std::size_t column = i % columns;
    const std::size_t row = i / columns;
    DrawPanel(svg, games[i], kPanelWidth * static_cast<double>(column),
              kHeading + kPanelHeight * static_cast<double>(row));
  }
  return svg.Finish();
}

}  // namespace nibblewick::app::economy
