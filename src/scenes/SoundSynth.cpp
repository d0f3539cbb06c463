// SoundSynth.cpp: synthesising the game's notes and noise bursts into clips.
#include "scenes/SoundSynth.h"

#include <cmath>
#include <vector>

#include "engine/numbers/Random.h"
#include "engine/scene/GameObject.h"

namespace nibblewick::scenes {
namespace {

// Computes the game's sounds as float samples and wraps them in clips. Tones come from lists of
// notes that AddNote mixes into one growing buffer for Synthesise; knocks and bites come from
// seeded noise in SynthesiseNoise. AddSound and AddNoises then put finished clips on audio
// sources, one child object for each.
constexpr float kTwoPi = 6.28318530718f;
constexpr auto kRate = static_cast<float>(engine::AudioClip::kSampleRate);

// Adds a sine note with a short attack and an exponential tail into samples at startSeconds.
void AddNote(std::vector<float>& samples, const Note& n, float volume) {
  const auto start = static_cast<std::size_t>(n.start * kRate);
  const auto count = static_cast<std::size_t>(n.seconds * kRate);
  // The buffer only grows, so notes may come in any order and overlap; gaps between them stay
  // silent. Start times must not be negative, since they are cast to an unsigned index.
  if (samples.size() < start + count) samples.resize(start + count, 0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The first 5 ms ramp up from zero, which avoids a click at the start.
    const float attack = std::fmin(1.0f, t / 0.005f);
    // The straight-line factor brings the exponential down to zero by the note's end: halfway
    // through, the level is about 0.14 * 0.5 = 0.07. A note of zero length never gets here, so
    // nothing is divided by zero.
    const float tail = std::exp(-4.0f * t / n.seconds) * (1.0f - t / n.seconds);
    // Adding lets notes sound together, but nothing limits the sum: the gains of overlapping notes
    // times the volume must stay within full scale.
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
  // The generator is local and seeded, so the same arguments give the same sound on each run.
  engine::Random random(seed);
  const auto count = static_cast<std::size_t>(seconds * kRate);
  std::vector<float> samples(count);
  float low = 0;  // one-pole low-pass keeps it woody rather than hissing
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Each sample moves a quarter of the way towards a new random value, so from 0 a draw of 1
    // gives 0.25. The result stays between -1 and 1, and the output within the volume.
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

std::vector<engine::Ref<engine::AudioSource>> AddNoises(engine::GameObject& root, const std::string& name,
                                                        const std::string& clipName, float seconds, float volume,
                                                        std::initializer_list<std::uint64_t> seeds) {
  std::vector<engine::Ref<engine::AudioSource>> sources;
  // The sources share one object name and one clip name, so they are told apart by their place in
  // the list, which follows the seeds.
  for (std::uint64_t seed : seeds) {
    sources.emplace_back(&AddSound(root, name, SynthesiseNoise(clipName, seconds, volume, seed)));
  }
  return sources;
}

// Eight seconds of a pentatonic tune over a soft bass, silent at both ends so it loops cleanly.
std::shared_ptr<const engine::AudioClip> MusicLoop() {
  constexpr float kMelody[16] = {523.3f, 659.3f, 784.0f,  659.3f, 587.3f, 784.0f, 880.0f, 784.0f,
                                 659.3f, 784.0f, 1046.5f, 880.0f, 784.0f, 659.3f, 587.3f, 523.3f};
  constexpr float kBass[4] = {130.8f, 196.0f, 164.8f, 196.0f};
  std::vector<Note> notes;
  notes.reserve(std::size(kMelody) + std::size(kBass));
  // Melody notes start every 0.5 s and last 0.48 s, so they never overlap; the last, from 7.5 to
  // 7.98 s, sets the clip's length.
  for (int i = 0; i < 16; ++i) notes.push_back({0.5f * static_cast<float>(i), 0.48f, kMelody[i], 0.18f});
  // Each bass note lies under four melody notes. At most one of each sounds at a time, so the peak
  // stays below 0.18 + 0.12 = 0.30.
  for (int i = 0; i < 4; ++i) notes.push_back({2.0f * static_cast<float>(i), 1.95f, kBass[i], 0.12f});
  return Synthesise("music_loop", notes, 1.0f);
}

}  // namespace nibblewick::scenes
