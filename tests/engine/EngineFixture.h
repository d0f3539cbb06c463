// EngineFixture.h: an engine stepped at a fixed 1/60 s, and a component that records its hooks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/diagnostics/Errors.h"
#include "engine/flow/FixedStepDriver.h"

namespace nibblewick::engine::testing {

// Appends "<name>.<Hook>" to a shared journal for every lifecycle hook.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  Recorder(const Recorder&) = default;

  std::vector<std::string>* journal_;
  std::string name_;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

 private:
  void Note(const char* hook) { journal_->push_back(name_ + "." + hook); }
};

class EngineTest : public ::testing::Test {
 protected:
  void Frames(int n) { driver.RunFrames(n); }
  GameObject& Make(const std::string& name) { return engine.CreateObject(name); }

  std::vector<std::string> journal;  // first, so that it outlives the engine's shutdown hooks
  Engine engine{42};
  FixedStepDriver driver{engine};
};

}  // namespace nibblewick::engine::testing
