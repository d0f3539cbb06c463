// nibblewick-icon: draws the game's application icon (a gold coin with a termite on it) and
// writes it as a PNG, so the install ships art of our own making.
// Usage: nibblewick-icon FILE.png [SIZE]; SIZE in pixels, 256 by default.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/frontend/FrameImage.h"
#include "platform/gl/Screenshot.h"

namespace {

// Each pixel's colour comes from testing points against simple shapes and averaging the results.
// main takes a grid of sample points inside the pixel, maps each to icon coordinates and passes it
// to At, which returns the colour of the frontmost shape there, asking OnTermite about the insect.
// The shape functions depend only on their arguments and constants, so pixels can be computed in
// any order. The drawing is defined in units of the icon's half-width, so SIZE changes the
// resolution but not the design.
struct Colour {
  float r, g, b, a;
};

constexpr Colour kClear{0, 0, 0, 0};
constexpr Colour kRim{0.72f, 0.49f, 0.10f, 1};
constexpr Colour kGold{0.98f, 0.78f, 0.24f, 1};
constexpr Colour kShine{1.00f, 0.90f, 0.55f, 1};
constexpr Colour kTermite{0.36f, 0.22f, 0.12f, 1};
constexpr int kSamples = 4;  // per pixel side, for smooth edges

// Coordinates from -1 to 1 across the icon, y up.
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  const float dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1;
}

// Distance from (x, y) to the segment (ax, ay)-(bx, by).
float ToSegment(float x, float y, float ax, float ay, float bx, float by) {
  const float vx = bx - ax, vy = by - ay;
  // t is the nearest point's position along the segment; clamping it to 0..1 measures from an end
  // point when the projection falls outside, which gives strokes round ends. The segment must have
  // non-zero length, or this divides by zero.
  const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
  return std::hypot(x - ax - t * vx, y - ay - t * vy);
}

bool OnTermite(float x, float y) {
  // Head, thorax and abdomen along the coin's diagonal, six legs and two feelers.
  if (InEllipse(x, y, 0, 0.42f, 0.14f, 0.13f) || InEllipse(x, y, 0, 0.16f, 0.12f, 0.15f) ||
      InEllipse(x, y, 0, -0.26f, 0.2f, 0.3f))
    return true;
  // Half the stroke's thickness, since it is compared with the distance to the centre line:
  // strokes are 0.07 wide, about 9 pixels at size 256.
  constexpr float kLeg = 0.035f;
  // The strokes are listed for one side only; multiplying x by side mirrors them across the
  // vertical axis.
  for (float side : {-1.0f, 1.0f}) {
    const std::array<std::array<float, 4>, 6> strokes = {{{0.08f, 0.2f, 0.42f, 0.36f},
                                                          {0.1f, 0.14f, 0.46f, 0.08f},
                                                          {0.08f, 0.06f, 0.4f, -0.22f},
                                                          {0.06f, 0.5f, 0.2f, 0.7f},
                                                          {0.2f, 0.7f, 0.3f, 0.68f},
                                                          {0.42f, 0.36f, 0.5f, 0.46f}}};
    for (const auto& s : strokes) {
      if (ToSegment(x, y, side * s[0], s[1], side * s[2], s[3]) < kLeg) return true;
    }
  }
  return false;
}

// The tests run front to back and the first match wins. The termite must come before the shine,
// because a front leg crosses it, near (-0.42, 0.36).
Colour At(float x, float y) {
  const float r = std::hypot(x, y);
  if (r > 0.96f) return kClear;
  if (OnTermite(x, y)) return kTermite;
  if (r > 0.84f) return kRim;
  if (InEllipse(x, y, -0.38f, 0.42f, 0.16f, 0.1f)) return kShine;
  return kGold;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fputs("usage: nibblewick-icon FILE.png [SIZE]\n", stderr);
    return 2;
  }
  const int size = argc == 3 ? std::atoi(argv[2]) : 256;
  // A non-numeric SIZE becomes 0 in atoi and is rejected here. The upper limit also keeps size *
  // size * 4 below, computed as int, at 4194304 or less.
  if (size < 16 || size > 1024) {
    std::fputs("nibblewick-icon: SIZE must be from 16 to 1024 pixels\n", stderr);
    return 2;
  }
  nibblewick::engine::FrameImage icon{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4))};
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      Colour sum{0, 0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const float x =
              ((static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / static_cast<float>(size)) * 2 -
              1;
          // Rows count downwards while y points up, hence the subtraction: row 0 gets y close to
          // 1.
          const float y =
              1 -
              ((static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / static_cast<float>(size)) * 2;
          const Colour c = At(x, y);
          // Colours are weighted by alpha so that clear samples, stored as black, don't darken the
          // coin's edge.
          sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
        }
      }
      std::uint8_t* out =
          &icon.rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(size) + static_cast<std::size_t>(px)) *
                     4];
      const float alpha = sum.a / (kSamples * kSamples);
      const auto channel = [&](float v) {
        // Dividing by the summed alpha undoes the weighting, and the test avoids 0/0 on fully
        // clear pixels. With 8 rim and 8 clear samples, red is 255 * 5.76 / 8, rounded to 184, and
        // alpha is 128.
        return static_cast<std::uint8_t>(std::lround(sum.a > 0 ? 255 * v / sum.a : 0));
      };
      out[0] = channel(sum.r);
      out[1] = channel(sum.g);
      out[2] = channel(sum.b);
      out[3] = static_cast<std::uint8_t>(std::lround(255 * alpha));
    }
  }
  if (!nibblewick::platform::WritePng(icon, argv[1])) {
    std::fprintf(stderr, "nibblewick-icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
