// EconomyProgress.cpp: "\x1b[K" clears what a longer earlier line left at the end.
#include "app/economy/EconomyProgress.h"

#include <fmt/format.h>

namespace nibblewick::app::economy {

// Counts ended runs on err, with lineOpen_ carrying from one call to the next whether an
// unfinished line still has to be cleared or ended.
EconomyProgress::EconomyProgress(std::ostream& err, bool inPlace, std::size_t total)
    : err_(err), inPlace_(inPlace), total_(total) {
  if (inPlace_) err_ << fmt::format("economy: 0/{} runs done", total_) << std::flush;
  lineOpen_ = inPlace_;
}

void EconomyProgress::RunEnded(const PlannedRun& planned, const JobOutcome& outcome) {
  // Failed runs count too, so done_ can still reach total_.
  ++done_;
  const std::string run = fmt::format("{} seed {}", GameTypeName(planned.game), planned.seed);
  if (!outcome.ok) {
    err_ << (lineOpen_ ? "\r\x1b[K" : "") << "economy: " << run << " failed: " << outcome.text << '\n';
    // The failure line ended with a newline; the next successful run opens a fresh progress line
    // below it.
    lineOpen_ = false;
  } else if (inPlace_) {
    err_ << fmt::format("\reconomy: {}/{} runs done ({})\x1b[K", done_, total_, run);
    lineOpen_ = true;
  } else {
    err_ << fmt::format("economy: {}/{} runs done ({})\n", done_, total_, run);
  }
  err_.flush();
}

void EconomyProgress::Finish() {
  if (lineOpen_) err_ << '\n';
  lineOpen_ = false;
}

}  // namespace nibblewick::app::economy
