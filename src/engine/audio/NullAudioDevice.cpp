// NullAudioDevice.cpp: the silent device that still reports a clip as playing for its length.
#include "engine/audio/AudioDevice.h"
#include "engine/flow/GameTime.h"

namespace nibblewick::engine {

VoiceId NullAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float, bool loop) {
  ++playCount_;
  if (!clip) return 0;
  // Finished voices are forgotten here, or a long headless run would hold one per bite ever played.
  std::erase_if(voices_, [this](const auto& entry) { return !IsPlaying(entry.first); });
  voices_[++lastVoice_] = Voice{clock_.unscaledTime + clip->lengthSeconds, loop};
  return lastVoice_;
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && (it->second.loop || clock_.unscaledTime < it->second.endsAt);
}

}  // namespace nibblewick::engine
