// AnimationHandler.h: turns a sleeping person between lying states at random: from the back
// onto a side (left slightly less often than right), then back onto the back on the same side.
// A plain record held by AnimationData; RandomPlay runs on the main thread when the game asks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/flow/Event.h"
#include "engine/numbers/Random.h"
#include "engine/scene/Ref.h"

namespace nibblewick {

class AnimationHandler {
 public:
  enum class StateType : std::int32_t { Left = 0, Right = 1, Center_L = 2, Center_R = 3 };

  // One lying state: the controller state that turns into it, and its variants, selected by an
  // integer parameter of the controller.
  struct State {
    StateType stateType = StateType::Center_L;
    std::string parameterName;
    std::string startingAnimation;
    std::vector<std::string> animations;

    // Uniform in [0, number of animations - 1].
    int GetRandomID(engine::Random& random) const;
  };

  engine::Ref<engine::Animator> animator;  // the person's controller; draws use its engine's Random
  std::vector<State> states;               // authored; each type RandomPlay can reach is present
  // Raised after each turn, not after the first placement.
  engine::Event<const State&> onAnimationPlay;

  // The state last played; none before the first RandomPlay.
  const std::optional<State>& currentState() const { return currentState_; }
  void SetcurrentState(std::optional<State> state) { currentState_ = std::move(state); }

  // First call: places the person on the first Center_L state, in a random variant, without the
  // event. Later calls: one turn (centre to a side, a side back to its centre) and the event.
  // Logs an error and changes nothing without a controller or when the next type is missing.
  void RandomPlay();

 private:
  const State* FirstOfType(StateType type) const;
  void PlaceOnFirstCentre(engine::Animator& controller);

  std::optional<State> currentState_;
};

std::string_view StateTypeName(AnimationHandler::StateType type);

}  // namespace nibblewick
