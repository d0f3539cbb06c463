// AudioProbe.cpp: the web build's sound device in a real browser, before and after the first tap
// (AudioTest.mjs taps). It opens the device, plays a looping clip and a one-shot clip while the
// browser keeps the page's audio suspended, and publishes in window.audioProbe what the device
// says each frame, and at the first frame: the Web Audio state and whether each voice plays. Voices are timed on the
// probe's own clock, moved by the frames' real time as the game's unscaled time is.
#include <emscripten/emscripten.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/flow/GameTime.h"
#include "platform/web/OpenAlAudioDevice.h"

// clang-format off
EM_JS(void, nibblewick_probe_audio_publish, (int loopPlaying, int shotPlaying, double seconds), {
  const context = AL.currentCtx && AL.currentCtx.audioCtx;
  const now = {state: context ? context.state : 'none', loopPlaying: loopPlaying !== 0,
               shotPlaying: shotPlaying !== 0, seconds: seconds};
  now.first = window.audioProbe ? window.audioProbe.first : Object.assign({}, now);
  window.audioProbe = now;
});
// clang-format on

namespace {

using nibblewick::engine::AudioClip;

std::shared_ptr<const AudioClip> Tone(const char* name, float seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * AudioClip::kSampleRate));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(static_cast<float>(i) * 0.05f);
  return AudioClip::FromSamples(name, std::move(samples));
}

struct Probe {
  nibblewick::engine::GameTime clock;
  std::unique_ptr<nibblewick::engine::AudioDevice> device;
  nibblewick::engine::VoiceId loop = 0;
  nibblewick::engine::VoiceId shot = 0;
  double startMs = 0;
};

// The voices start in the first frame, so that the first published state is at clock 0.
void Frame(void* arg) {
  auto& probe = *static_cast<Probe*>(arg);
  if (probe.shot == 0) {
    probe.startMs = emscripten_get_now();
    probe.loop = probe.device->Play(Tone("loop", 0.5f), 0.5f, true);
    probe.shot = probe.device->Play(Tone("shot", 0.3f), 1.0f, false);
  }
  probe.clock.unscaledTime = (emscripten_get_now() - probe.startMs) / 1000;
  nibblewick_probe_audio_publish(probe.device->IsPlaying(probe.loop), probe.device->IsPlaying(probe.shot),
                                 probe.clock.unscaledTime);
}

}  // namespace

int main() {
  auto* probe = new Probe;  // lives as long as the page
  probe->device = nibblewick::platform::OpenAlAudioDevice::Open(probe->clock);
  emscripten_set_main_loop_arg(Frame, probe, 0, false);
  return 0;
}
