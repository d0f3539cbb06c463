// AudioSource.h: a sound player on a game object: one clip, volume, loop and mute, played
// through the engine's audio device. Stops its voice when disabled or destroyed.
#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace nibblewick::engine {

class AudioSource : public PassiveComponent {
 public:
  AudioSource() = default;
  // A copy takes the settings, not the playing voice.
  AudioSource(const AudioSource& other);

  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

  // Plays the clip from its start, replacing this source's playing voice.
  void Play();
  void Stop();
  bool IsPlaying() const;
  // Plays a clip on top of whatever plays, without tracking it.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

 protected:
  void Awake() override;
  void OnDisable() override { Stop(); }

 private:
  float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  VoiceId voice_ = 0;  // the voice started by Play(); 0 when none
};

}  // namespace nibblewick::engine
