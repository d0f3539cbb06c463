// AudioDevice.h: what plays sounds. The window front end installs a real device; headless
// runs and tests use NullAudioDevice, which plays nothing but reports each voice as playing
// for its clip's length, so game code behaves the same with and without sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace nibblewick::engine {

struct GameTime;

// Identifies one playing sound; 0 is never a voice.
using VoiceId = std::uint64_t;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
};

class NullAudioDevice : public AudioDevice {
 public:
  // Voices are timed on the clock's unscaled time.
  explicit NullAudioDevice(const GameTime& clock) : clock_(clock) {}
  VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override { voices_.erase(voice); }
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId, float) override {}
  // Every Play call so far, for tests that check which sounds were asked for.
  int PlayCount() const { return playCount_; }
  // Voices still held: looping ones and those whose clip has not run out yet.
  std::size_t HeldVoices() const { return voices_.size(); }

 private:
  struct Voice {
    double endsAt;  // unscaled seconds
    bool loop;
  };
  const GameTime& clock_;
  std::map<VoiceId, Voice> voices_;
  VoiceId lastVoice_ = 0;
  int playCount_ = 0;
};

}  // namespace nibblewick::engine
