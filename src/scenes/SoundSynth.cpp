// SoundSynth.cpp: synthesising the game's notes and noise bursts into clips.
#include "scenes/SoundSynth.h"

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace nibblewick::scenes {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr auto kRate = static_cast<float>(engine::AudioClip::kSampleRate);

// Adds a sine note with a short attack and an exponential tail into samples at startSeconds.
void AddNote(std::vector<float>& samples, const Note& n, float volume) {
  const auto start = static_cast<std::size_t>(n.start * kRate);
  const auto count = static_cast<std::size_t>(n.seconds * kRate);
  if (samples.size() < start + count) samples.resize(start + count, 0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float attack = std::fmin(1.0f, t / 0.005f);
    const float tail = std::exp(-4.0f * t / n.seconds) * (1.0f - t / n.seconds);
    samples[start + i] += volume * n.gain * attack * tail * std::sin(kTwoPi * n.hz * t);
  }
}

}  // namespace

std::shared_ptr<const engine::AudioClip> Synthesise(std::string name, const std::vector<Note>& notes, float volume) {
  std::vector<float> samples;
  for (const Note& n : notes) AddNote(samples, n, volume);
  return engine::AudioClip::FromSamples(std::move(name), std::move(samples));
}

std::shared_ptr<const engine::AudioClip> SynthesiseNoise(std::string name, float seconds, float volume,
                                                         std::uint64_t seed) {
  engine::Random random(seed);
  const auto count = static_cast<std::size_t>(seconds * kRate);
  std::vector<float> samples(count);
  float low = 0;  // one-pole low-pass keeps it woody rather than hissing
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    low += 0.25f * (random.Range(-1.0f, 1.0f) - low);
    samples[i] = volume * low * std::exp(-6.0f * t / seconds);
  }
  return engine::AudioClip::FromSamples(std::move(name), std::move(samples));
}

engine::AudioSource& AddSound(engine::GameObject& root, std::string name, std::shared_ptr<const engine::AudioClip> clip,
                              bool loop) {
  engine::GameObject& object = root.CreateChild(std::move(name));
  auto& source = object.AddComponent<engine::AudioSource>();
  source.SetClip(std::move(clip));
  source.SetLoop(loop);
  return source;
}

}  // namespace nibblewick::scenes
