// AudioSource.cpp: playing, stopping and muting a source through the engine's audio device.
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"

namespace nibblewick::engine {

// At most one voice is tracked, in voice_: Play stores it, Stop clears it, and volume or mute
// changes are passed on to it. One-shots drop their id, so neither Stop nor later volume changes
// reach them. A copy starts with voice_ at 0.
AudioSource::AudioSource(const AudioSource& other)
    : PassiveComponent(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {}

void AudioSource::Awake() {
  if (playOnAwake_) Play();
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  if (voice_ != 0) engine().Audio().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (voice_ != 0) engine().Audio().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
  // Otherwise the old id would be overwritten and a looping voice could no longer be stopped.
  Stop();
  if (clip_) voice_ = engine().Audio().Play(clip_, EffectiveVolume(), loop_);
}

void AudioSource::Stop() {
  if (voice_ == 0) return;
  engine().Audio().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::IsPlaying() const { return voice_ != 0 && engine().Audio().IsPlaying(voice_); }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (clip) engine().Audio().Play(std::move(clip), EffectiveVolume() * Clamp01(volumeScale), false);
}

}  // namespace nibblewick::engine
