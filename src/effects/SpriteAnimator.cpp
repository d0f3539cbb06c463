// SpriteAnimator.cpp: lookup of animations, the playback routine and frame advancing.
#include "effects/SpriteAnimator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MessageReceiver.h"
#include "engine/scene/Transform.h"

namespace nibblewick {

// Names are resolved to an index into animations, and StartPlayback shows the start frame and
// launches the Playback routine, which turns elapsed frame time into AdvanceFrame calls. Those
// calls send trigger messages and raise the finish event, whose handlers may start another
// animation or disable the object. Starting and disabling both change generation_, so a playback
// compares its own number after such a call and ends without touching state that now belongs to
// its successor. Copies leave out the playback state.
SpriteAnimator::SpriteAnimator(const SpriteAnimator& other)
    : Component(other),
      spriteComponant(other.spriteComponant),
      animations(other.animations),
      playAnimationOnStart(other.playAnimationOnStart),
      defaultStartInLoop(other.defaultStartInLoop) {}

void SpriteAnimator::Play(const std::string& name, bool loop, std::int32_t startFrame) {
  const auto index = FindAnimation(name);
  if (!index) {
    engine::Log::Warning("could not find animation: " + name);
    return;
  }
  // index holds a value here, so an empty current_ never matches and an animation that came to
  // rest can be played again. On a match, loop and startFrame are ignored.
  if (current_ == index) return;
  StartPlayback(*index, loop, startFrame);
}

void SpriteAnimator::ForcePlay(const std::string& name, bool loop, std::int32_t startFrame) {
  if (const auto index = FindAnimation(name)) StartPlayback(*index, loop, startFrame);
}

void SpriteAnimator::SlipPlay(const std::string& name, std::int32_t wantFrame,
                              const std::vector<std::string>& otherNames) {
  // When this Play succeeds, name becomes current and the Play below returns at once, keeping the
  // carried frame. If name is too short for it, say frame 5 of 4, StartPlayback logs an error and
  // changes nothing, so the Play below starts at wantFrame.
  if (current_ && std::find(otherNames.begin(), otherNames.end(), animations[*current_].name) != otherNames.end()) {
    Play(name, true, currentFrame_);
  }
  Play(name, true, wantFrame);
}

bool SpriteAnimator::IsPlaying(std::string_view name) const { return current_ && animations[*current_].name == name; }

SpriteAnimator::Animation* SpriteAnimator::GetAnimation(std::string_view name) {
  const auto index = FindAnimation(name);
  // Points into the animations array, so adding or removing entries can invalidate it.
  return index ? &animations[*index] : nullptr;
}

void SpriteAnimator::PlayDefault() {
  if (!playAnimationOnStart.empty()) Play(playAnimationOnStart, defaultStartInLoop, 0);
}

int SpriteAnimator::GetFacing() const { return transform().LocalScale().x < 0 ? -1 : 1; }

void SpriteAnimator::FlipTo(float dir) { transform().SetLocalScale({dir < 0 ? -1.0f : 1.0f, 1, 1}); }

void SpriteAnimator::FlipTo(engine::Vector3 position) { FlipTo(position.x - transform().Position().x); }

void SpriteAnimator::DestoryObject(engine::GameObject& go) { engine().Destroy(go); }

const SpriteAnimator::Animation* SpriteAnimator::currentAnimation() const {
  return current_ ? &animations[*current_] : nullptr;
}

void SpriteAnimator::OnDisable() {
  current_.reset();
  // Ends a playback whose own trigger or finish listener disabled the object: its next generation
  // check fails.
  ++generation_;
}

std::optional<std::size_t> SpriteAnimator::FindAnimation(std::string_view name) const {
  const auto it =
      std::find_if(animations.begin(), animations.end(), [name](const Animation& a) { return a.name == name; });
  if (it == animations.end()) return std::nullopt;
  return static_cast<std::size_t>(it - animations.begin());
}

void SpriteAnimator::StartPlayback(std::size_t animationIndex, bool loop, std::int32_t startFrame) {
  const Animation& animation = animations[animationIndex];
  // The negative test comes first because the cast would turn -1 into a huge index. An empty frame
  // list rejects every start frame, and a playback already running goes on.
  if (startFrame < 0 || static_cast<std::size_t>(startFrame) >= animation.frames.size()) {
    engine::Log::Error(
        fmt::format("animation {} has no frame {} (it has {})", animation.name, startFrame, animation.frames.size()));
    return;
  }
  loop_ = loop;
  playing_ = true;
  current_ = animationIndex;
  currentFrame_ = startFrame;
  Show(animation.frames[static_cast<std::size_t>(startFrame)]);
  // Playback reads loop_ and currentFrame_, so they are set before it starts. When this runs
  // inside a listener of the old playback, the new generation makes that one return once control
  // is back in it.
  StopAllRoutines();
  StartRoutine(Playback(animationIndex, ++generation_));
}

engine::Routine SpriteAnimator::Playback(std::size_t animationIndex, std::uint64_t generation) {
  if (IsAtRest(animations[animationIndex])) {
    current_.reset();
    co_return;
  }
  // Read once, so a change of fps takes effect at the next start. The animation itself is looked
  // up by index after each wait, as a reference could dangle if the array grew meanwhile.
  const std::int32_t fps = animations[animationIndex].fps;
  // A rate of 0 would never advance, a negative one would advance without end within one frame:
  // either way the start frame stays shown.
  if (fps <= 0) co_return;
  const float delay = 1.0f / static_cast<float>(fps);
  float timer = 0;
  for (;;) {
    while (timer < delay) {
      timer += engine().Time().deltaTime;
      co_await engine::NextFrame();
    }
    // Catches up after a long frame: at 24 fps the delay is about 0.042 s, so a 0.1 s frame
    // advances twice and carries over about 0.017 s. Triggers of both frames fire, but only the
    // last one is shown.
    while (timer >= delay) {
      timer -= delay;
      if (!AdvanceFrame(animationIndex, generation)) co_return;
    }
    const Animation& animation = animations[animationIndex];
    Show(animation.frames[static_cast<std::size_t>(currentFrame_)]);
    if (IsAtRest(animation)) {
      current_.reset();
      co_return;
    }
  }
}

bool SpriteAnimator::AdvanceFrame(std::size_t animationIndex, std::uint64_t generation) {
  ++currentFrame_;
  if (!FireTriggers(animationIndex, currentFrame_, generation)) return false;
  const auto count = static_cast<std::int32_t>(animations[animationIndex].frames.size());
  if (currentFrame_ < count) return true;
  // With 4 looping frames, frame 3 advances to 4, the triggers on 4 fire, and the index returns to
  // 0 before the finish listeners run.
  currentFrame_ = loop_ ? 0 : count - 1;
  // Wrapping arrives at frame 0 again: its triggers fire once per cycle, never at the start.
  if (loop_ && !FireTriggers(animationIndex, 0, generation)) return false;
  animations[animationIndex].onAnimationFinish.Raise();
  return generation == generation_;
}

bool SpriteAnimator::FireTriggers(std::size_t animationIndex, std::int32_t frame, std::uint64_t generation) {
  const std::vector<AnimationTrigger>& triggers = animations[animationIndex].triggers;
  for (std::size_t i = 0; i < triggers.size() && generation == generation_; ++i) {
    if (triggers[i].frame == frame) engine::SendMessageUpwards(gameObject(), triggers[i].name);
  }
  return generation == generation_;
}

bool SpriteAnimator::IsAtRest(const Animation& animation) const {
  // Adding 1 to the index instead of subtracting 1 from the size keeps an empty list from wrapping
  // around. Four frames are at rest from index 3 on.
  return !loop_ && static_cast<std::size_t>(currentFrame_) + 1 >= animation.frames.size();
}

SpriteAnimator::ISpriteSetter* SpriteAnimator::Setter() {
  if (!spriteComponant) spriteComponant = gameObject().GetComponent<ISpriteSetter>();
  return spriteComponant.Get();
}

void SpriteAnimator::Show(const engine::Sprite& frame) {
  // Without a setter, playback still keeps its timing, messages and events; just no picture
  // changes.
  if (ISpriteSetter* setter = Setter()) setter->SetSprite(frame);
}

}  // namespace nibblewick
