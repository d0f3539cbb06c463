// AnimationHandler.cpp
#include "effects/AnimationHandler.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick {
namespace {

using StateType = AnimationHandler::StateType;

// Centre goes to a side (Left above 50 of 0..99: 49 %), a side back to its own centre.
std::optional<StateType> NextType(StateType current, engine::Random& random) {
  switch (current) {
    case StateType::Center_L:
    // The upper bound is exclusive: 51 to 99 are 49 draws for Left, 0 to 50 are 51 draws for
    // Right.
    case StateType::Center_R: return random.Range(0, 100) > 50 ? StateType::Left : StateType::Right;
    case StateType::Left: return StateType::Center_L;
    case StateType::Right: return StateType::Center_R;
  }
  // Reached only by a value outside the four enumerators; RandomPlay then keeps the current state.
  return std::nullopt;
}

}  // namespace

std::string_view StateTypeName(StateType type) {
  switch (type) {
    case StateType::Left: return "Left";
    case StateType::Right: return "Right";
    case StateType::Center_L: return "Center_L";
    case StateType::Center_R: return "Center_R";
  }
  return "Left";
}

int AnimationHandler::State::GetRandomID(engine::Random& random) const {
  // The exclusive upper bound makes the result a valid index into animations, provided the list is
  // not empty.
  return random.Range(0, static_cast<int>(animations.size()));
}

// The first match wins, so a second state of the same type is not chosen. The pointer refers into
// states and is good only while that vector is unchanged.
const AnimationHandler::State* AnimationHandler::FirstOfType(StateType type) const {
  for (const State& s : states) {
    if (s.stateType == type) return &s;
  }
  engine::Log::Error(fmt::format("the person has no lying state {}", StateTypeName(type)));
  return nullptr;
}

void AnimationHandler::PlaceOnFirstCentre(engine::Animator& controller) {
  const State* centre = FirstOfType(StateType::Center_L);
  if (centre == nullptr) return;
  engine::Random& random = controller.engine().GetRandom();
  // Stored as a copy, so later changes to states do not affect the remembered state.
  currentState_ = *centre;
  const int id = centre->GetRandomID(random);
  // Without variants there is nothing to index, so only the parameter is set.
  if (!centre->animations.empty()) {
    controller.Play(centre->animations[static_cast<std::size_t>(centre->GetRandomID(random))]);
  }
  controller.SetInteger(centre->parameterName, id);
}

void AnimationHandler::RandomPlay() {
  engine::Animator* controller = animator.Get();
  if (controller == nullptr) {
    engine::Log::Error("the person's animation controller is missing");
    return;
  }
  if (!currentState_) {
    PlaceOnFirstCentre(*controller);
    return;
  }
  engine::Random& random = controller->engine().GetRandom();
  const std::optional<StateType> next = NextType(currentState_->stateType, random);
  const State* state = next ? FirstOfType(*next) : nullptr;
  // Leaves currentState_ as it was, so the next call tries again from the same state.
  if (state == nullptr) return;
  // Updated before the event is raised, so a listener that reads currentState() already sees the
  // new state.
  currentState_ = *state;
  controller->Play(state->startingAnimation);
  controller->SetInteger(state->parameterName, state->GetRandomID(random));
  onAnimationPlay.Raise(*currentState_);
}

}  // namespace nibblewick
