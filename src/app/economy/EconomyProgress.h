// EconomyProgress.h: what the person at the console sees while the economy runs go on: on a
// terminal one line redrawn in place, otherwise one line per finished run; a failed run always
// gets a line of its own with the reason.
#pragma once

#include <cstddef>
#include <ostream>

#include "app/economy/EconomyRun.h"
#include "app/economy/WorkerThreads.h"

namespace nibblewick::app::economy {

class EconomyProgress {
 public:
  // total: the runs to come; err stays owned by the caller.
  EconomyProgress(std::ostream& err, bool inPlace, std::size_t total);

  void RunEnded(const PlannedRun& planned, const JobOutcome& outcome);
  // Ends the line redrawn in place.
  void Finish();

 private:
  std::ostream& err_;
  bool inPlace_;
  std::size_t total_;
  std::size_t done_ = 0;
  bool lineOpen_ = false;  // a line redrawn in place is on screen, its end not yet written
};

}  // namespace nibblewick::app::economy
