// Animator.cpp: parameters, transitions and state time.
#include "engine/animation/Animator.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::engine {
namespace {

const char* TypeName(Animator::ParameterType type) {
  switch (type) {
    case Animator::ParameterType::Bool: return "bool";
    case Animator::ParameterType::Int: return "int";
    case Animator::ParameterType::Trigger: return "trigger";
  }
  return "unknown";
}

}  // namespace

// A copy shares the state graph but starts over in the default state rather than where the other
// animator is now. Members left out of this list are not taken over, so listeners of
// onStateChanged stay with the other animator.
Animator::Animator(const Animator& other)
    : Component(other),
      graph_(other.graph_),
      parameters_(other.parameters_),
      defaultState_(other.defaultState_),
      current_(other.defaultState_),
      speed_(other.speed_) {
  // The parameters were copied with their present values; going back to the defaults keeps a
  // trigger set on the other animator from firing in the copy.
  for (Parameter& p : parameters_) p.value = p.defaultValue;
}

// Copy on write: every change to the graph must go through here, or it would show in all animators
// sharing it. References into the graph taken before the call may afterwards belong to the shared
// one.
Animator::Graph& Animator::EditableGraph() {
  if (graph_.use_count() > 1) graph_ = std::make_shared<Graph>(*graph_);
  return *graph_;
}

void Animator::AddState(std::string name, float lengthSeconds, bool loop) {
  if (HasState(name)) throw ArgumentError(fmt::format("animator already has a state named {}", name));
  // Written as a negation so that NaN is refused too. NormalizedTime and CanFire divide by the
  // length.
  if (!(lengthSeconds > 0)) throw ArgumentError(fmt::format("state {} needs a length above 0", name));
  EditableGraph().states.push_back({std::move(name), lengthSeconds, loop});
  // The first state added becomes both default and current, without raising onStateChanged.
  if (defaultState_ < 0) current_ = defaultState_ = 0;
}

void Animator::SetDefaultState(const std::string& name) { defaultState_ = RequireState(name); }

void Animator::AddBool(std::string name, bool defaultValue) {
  AddParameter(std::move(name), ParameterType::Bool, defaultValue ? 1 : 0);
}
void Animator::AddInteger(std::string name, int defaultValue) {
  AddParameter(std::move(name), ParameterType::Int, defaultValue);
}
void Animator::AddTrigger(std::string name) { AddParameter(std::move(name), ParameterType::Trigger, 0); }

// Names are unique across all types, since Named looks at the name alone. Parameters are only ever
// appended, which keeps the indices held by resolved transitions valid.
void Animator::AddParameter(std::string name, ParameterType type, int defaultValue) {
  if (Named(name) != nullptr) throw ArgumentError(fmt::format("animator already has a parameter named {}", name));
  parameters_.push_back({std::move(name), type, defaultValue, defaultValue});
}

// An int takes only the comparing modes, a bool If or IfNot, a trigger only If. IfNot on a trigger
// therefore throws.
void Animator::ValidateCondition(const Condition& c) const {
  const Parameter* it = Named(c.parameter);
  if (it == nullptr) throw ArgumentError(fmt::format("transition tests unknown parameter {}", c.parameter));
  const bool isInt = it->type == ParameterType::Int;
  const bool intMode = c.mode != ConditionMode::If && c.mode != ConditionMode::IfNot;
  const bool fits =
      isInt ? intMode
            : (c.mode == ConditionMode::If || (c.mode == ConditionMode::IfNot && it->type == ParameterType::Bool));
  if (!fits)
    throw ArgumentError(fmt::format("condition does not suit the {} parameter {}", TypeName(it->type), c.parameter));
}

// All checks come before EditableGraph, so a refused transition leaves the graph unchanged and
// still shared.
void Animator::AddTransition(Transition transition) {
  if (!transition.from.empty()) RequireState(transition.from);
  RequireState(transition.to);
  // With neither, CanFire would find nothing to wait for and the transition would fire at once.
  if (transition.conditions.empty() && !transition.exitTime) {
    throw ArgumentError(fmt::format("transition to {} needs a condition or an exit time", transition.to));
  }
  // From here on states are indices, so the per-frame tests compare no strings; -1 stands for any
  // state.
  ResolvedTransition resolved{transition.from.empty() ? -1 : FindState(transition.from), FindState(transition.to), {}};
  for (const Condition& c : transition.conditions) {
    ValidateCondition(c);
    // Named returns a pointer into parameters_, so the difference is the index; ValidateCondition
    // has already ruled out null.
    resolved.parameters.push_back(static_cast<std::size_t>(Named(c.parameter) - parameters_.data()));
  }
  Graph& graph = EditableGraph();
  // Both vectors grow together: LateUpdate pairs them by index.
  graph.transitions.push_back(std::move(transition));
  graph.resolved.push_back(std::move(resolved));
}

