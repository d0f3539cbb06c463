// OpenAlAudioDevice.cpp
#include "platform/web/OpenAlAudioDevice.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "engine/diagnostics/Log.h"
#include "engine/flow/GameTime.h"

// The OpenAL context's Web Audio context is resumed inside the handler of a gesture, the only
// place browsers allow it. Touch starts are not gestures to every browser, so ends and clicks
// count too; the listeners go once the audio runs.
// clang-format off
EM_JS(void, nibblewick_audio_unlock_on_gesture, (), {
  const events = ['pointerup', 'touchend', 'click', 'keydown'];
  let warned = false;
  const unlock = () => {
    const context = AL.currentCtx && AL.currentCtx.audioCtx;
    if (!context || context.state === 'running') {
      // The last argument must match the true given to addEventListener, since a capturing
      // listener is only removed by a capturing request. A missing context also ends up here, so
      // the listeners go at the first gesture after the device is destroyed.
      events.forEach((name) => document.removeEventListener(name, unlock, true));
      return;
    }
    context.resume().then(() => {
      if (context.state === 'running') events.forEach((name) => document.removeEventListener(name, unlock, true));
    }, (reason) => {
      if (!warned) console.warn('[warning] the browser keeps the sound off for now (' + reason + '); the next tap tries again');
      warned = true;
    });
  };
  if (typeof document !== 'undefined') events.forEach((name) => document.addEventListener(name, unlock, true));
});

EM_JS(int, nibblewick_audio_running, (), {
  const context = AL.currentCtx && AL.currentCtx.audioCtx;
  return context && context.state === 'running' ? 1 : 0;
});
// clang-format on

namespace nibblewick::platform {
namespace {

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  // Clamping comes before scaling because a sample of 1.5 would become 49151, which does not fit
  // 16 bits. With it, 1.0 gives 32767, -1.0 gives -32767 and 0.5 gives 16384.
  std::transform(samples.begin(), samples.end(), pcm.begin(),
                 [](float s) { return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); });
  return pcm;
}

}  // namespace

std::unique_ptr<engine::AudioDevice> OpenAlAudioDevice::Open(const engine::GameTime& clock) {
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device != nullptr ? alcCreateContext(device, nullptr) : nullptr;
  // Any of the three steps may fail, so the cleanup below frees only what was made, the context
  // before the device it belongs to.
  if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
    engine::Log::Warning("this browser has no Web Audio: the game plays without sound");
    if (context != nullptr) alcDestroyContext(context);
    if (device != nullptr) alcCloseDevice(device);
    return std::make_unique<engine::NullAudioDevice>(clock);
  }
  // Installed only once the context is current, because the handler looks it up through
  // AL.currentCtx and would remove itself if it found none.
  nibblewick_audio_unlock_on_gesture();
  return std::make_unique<OpenAlAudioDevice>(PassKey{}, clock, device, context);
}

OpenAlAudioDevice::OpenAlAudioDevice(PassKey, const engine::GameTime& clock, ALCdevice* device, ALCcontext* context)
    : clock_(clock), device_(device), context_(context) {}

OpenAlAudioDevice::~OpenAlAudioDevice() {
  // The order matters: OpenAL refuses to delete a buffer still attached to a source, so the
  // sources go first, and both need the context current. Only then is the context detached and
  // destroyed, and the device closed last.
  for (auto& [id, voice] : voices_) Release(voice);
  for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

ALuint OpenAlAudioDevice::BufferFor(const std::shared_ptr<const engine::AudioClip>& clip) {
  // Buffers are shared by clip address, so playing one clip many times converts and uploads its
  // samples once.
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end()) return it->second.id;
  Buffer buffer{clip, 0};
  alGenBuffers(1, &buffer.id);
  const std::vector<std::int16_t> pcm = clip->samples ? ToPcm16(*clip->samples) : std::vector<std::int16_t>();
  // OpenAL takes the size in bytes: 1000 samples are 2000 bytes.
  alBufferData(buffer.id, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
               engine::AudioClip::kSampleRate);
  return buffers_.emplace(clip.get(), std::move(buffer)).first->second.id;
}

engine::VoiceId OpenAlAudioDevice::Play(std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop) {
  // Finished voices are swept only here, so a voice that has run out keeps its source until the
  // next Play, or until Stop or the destructor releases it.
  ForgetFinished();
  // A clip of 1.5 seconds started at 10.0 ends at 11.5. The end is fixed now and does not depend
  // on whether a source is made below.
  Voice voice{0, clock_.unscaledTime + clip->lengthSeconds, loop};
  const bool hasSamples = clip->samples && !clip->samples->empty();
  // A loop gets its source even while the audio is suspended, so it is heard once the context
  // resumes; a one-shot gets one only if the audio runs at this moment.
  if (hasSamples && (loop || nibblewick_audio_running() != 0)) {
    alGenSources(1, &voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(voice.source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    alSourcePlay(voice.source);
  }
  // The voice is recorded even without a source, so IsPlaying and Stop work on silent ones. Ids
  // start at 1 and count up, so 0 is not handed out.
  voices_.emplace(++lastVoice_, voice);
  return lastVoice_;
}

void OpenAlAudioDevice::Stop(engine::VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Voice has no destructor that frees its source, so erasing the entry without this call would
  // leak it.
  Release(it->second);
  voices_.erase(it);
}

bool OpenAlAudioDevice::IsPlaying(engine::VoiceId voice) const {
  auto it = voices_.find(voice);
  // This must stay the same test as in ForgetFinished, or a voice could be released while still
  // reported as playing. At exactly endsAt the voice has finished.
  return it != voices_.end() && (it->second.loop || clock_.unscaledTime < it->second.endsAt);
}

void OpenAlAudioDevice::SetVolume(engine::VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  // A silent voice has no source to adjust, and the new volume is not remembered for it.
  if (it != voices_.end() && it->second.source != 0)
    alSourcef(it->second.source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void OpenAlAudioDevice::ForgetFinished() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->second.loop || clock_.unscaledTime < it->second.endsAt) {
      ++it;
      continue;
    }
    Release(it->second);
    it = voices_.erase(it);
  }
}

void OpenAlAudioDevice::Release(Voice& voice) {
  if (voice.source == 0) return;
  alSourceStop(voice.source);
  alDeleteSources(1, &voice.source);
  // Zero marks the voice as released, so a second Release returns at once instead of deleting the
  // source again.
  voice.source = 0;
}

}  // namespace nibblewick::platform
