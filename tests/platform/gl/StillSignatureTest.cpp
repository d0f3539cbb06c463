// StillSignatureTest.cpp: the still layer's signature tells every change of what it signs apart,
// whichever part changed and by however little, and is equal again once the content is back.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "platform/gl/StillSignature.h"

namespace nibblewick::platform {
namespace {

// The parts the world pass signs: the camera's matrix, the band and screen, the shapes' records.
struct Content {
  std::array<float, 16> viewProjection{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  std::array<int, 4> band{1080, 1920, 300, 1500};
  std::array<float, 29> shape{};

  StillSignature Signed() const {
    StillSignature s;
    s.Add(std::span<const float>(viewProjection));
    s.Add(band);
    s.Add(std::span<const float>(shape));
    return s;
  }
};

TEST(StillSignatureTest, EveryChangedPartChangesItAndTheSameContentSignsTheSame) {
  const Content original;
  const struct {
    const char* change;
    std::function<void(Content&)> apply;
  } changes[] = {
      {"a still shape moved by a hair", [](Content& c) { c.shape[12] = 1e-6f; }},
      {"its colour", [](Content& c) { c.shape[28] = 0.5f; }},
      {"the camera", [](Content& c) { c.viewProjection[14] = 0.01f; }},
      {"the band", [](Content& c) { c.band[2] = 301; }},
      {"the screen's size", [](Content& c) { c.band[0] = 1079; }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.change);
    Content changed = original;
    change.apply(changed);
    EXPECT_FALSE(changed.Signed() == original.Signed());
  }
  StillSignature reused = Content{}.Signed();
  reused.Clear();
  reused.Add(std::span<const float>(original.viewProjection));
  reused.Add(original.band);
  reused.Add(std::span<const float>(original.shape));
  EXPECT_TRUE(reused == original.Signed());
}

}  // namespace
}  // namespace nibblewick::platform
