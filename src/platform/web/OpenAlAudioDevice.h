// OpenAlAudioDevice.h: plays the game's clips through the browser's Web Audio, by way of the
// toolchain's OpenAL. Each clip becomes one 16-bit buffer, kept while the device lives; each
// voice is one source. Browsers start a page's audio suspended until the player touches it: the
// device resumes it on the first tap, click or key, and keeps trying on later ones while the
// browser refuses. A voice counts as playing for its clip's length on the clock (loops until
// stopped) whether or not the audio is running yet, so the game behaves the same before the
// first tap; one-shot sounds asked for before it stay silent instead of all sounding at once.
// Main thread only.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace nibblewick::platform {

class OpenAlAudioDevice final : public engine::AudioDevice {
  struct PassKey {};

 public:
  // The device when the browser has Web Audio; otherwise a NullAudioDevice on clock, with one
  // logged line, so that the game plays on silently.
  static std::unique_ptr<engine::AudioDevice> Open(const engine::GameTime& clock);
  OpenAlAudioDevice(PassKey, const engine::GameTime& clock, ALCdevice* device, ALCcontext* context);
  ~OpenAlAudioDevice() override;
  OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
  OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

  engine::VoiceId Play(std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop) override;
  void Stop(engine::VoiceId voice) override;
  bool IsPlaying(engine::VoiceId voice) const override;
  void SetVolume(engine::VoiceId voice, float volume) override;

 private:
  struct Buffer {
    std::shared_ptr<const engine::AudioClip> clip;  // keeps the key's address from being reused
    ALuint id = 0;
  };
  struct Voice {
    ALuint source = 0;  // 0: silent (asked for before the audio ran)
    double endsAt = 0;  // unscaled seconds on the clock
    bool loop = false;
  };

  ALuint BufferFor(const std::shared_ptr<const engine::AudioClip>& clip);
  // Frees the sources of voices whose clip has run out.
  void ForgetFinished();
  void Release(Voice& voice);

  const engine::GameTime& clock_;
  ALCdevice* device_;    // owned
  ALCcontext* context_;  // owned
  std::map<const engine::AudioClip*, Buffer> buffers_;
  std::map<engine::VoiceId, Voice> voices_;
  engine::VoiceId lastVoice_ = 0;
};

}  // namespace nibblewick::platform