int Animator::FindState(const std::string& name) const {
  const std::vector<State>& states = graph_->states;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int Animator::RequireState(const std::string& name) const {
  const int index = FindState(name);
  if (index < 0) throw ArgumentError(fmt::format("animator has no state named {}", name));
  return index;
}

const Animator::Parameter* Animator::Named(const std::string& name) const {
  for (const Parameter& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// A wrong name or type at run time is logged, not thrown: setters then do nothing and getters
// return false or 0.
const Animator::Parameter* Animator::FindParameter(const std::string& name, ParameterType type, const char* use) const {
  const Parameter* p = Named(name);
  if (p == nullptr) {
    Log::Warning(fmt::format("Animator: parameter {} does not exist ({})", name, use));
  } else if (p->type != type) {
    Log::Warning(
        fmt::format("Animator: parameter {} is of type {}, not {} ({})", name, TypeName(p->type), TypeName(type), use));
    p = nullptr;
  }
  return p;
}

Animator::Parameter* Animator::FindParameter(const std::string& name, ParameterType type, const char* use) {
  return const_cast<Parameter*>(std::as_const(*this).FindParameter(name, type, use));
}

// Enters the state at once, whatever the transitions say. With a 2 s state, a normalizedTime of
// 0.5 starts it at 1 s.
void Animator::Play(const std::string& stateName, float normalizedTime) {
  const int index = FindState(stateName);
  if (index < 0) {
    Log::Warning(fmt::format("Animator: no state named {}", stateName));
    return;
  }
  Enter(index, normalizedTime);
}

void Animator::SetBool(const std::string& name, bool value) {
  if (Parameter* p = FindParameter(name, ParameterType::Bool, "SetBool")) p->value = value ? 1 : 0;
}
bool Animator::GetBool(const std::string& name) const {
  const Parameter* p = FindParameter(name, ParameterType::Bool, "GetBool");
  return p != nullptr && p->value != 0;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (Parameter* p = FindParameter(name, ParameterType::Int, "SetInteger")) p->value = value;
}
int Animator::GetInteger(const std::string& name) const {
  const Parameter* p = FindParameter(name, ParameterType::Int, "GetInteger");
  return p != nullptr ? p->value : 0;
}
// Stays set until a transition testing it fires or ResetTrigger is called; setting it twice counts
// once.
void Animator::SetTrigger(const std::string& name) {
  if (Parameter* p = FindParameter(name, ParameterType::Trigger, "SetTrigger")) p->value = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  if (Parameter* p = FindParameter(name, ParameterType::Trigger, "ResetTrigger")) p->value = 0;
}

void Animator::SetSpeed(float speed) {
  // Refuses NaN as well. At 0 state time stands still, yet transitions are still tested.
  if (!(speed >= 0)) throw ArgumentError(fmt::format("animator speed must not be negative, got {}", speed));
  speed_ = speed;
}

const std::string& Animator::CurrentStateName() const {
  static const std::string none;
  return current_ >= 0 ? graph_->states[static_cast<std::size_t>(current_)].name : none;
}

// A looping state counts on past 1: 5 s into a 2 s loop gives 2.5, while a state that does not
// loop stops at 1.
float Animator::NormalizedTime() const {
  if (current_ < 0) return 0;
  const State& s = graph_->states[static_cast<std::size_t>(current_)];
  const float t = stateTime_ / s.length;
  return s.loop ? t : std::min(t, 1.0f);
}

bool Animator::Holds(const Condition& c, std::size_t parameter) const {
  const int v = parameters_[parameter].value;
  switch (c.mode) {
    case ConditionMode::If: return v != 0;
    case ConditionMode::IfNot: return v == 0;
    case ConditionMode::Equals: return v == c.threshold;
    case ConditionMode::NotEqual: return v != c.threshold;
    case ConditionMode::Greater: return v > c.threshold;
    case ConditionMode::Less: return v < c.threshold;
  }
  return false;
}

bool Animator::CanFire(const Transition& t, const ResolvedTransition& resolved) const {
  // A transition from any state is skipped while its target is current, or it would restart that
  // state every frame its conditions hold.
  if (resolved.from >= 0 ? resolved.from != current_ : resolved.to == current_) return false;
  // Needs a current state, which LateUpdate ensures. Time is not wrapped for loops: an exit time
  // of 1.5 on a 2 s state is reached at 3 s.
  if (t.exitTime && stateTime_ / graph_->states[static_cast<std::size_t>(current_)].length < *t.exitTime) return false;
  for (std::size_t i = 0; i < t.conditions.size(); ++i) {
    if (!Holds(t.conditions[i], resolved.parameters[i])) return false;
  }
  return true;
}

// Time advances first, so an exit time reached in this frame counts. The first transition that can
// fire, in the order added, wins, and at most one fires per frame.
void Animator::LateUpdate() {
  if (current_ < 0) return;
  stateTime_ += engine().Time().deltaTime * speed_;
  const Graph& graph = *graph_;
  for (std::size_t i = 0; i < graph.transitions.size(); ++i) {
    const ResolvedTransition& resolved = graph.resolved[i];
    if (!CanFire(graph.transitions[i], resolved)) continue;
    // Cleared before Enter, whose listeners may set the same trigger again; clearing it afterwards
    // would lose that.
    for (const std::size_t tested : resolved.parameters) {
      Parameter& p = parameters_[tested];
      if (p.type == ParameterType::Trigger) p.value = 0;  // a trigger is used up by firing
    }
    Enter(resolved.to, 0);
    // Listeners may have changed the graph by now, so nothing of it is read after Enter.
    return;
  }
}

void Animator::PrefetchFrameData() const {
  constexpr std::size_t kCacheLine = 64;  // bytes
  const auto* at = reinterpret_cast<const char*>(parameters_.data());
  const auto* end = reinterpret_cast<const char*>(parameters_.data() + parameters_.size());
  // One hint per cache line; with no parameters the loop does not run.
  for (; at < end; at += kCacheLine) __builtin_prefetch(at);
}

void Animator::Enter(int state, float normalizedTime) {
  // A copy, taken before current_ changes, since listeners could alter the graph that holds the
  // name.
  const std::string previous = CurrentStateName();
  current_ = state;
  stateTime_ = normalizedTime * graph_->states[static_cast<std::size_t>(state)].length;
  const std::string next = CurrentStateName();
  // Raised last, so listeners see the new state and time. Entering the current state again resets
  // its time but raises nothing.
  if (previous != next) onStateChanged.Raise(previous, next);
}

}  // namespace nibblewick::engine
