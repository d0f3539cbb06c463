// SoundSynth.h: the game's sounds are synthesised at start-up: sine notes with a soft attack and
// decay, and short noise bursts; nothing is loaded from disk.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"

namespace nibblewick::engine {
class GameObject;
}

namespace nibblewick::scenes {

struct Note {
  float start = 0;    // seconds from the clip's start
  float seconds = 0;  // length
  float hz = 0;       // pitch
  float gain = 1;     // loudness relative to the clip's volume
};

std::shared_ptr<const engine::AudioClip> Synthesise(std::string name, const std::vector<Note>& notes, float volume);
// Filtered noise that fades out (crunches, rustles); seed makes each one its own.
std::shared_ptr<const engine::AudioClip> SynthesiseNoise(std::string name, float seconds, float volume,
                                                         std::uint64_t seed);
// The background music: a loop that starts and ends in silence.
std::shared_ptr<const engine::AudioClip> MusicLoop();
// A child of root named name with an audio source playing clip.
engine::AudioSource& AddSound(engine::GameObject& root, std::string name, std::shared_ptr<const engine::AudioClip> clip,
                              bool loop = false);
// One child of root named name per seed, each playing its own burst of SynthesiseNoise.
std::vector<engine::Ref<engine::AudioSource>> AddNoises(engine::GameObject& root, const std::string& name,
                                                        const std::string& clipName, float seconds, float volume,
                                                        std::initializer_list<std::uint64_t> seeds);

}  // namespace nibblewick::scenes
