// The SDL2_mixer device plays, tracks and stops voices on SDL's dummy output, and without any
// sound output the game gets a null device and one log line instead of an abort.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/diagnostics/Log.h"
#include "engine/flow/GameTime.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace nibblewick::platform {
namespace {

// Sets SDL's audio driver for one test and puts the old value back.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() { old_.empty() ? unsetenv("SDL_AUDIODRIVER") : setenv("SDL_AUDIODRIVER", old_.c_str(), 1); }
  AudioDriver(const AudioDriver&) = delete;
  AudioDriver& operator=(const AudioDriver&) = delete;

 private:
  std::string old_;
};

TEST(SdlAudioDevice, PlaysStopsAndTracksVoices) {
  AudioDriver driver("dummy");
  engine::GameTime clock;
  std::unique_ptr<engine::AudioDevice> device = SdlAudioDevice::Open(clock);
  ASSERT_NE(dynamic_cast<SdlAudioDevice*>(device.get()), nullptr);

  const auto tone = engine::AudioClip::FromSamples("tone", std::vector<float>(44100, 0.25f));
  const auto silent = engine::AudioClip::Silent("silent", 2);
  const engine::VoiceId first = device->Play(tone, 0.5f, false);
  const engine::VoiceId looping = device->Play(silent, 1, true);
  const engine::VoiceId again = device->Play(tone, 1, false);  // the same clip on a second channel
  for (engine::VoiceId voice : {first, looping, again}) {
    EXPECT_NE(voice, 0u);
    EXPECT_TRUE(device->IsPlaying(voice));
  }
  EXPECT_NE(first, again);
  device->SetVolume(first, 0.1f);
  device->Stop(first);
  EXPECT_FALSE(device->IsPlaying(first));
  EXPECT_TRUE(device->IsPlaying(again));
  EXPECT_EQ(device->Play(nullptr, 1, false), 0u);
  EXPECT_FALSE(device->IsPlaying(0));
}

TEST(SdlAudioDevice, FallsBackToTheNullDeviceWithOneLogLine) {
  AudioDriver driver("no-such-driver");
  engine::ScopedLogCapture capture;
  engine::GameTime clock;
  std::unique_ptr<engine::AudioDevice> device = SdlAudioDevice::Open(clock);
  EXPECT_NE(dynamic_cast<engine::NullAudioDevice*>(device.get()), nullptr);
  ASSERT_EQ(capture.Sink().Lines().size(), 1u);
  EXPECT_TRUE(capture.Sink().HasContaining(engine::LogLevel::Warning, "no sound output"));
}

}  // namespace
}  // namespace nibblewick::platform
