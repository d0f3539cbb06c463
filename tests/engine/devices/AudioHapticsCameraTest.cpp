// The null audio device's timing, sources, haptics recording and camera projection.
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/devices/Haptics.h"
#include "engine/render/Camera.h"

namespace nibblewick::engine::testing {
namespace {

// Runs sound, haptics and the camera without real hardware and checks them by their arithmetic.
// The null audio device lets a clip count as playing for its length in engine time, so frames
// decide when a voice ends; haptics are recorded in a list, and the camera is checked by
// projecting a point and casting a ray back to it.
TEST_F(EngineTest, NullDeviceReportsAClipAsPlayingForItsLength) {
  auto& source = Make("music").AddComponent<AudioSource>();
  source.SetClip(AudioClip::Silent("bite", 0.5f));
  source.Play();
  // The clip's 0.5 s are 30 frames, so it still plays after 29 and has ended after one more.
  Frames(29);
  EXPECT_TRUE(source.IsPlaying());
  Frames(1);
  EXPECT_FALSE(source.IsPlaying());
  source.SetLoop(true);
  source.Play();
  // These 2 s are four times the clip's length, so only looping can keep it playing.
  Frames(120);
  EXPECT_TRUE(source.IsPlaying());
  source.gameObject().SetActive(false);  // disabling stops it
  EXPECT_FALSE(source.IsPlaying());
}

// One voice per bite for a whole level must not pile up in a headless run.
TEST_F(EngineTest, NullDeviceForgetsVoicesThatFinished) {
  auto& device = dynamic_cast<NullAudioDevice&>(engine.Audio());
  auto& music = Make("music").AddComponent<AudioSource>();
  music.SetClip(AudioClip::Silent("tune", 0.5f));
  music.SetLoop(true);
  music.Play();
  auto& bites = Make("bites").AddComponent<AudioSource>();
  const auto bite = AudioClip::Silent("bite", 0.1f);
  for (int i = 0; i < 100; ++i) {
    bites.PlayOneShot(bite, 1);
    // Ten frames are about 0.17 s, longer than the 0.1 s bite, so each bite has ended before the
    // next begins. That leaves the looping music and at most one bite to be held.
    Frames(10);
  }
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_LE(device.HeldVoices(), 2U);
}

TEST_F(EngineTest, PlayOnAwakeAndRecordedHaptics) {
  GameObject& o = Make("o");
  // The object is off while the source is set up, so the clip and the flag are in place when it is
  // switched on.
  o.SetActive(false);
  auto& source = o.AddComponent<AudioSource>();
  source.SetClip(AudioClip::FromSamples("tone", std::vector<float>(AudioClip::kSampleRate, 0.0f)));
  source.SetPlayOnAwake(true);
  EXPECT_FALSE(source.IsPlaying());
  o.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FLOAT_EQ(source.Clip()->lengthSeconds, 1.0f);

  auto recording = std::make_unique<RecordingHaptics>();
  // The reference is taken before the pointer is moved away; the engine then owns the recorder and
  // keeps it alive for the check below.
  RecordingHaptics& haptics = *recording;
  engine.SetHaptics(std::move(recording));
  engine.GetHaptics().Play(HapticPattern::MediumImpact);
  EXPECT_EQ(haptics.played, (std::vector<HapticPattern>{HapticPattern::MediumImpact}));
}

TEST_F(EngineTest, CameraProjectsWorldPointsAndCastsRaysBack) {
  GameObject& o = Make("camera");
  o.SetTag("MainCamera");
  auto& cam = o.AddComponent<Camera>();
  o.transform().SetPosition({0, 1, -10});
  EXPECT_EQ(Camera::Main(engine), &cam);
  const Vector3 centre = cam.WorldToViewportPoint({0, 1, 0});
  EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
  // The camera stands at z = -10 and looks along +z, so z here is the distance in front of it.
  EXPECT_NEAR(centre.z, 10.0f, 1e-5f);
  const Vector3 world{1.5f, 2.0f, 3.0f};
  const Vector2 pixel = cam.WorldToScreenPoint(world);
  const Ray ray = cam.ScreenPointToRay(pixel);
  // A pixel carries no depth, so the known distance to the point picks the place along the ray.
  const Vector3 back = ray.At(Vector3::Distance(ray.origin, world));
  EXPECT_NEAR(back.x, world.x, 1e-3f);
  EXPECT_NEAR(back.y, world.y, 1e-3f);
  EXPECT_NEAR(back.z, world.z, 1e-3f);
  const float wide = cam.WorldToViewportPoint(world).x - 0.5f;
  cam.SetFieldOfView(30);  // a narrower view moves the same point away from the centre
  EXPECT_GT(cam.WorldToViewportPoint(world).x - 0.5f, wide);
}

}  // namespace
}  // namespace nibblewick::engine::testing
