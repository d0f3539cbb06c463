// SdlAudioDevice.cpp: opening the mixer and converting clips.
#include "platform/sdl/SdlAudioDevice.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/diagnostics/Log.h"

namespace nibblewick::platform {
namespace {

constexpr int kChannels = 32;     // voices at once; a play beyond them is dropped
constexpr int kChunkSize = 1024;  // samples per mixing period: about 23 ms of latency

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// 16-bit mono at the clip rate; a clip without samples becomes silence of its length.
std::vector<Sint16> ToPcm16(const engine::AudioClip& clip) {
  if (!clip.samples || clip.samples->empty()) {
    return std::vector<Sint16>(
        static_cast<std::size_t>(std::max(1.0f, clip.lengthSeconds * engine::AudioClip::kSampleRate)));
  }
  std::vector<Sint16> pcm;
  pcm.reserve(clip.samples->size());
  for (float s : *clip.samples) pcm.push_back(static_cast<Sint16>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)));
  return pcm;
}

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its own errors straight to stderr (eight lines on a machine without a sound card)
// before SDL reports the failure; the one "playing silently" warning says it all. The library is
// loaded here, as SDL itself would load it, so that the game does not need to link it.
void SilenceAlsaErrors() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (alsa == nullptr) return;
  auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(IgnoreAlsaError);
  // NOTE: never closed: SDL keeps using the library, and the handler must stay in place.
}

}  // namespace

std::unique_ptr<engine::AudioDevice> SdlAudioDevice::Open(const engine::GameTime& clock) {
  SilenceAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(engine::AudioClip::kSampleRate, AUDIO_S16SYS, 2, kChunkSize) != 0) {
    engine::Log::Warning(fmt::format("no sound output ({}): playing silently", Mix_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<engine::NullAudioDevice>(clock);
  }
  return std::make_unique<SdlAudioDevice>(PassKey{});
}

SdlAudioDevice::SdlAudioDevice(PassKey)
    : channelVoices_(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0) {}

SdlAudioDevice::~SdlAudioDevice() {
  Mix_HaltChannel(-1);
  for (auto& [key, converted] : chunks_) Mix_FreeChunk(converted.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  const std::vector<Sint16> mono = ToPcm16(*clip);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, engine::AudioClip::kSampleRate, format, static_cast<Uint8>(channels),
                        rate) < 0) {
    return nullptr;
  }
  Converted converted{clip, {}, nullptr};
  cvt.len = static_cast<int>(mono.size() * sizeof(Sint16));
  converted.pcm.resize(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult));
  std::copy_n(reinterpret_cast<const std::uint8_t*>(mono.data()), cvt.len, converted.pcm.begin());
  cvt.buf = converted.pcm.data();
  if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
  converted.pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
  converted.chunk = Mix_QuickLoad_RAW(converted.pcm.data(), static_cast<Uint32>(converted.pcm.size()));
  if (converted.chunk == nullptr) return nullptr;
  return chunks_.emplace(clip.get(), std::move(converted)).first->second.chunk;
}

engine::VoiceId SdlAudioDevice::Play(std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop) {
  if (!clip) return 0;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (chunk == nullptr) return 0;
  int channel = 0;
  while (channel < static_cast<int>(channelVoices_.size()) && Mix_Playing(channel) != 0) ++channel;
  if (channel == static_cast<int>(channelVoices_.size())) return 0;
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
  channelVoices_[static_cast<std::size_t>(channel)] = ++lastVoice_;
  return lastVoice_;
}

int SdlAudioDevice::ChannelOf(engine::VoiceId voice) const {
  if (voice == 0) return -1;
  auto it = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
  if (it == channelVoices_.end()) return -1;
  const int channel = static_cast<int>(it - channelVoices_.begin());
  return Mix_Playing(channel) != 0 ? channel : -1;
}

void SdlAudioDevice::Stop(engine::VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool SdlAudioDevice::IsPlaying(engine::VoiceId voice) const { return ChannelOf(voice) >= 0; }

void SdlAudioDevice::SetVolume(engine::VoiceId voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

}  // namespace nibblewick::platform
