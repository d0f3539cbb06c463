// Animator.h: a state machine of named animation states driven by bool, int and trigger
// parameters. It advances in LateUpdate, so parameters set anywhere earlier in the frame take
// effect in that frame. Clip playback is the renderer's business; this tracks state and time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/Event.h"
#include "engine/scene/Component.h"

namespace nibblewick::engine {

class Animator : public Component {
 public:
  enum class ParameterType : std::uint8_t { Bool = 0, Int = 1, Trigger = 2 };

  enum class ConditionMode : std::uint8_t {
    If = 0,        // bool true or trigger set
    IfNot = 1,     // bool false
    Equals = 2,    // int == threshold
    NotEqual = 3,  // int != threshold
    Greater = 4,   // int > threshold
    Less = 5,      // int < threshold
  };

  struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    int threshold = 0;
  };

  // Fires when every condition holds and, with an exit time, once the state's normalised time
  // has reached it. Transitions are tried in the order added; at most one fires per frame.
  struct Transition {
    std::string from;  // empty: from any state other than `to`
    std::string to;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
  };

  Animator() = default;
  // A copy takes states, parameters (at their defaults), transitions and speed, and starts in
  // the default state.
  Animator(const Animator& other);

  // lengthSeconds: duration of one pass at speed 1. The first state added is the default.
  void AddState(std::string name, float lengthSeconds = 1, bool loop = true);
  void SetDefaultState(const std::string& name);
  bool HasState(const std::string& name) const { return FindState(name) >= 0; }
  void AddBool(std::string name, bool defaultValue = false);
  void AddInteger(std::string name, int defaultValue = 0);
  void AddTrigger(std::string name);
  // Throws ArgumentError for unknown states or parameters, a condition that does not suit its
  // parameter's type, or a transition that has neither conditions nor an exit time.
  void AddTransition(Transition transition);

  // Enters the state at the given normalised time. An unknown name logs a warning and
  // changes nothing.
  void Play(const std::string& stateName, float normalizedTime = 0);

  // Unknown parameters or ones of another type log a warning; the getters then answer
  // false or 0.
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  // Stays set until a transition that tests it fires.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  float Speed() const { return speed_; }
  // Multiplies the rate of every state; 0 freezes. Must not be negative.
  void SetSpeed(float speed);

  // Empty before the first state is added.
  const std::string& CurrentStateName() const;
  bool IsInState(std::string_view name) const { return current_ >= 0 && CurrentStateName() == name; }
  // Passes through the current state: 0 on entry, 1 after one length; keeps growing while a
  // state loops, so its whole part counts the loops.
  float NormalizedTime() const;

  // Raised after the state changed, with the previous and the new state's names.
  Event<const std::string&, const std::string&> onStateChanged;

 protected:
  void LateUpdate() override;
  // The parameters, which the transitions test at every frame; not the pose, which no transition
  // reads.
  void PrefetchFrameData() const override;

 private:
  struct State {
    std::string name;
    float length;
    bool loop;
  };
  struct Parameter {
    std::string name;
    ParameterType type;
    int defaultValue;
    int value;
  };

  // A transition's states and tested parameters as indices, found once when it is added: names
  // are never removed or reused, and comparing them at every frame of every animator made the
  // frame read each name's characters (cold memory in a large swarm).
  struct ResolvedTransition {
    int from;  // -1: from any state other than `to`
    int to;
    std::vector<std::size_t> parameters;  // per condition, its parameter's index
  };

  int FindState(const std::string& name) const;
  int RequireState(const std::string& name) const;
  const Parameter* Named(const std::string& name) const;
  Parameter* FindParameter(const std::string& name, ParameterType type, const char* use);
  const Parameter* FindParameter(const std::string& name, ParameterType type, const char* use) const;
  void AddParameter(std::string name, ParameterType type, int defaultValue);
  void ValidateCondition(const Condition& condition) const;
  bool Holds(const Condition& condition, std::size_t parameter) const;
  bool CanFire(const Transition& t, const ResolvedTransition& resolved) const;
  void Enter(int state, float normalizedTime);

  // The states and transitions, which only grow.
  struct Graph {
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<ResolvedTransition> resolved;  // per transition
  };
  // A copy for an animator about to add to its graph while a copy shares it.
  Graph& EditableGraph();

  // Shared by an animator and its copies until one of them adds to it: a swarm copies one
  // insect's machine, and one graph read by the whole swarm stays in cache where a graph per
  // insect did not.
  std::shared_ptr<Graph> graph_ = std::make_shared<Graph>();
  std::vector<Parameter> parameters_;
  int defaultState_ = -1;
  int current_ = -1;
  float stateTime_ = 0;  // seconds into the current state at speed 1
  float speed_ = 1;
};

}  // namespace nibblewick::engine
