// TextRasteriserBench.cpp: the cost of a new UI text texture's pixels, which the text cache pays
// whenever a text changes (a coin counter every few frames, a popup's question once): a short
// counter at the HUD's size, the same counter shrunk into a narrow box (its size is searched for),
// and the reset question wrapped into a popup's width. Each iteration draws a different counter,
// as the game does; the glyphs are rasterised once and reused after the first iteration.
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>

#include "platform/text/TextRasteriser.h"

namespace nibblewick::platform {
namespace {

using engine::Text;

constexpr int kHudSize = 52;  // pixels, the coin counter at a 1080 x 1920 screen

TextRasteriser& Texts() {
  static TextRasteriser texts(TextRasteriser::AssetFontFolder());
  return texts;
}

void BM_Counter(benchmark::State& state) {
  int value = 0;
  for (auto _ : state) {
    const std::string text = fmt::format("{}.{:02}M", 10 + value % 90, value % 100);
    benchmark::DoNotOptimize(Texts().Render(text, Text::Weight::Bold, kHudSize, 1000, Text::Alignment::Left));
    ++value;
  }
}
BENCHMARK(BM_Counter);

void BM_CounterShrunkToItsBox(benchmark::State& state) {
  int value = 0;
  for (auto _ : state) {
    const std::string text = fmt::format("{}.{:02}aa", 100 + value % 900, value % 100);
    int size = kHudSize;
    // As the text cache fits a shrinking text: measure, then draw at the size that fits.
    for (int tries = 0; tries < 4 && Texts().Width(text, Text::Weight::Bold, size) > 150; ++tries) size -= 6;
    benchmark::DoNotOptimize(Texts().Render(text, Text::Weight::Bold, size, 0, Text::Alignment::Center));
    ++value;
  }
}
BENCHMARK(BM_CounterShrunkToItsBox);

void BM_WrappedQuestion(benchmark::State& state) {
  int round = 0;
  for (auto _ : state) {
    const std::string text =
        fmt::format("Reset progress? Coins, upgrades and levels start over when the game starts next. ({})", round++);
    benchmark::DoNotOptimize(Texts().Render(text, Text::Weight::Regular, 44, 560, Text::Alignment::Center));
  }
}
BENCHMARK(BM_WrappedQuestion);

}  // namespace
}  // namespace nibblewick::platform
