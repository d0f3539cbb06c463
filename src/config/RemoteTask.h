// RemoteTask.h: one asynchronous call of a platform client. The main thread polls it once per
// frame; it counts as finished when it completed, successfully or not.
#pragma once

namespace nibblewick::config {

struct RemoteTask {
  bool completed = false;
  bool faulted = false;  // completed without success
  bool result = false;   // the answer of calls that answer (activation)

  bool IsCompleted() const { return completed; }
  bool IsFaulted() const { return faulted; }
  void Succeed(bool answer = false) {
    completed = true;
    result = answer;
  }
  void Fail() {
    completed = true;
    faulted = true;
  }
};

}  // namespace nibblewick::config
