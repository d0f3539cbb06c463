// SpriteAnimator.h: flip-book animation: named sequences of pictures shown at a fixed rate on a
// picture holder of the same object, with looping, frame-bound messages and a finish event.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/Event.h"
#include "engine/flow/Routine.h"
#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "engine/ui/Sprite.h"

namespace nibblewick::engine {
class GameObject;
}

namespace nibblewick {

// A scene component. Plays one animation at a time through a playback routine owned by this
// component and resumed in the routine phase of each frame; disabling the object stops it and
// re-enabling replays playAnimationOnStart from frame 0.
class SpriteAnimator : public engine::Component {
 public:
  // Where the frames are shown: a component of the animator's object that holds one picture.
  class ISpriteSetter : public engine::Component {
   public:
    virtual engine::Sprite sprite() const = 0;
    virtual void SetSprite(const engine::Sprite& sprite) = 0;

   protected:
    ISpriteSetter() = default;
    ISpriteSetter(const ISpriteSetter&) = default;
  };

  // Sends the message `name` up the object's hierarchy each time playback advances to frame
  // `frame`: frame 0 at each wrap (never at the start), the frame count each time it runs past
  // the end.
  struct AnimationTrigger {
    std::int32_t frame = 0;
    std::string name;
  };

  struct Animation {
    std::string name = "Default";  // key used by Play
    std::int32_t fps = 24;         // frames per second; 0 or less holds the start frame
    std::vector<engine::Sprite> frames;
    // Raised each time playback runs past the last frame: once per cycle of a looping animation.
    // NOTE: listeners stay with this record: a copy (also the one made when the animations array
    // grows) starts without any, so add them once the array is complete.
    engine::Event<> onAnimationFinish;
    std::vector<AnimationTrigger> triggers;
  };

  SpriteAnimator() = default;
  // A copy (Instantiate) takes the authored fields; it starts without playback state.
  SpriteAnimator(const SpriteAnimator& other);

  // Plays the first animation called name unless it is the current one, which keeps running as it
  // is. Warns "could not find animation: <name>" when there is none.
  void Play(const std::string& name, bool loop = true, std::int32_t startFrame = 0);
  // Restarts the animation called name at startFrame, showing that frame at once; nothing when
  // there is no such animation. A start frame outside its frames is logged as an error and
  // changes nothing.
  void ForcePlay(const std::string& name, bool loop = true, std::int32_t startFrame = 0);
  // Switches to name: when one of otherNames is playing, name continues at the same frame index;
  // otherwise (and when name is already current) as Play(name, true, wantFrame).
  void SlipPlay(const std::string& name, std::int32_t wantFrame, const std::vector<std::string>& otherNames);
  bool IsPlaying(std::string_view name) const;
  // The first animation called name, or null.
  Animation* GetAnimation(std::string_view name);
  // Plays playAnimationOnStart with defaultStartInLoop from frame 0, unless it is empty.
  void PlayDefault();
  // -1 when the object's local x scale is negative, else 1.
  int GetFacing() const;
  // Faces left (local scale (-1, 1, 1)) when dir is negative, right ((1, 1, 1)) otherwise.
  void FlipTo(float dir);
  // Faces towards the world position's x.
  void FlipTo(engine::Vector3 position);
  // Destroys go at the end of the frame; a target for scene-bound events.
  void DestoryObject(engine::GameObject& go);

  // True once an animation has been started; false after destruction.
  bool playing() const { return playing_; }
  // The animation being played; null before the first play, after a non-looping animation came
  // to rest and after the component was disabled.
  const Animation* currentAnimation() const;
  // Index of the frame shown.
  std::int32_t currentFrame() const { return currentFrame_; }
  // Whether the current animation loops.
  bool loop() const { return loop_; }

  // Authored fields.
  // Where frames are shown; when not set, the first ISpriteSetter of this object.
  engine::Ref<ISpriteSetter> spriteComponant;
  std::vector<Animation> animations;
  std::string playAnimationOnStart;  // played whenever the object is enabled; empty for none
  bool defaultStartInLoop = true;    // loop flag of that automatic start

 protected:
  // Called once at creation: finds the sprite setter when none is set.
  void Awake() override { Setter(); }
  // Called each time the component becomes active and enabled.
  void OnEnable() override { PlayDefault(); }
  // Called each time it stops being active and enabled; the engine stops the playback routine,
  // and forgetting the current animation lets the next Play of the same name restart it.
  void OnDisable() override;
  void OnDestroy() override { playing_ = false; }
  void VisitRefs(engine::RefVisitor& visit) override { visit(spriteComponant); }

 private:
  std::optional<std::size_t> FindAnimation(std::string_view name) const;
  void StartPlayback(std::size_t animationIndex, bool loop, std::int32_t startFrame);
  engine::Routine Playback(std::size_t animationIndex, std::uint64_t generation);
  // Moves to the next frame: fires its triggers, wraps or rests at the end and then raises the
  // finish event. Returns false when a listener started another playback or stopped this one.
  bool AdvanceFrame(std::size_t animationIndex, std::uint64_t generation);
  // Sends the messages of the triggers on `frame`; false when a handler replaced this playback.
  bool FireTriggers(std::size_t animationIndex, std::int32_t frame, std::uint64_t generation);
  bool IsAtRest(const Animation& animation) const;
  // Resolves spriteComponant when it is not set (or its component is gone).
  ISpriteSetter* Setter();
  void Show(const engine::Sprite& frame);

  bool playing_ = false;
  std::optional<std::size_t> current_;  // index into animations
  std::int32_t currentFrame_ = 0;
  bool loop_ = false;
  // Counts the playbacks begun and ended, so a running playback notices when a listener of its
  // own trigger or finish event replaced it.
  std::uint64_t generation_ = 0;
};

}  // namespace nibblewick
