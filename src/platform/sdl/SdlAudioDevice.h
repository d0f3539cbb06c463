// SdlAudioDevice.h: plays the game's clips through SDL2_mixer. Each clip is converted once to the
// device's format and kept while the device lives; each voice is a mixer channel. Installed by
// the window front end into the engine; used on the main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"

namespace nibblewick::platform {

class SdlAudioDevice : public engine::AudioDevice {
  struct PassKey {};

 public:
  // The SDL device when a sound output opens; otherwise a NullAudioDevice on clock, with one
  // logged line, so that the game plays on silently.
  static std::unique_ptr<engine::AudioDevice> Open(const engine::GameTime& clock);
  explicit SdlAudioDevice(PassKey);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  engine::VoiceId Play(std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop) override;
  void Stop(engine::VoiceId voice) override;
  bool IsPlaying(engine::VoiceId voice) const override;
  void SetVolume(engine::VoiceId voice, float volume) override;

 private:
  struct Converted {
    std::shared_ptr<const engine::AudioClip> clip;  // keeps the key's address from being reused
    std::vector<std::uint8_t> pcm;                  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;                     // owned
  };

  Mix_Chunk* ChunkFor(const std::shared_ptr<const engine::AudioClip>& clip);
  // The channel playing voice; -1 when it ended or another voice took the channel.
  int ChannelOf(engine::VoiceId voice) const;

  std::map<const engine::AudioClip*, Converted> chunks_;
  std::vector<engine::VoiceId> channelVoices_;  // the voice last started on each channel
  engine::VoiceId lastVoice_ = 0;
};

}  // namespace nibblewick::platform
