// FrameAction.h: one game action that gathers the writes of a whole frame (every part finished
// in it, with its coins) into one commit, closed by a last write made once for all of them (a
// record that lists every part), instead of storing that record at each part.
#pragma once

#include <optional>

#include "persistence/DataManager.h"

namespace nibblewick {

class FrameAction {
 public:
  // Opens the action at the frame's first write; later writes of the frame join it.
  void Join() {
    if (!open_) open_.emplace();
  }

  // Makes the closing write (a callable taking no arguments) and commits; nothing where no write
  // joined this frame. Committed also when the closing write throws, so that no later write
  // joins this frame's action.
  template <class ClosingWrite>
  void Commit(ClosingWrite&& closingWrite) {
    if (!open_) return;
    struct Close {
      std::optional<DataManager::Transaction>& action;
      ~Close() { action.reset(); }
    } close{open_};
    closingWrite();
  }

 private:
  std::optional<DataManager::Transaction> open_;
};

}  // namespace nibblewick
