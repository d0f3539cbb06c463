// AudioClip.cpp: clips made from samples, and silent clips of a given length.
#include "engine/audio/AudioClip.h"

namespace nibblewick::engine {

// Clips are filled in while still mutable and handed out as pointers to const, with the length
// worked out from the samples or taken as given.
std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  // Must run before the move below empties the vector; 22050 samples give 0.5 seconds.
  clip->lengthSeconds = static_cast<float>(samples.size()) / kSampleRate;
  clip->samples = std::make_shared<const std::vector<float>>(std::move(samples));
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, float lengthSeconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->lengthSeconds = lengthSeconds;
  clip->samples = std::make_shared<const std::vector<float>>();
  return clip;
}

}  // namespace nibblewick::engine
