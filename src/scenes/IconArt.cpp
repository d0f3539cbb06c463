// IconArt.cpp: the parts of each icon. Positions and sizes are fractions of the icon's box,
// measured from its lower-left corner.
#include "scenes/IconArt.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick::scenes {
namespace {

using engine::Color;
using engine::Sprite;
using engine::Vector2;

// Each icon is a fixed list of Part calls, and each call adds one child image that covers a
// fraction of the box. The order of the calls is the stacking order: a later part covers an
// earlier one, so rims and backgrounds come first and eyes, hands and shine last. DrawEyes and
// DrawClock are small groups of parts shared by several icons. Nothing is kept between calls, so
// drawing twice into one box adds a second set of children.
constexpr Color kIconLight{1.0f, 1.0f, 1.0f};
constexpr Color kIconInk{0.10f, 0.13f, 0.20f};
constexpr Color kCoinGold{1.0f, 0.78f, 0.20f};
constexpr Color kCoinRim{0.85f, 0.55f, 0.10f};
constexpr Color kHair{0.30f, 0.18f, 0.10f};
constexpr Color kWing{0.60f, 0.78f, 0.96f, 0.95f};
constexpr Color kStripe{0.62f, 0.64f, 0.68f};
constexpr Color kFlyEye{0.80f, 0.14f, 0.12f};
constexpr Color kShine{1.0f, 1.0f, 1.0f, 0.35f};

// One part: a shape centred at `centre` with `size`, both as fractions of the box.
void Part(engine::GameObject& box, Vector2 centre, Vector2 size, Sprite::Shape shape, Color color) {
  // The anchors alone carry the geometry. The coin's middle bar, centre (0.5, 0.5) and size (0.16,
  // 0.46), gets anchors from (0.42, 0.27) to (0.58, 0.73).
  engine::GameObject& part = box.CreateChild("IconPart");
  auto& rt = static_cast<engine::RectTransform&>(part.transform());
  rt.SetAnchors({centre.x - size.x / 2, centre.y - size.y / 2}, {centre.x + size.x / 2, centre.y + size.y / 2});
  // With no extra size and no offset the part fills exactly the area between its anchors, which is
  // why it follows each resize of the box.
  rt.SetSizeDelta({0, 0});
  rt.SetAnchoredPosition({0, 0});
  auto& image = part.AddComponent<engine::Image>();
  image.SetSprite({"icon_part", shape, color});
  // The parts lie over the box, so they must not catch touches meant for the object below them.
  image.SetRaycastTarget(false);
}

// Two round eyes at height y, gap apart (centre to centre), each size wide.
void DrawEyes(engine::GameObject& box, float y, float gap, float size, Color color) {
  // A gap of 0.2 puts the eyes at x 0.4 and 0.6. The size is a fraction of both width and height,
  // so the eyes are round only in a square box.
  for (float x : {0.5f - gap / 2, 0.5f + gap / 2}) Part(box, {x, y}, {size, size}, Sprite::Shape::Circle, color);
}

// A little clock at the lower right: the extra track is a timer.
void DrawClock(engine::GameObject& box) {
  // The light disc is 0.36 wide and the ink one 0.28, which leaves a rim of 0.04 that sets the
  // clock off from the face.
  Part(box, {0.86f, 0.16f}, {0.36f, 0.36f}, Sprite::Shape::Circle, kIconLight);
  Part(box, {0.86f, 0.16f}, {0.28f, 0.28f}, Sprite::Shape::Circle, kIconInk);
  // The upright hand starts just below the clock's centre and the level one just left of it, so
  // they join there and the clock reads three.
  Part(box, {0.86f, 0.21f}, {0.04f, 0.12f}, Sprite::Shape::RoundedRectangle, kIconLight);
  Part(box, {0.9f, 0.16f}, {0.1f, 0.04f}, Sprite::Shape::RoundedRectangle, kIconLight);
}

}  // namespace

void DrawCoinIcon(engine::GameObject& box) {
  // The rim is a full-size disc; the gold disc over it, 0.78 wide, leaves 0.11 of it showing on
  // each side.
  Part(box, {0.5f, 0.5f}, {1, 1}, Sprite::Shape::Circle, kCoinRim);
  Part(box, {0.5f, 0.5f}, {0.78f, 0.78f}, Sprite::Shape::Circle, kCoinGold);
  Part(box, {0.5f, 0.5f}, {0.16f, 0.46f}, Sprite::Shape::RoundedRectangle, kCoinRim);
  Part(box, {0.33f, 0.68f}, {0.16f, 0.16f}, Sprite::Shape::Circle, {1, 0.95f, 0.75f});
}

void DrawSpeedIcon(engine::GameObject& box) {
  // The ball's left edge is at 0.49 and the middle line ends at 0.51, so the two touch; moving
  // either by more than 0.02 opens a gap.
  Part(box, {0.72f, 0.5f}, {0.46f, 0.46f}, Sprite::Shape::Circle, kIconLight);
  Part(box, {0.32f, 0.68f}, {0.42f, 0.1f}, Sprite::Shape::RoundedRectangle, kIconLight);
  Part(box, {0.26f, 0.5f}, {0.5f, 0.1f}, Sprite::Shape::RoundedRectangle, kIconLight);
  Part(box, {0.32f, 0.32f}, {0.42f, 0.1f}, Sprite::Shape::RoundedRectangle, kIconLight);
}

void DrawHungerIcon(engine::GameObject& box) {
  // The button's lower edge, at 0.83, dips just under the dial's top at 0.84, which joins them
  // into one outline.
  Part(box, {0.5f, 0.9f}, {0.24f, 0.14f}, Sprite::Shape::RoundedRectangle, kIconLight);
  Part(box, {0.5f, 0.44f}, {0.8f, 0.8f}, Sprite::Shape::Circle, kIconLight);
  Part(box, {0.5f, 0.44f}, {0.64f, 0.64f}, Sprite::Shape::Circle, kIconInk);
  Part(box, {0.5f, 0.56f}, {0.08f, 0.26f}, Sprite::Shape::RoundedRectangle, kIconLight);
  Part(box, {0.6f, 0.44f}, {0.22f, 0.08f}, Sprite::Shape::RoundedRectangle, kIconLight);
}

void DrawSettingsIcon(engine::GameObject& box) {
  // Both arrays are read by the same index, and y grows upwards: the first entries are the bottom
  // slider, with its knob at 0.42. Bars run from 0.22 to 0.78, so a knob centre between 0.30 and
  // 0.70 stays within its bar.
  constexpr float kRows[] = {0.32f, 0.5f, 0.68f};
  constexpr float kKnobs[] = {0.42f, 0.62f, 0.36f};  // where each slider is set
  for (int i = 0; i < 3; ++i) {
    Part(box, {0.5f, kRows[i]}, {0.56f, 0.06f}, Sprite::Shape::RoundedRectangle, kIconInk);
    Part(box, {kKnobs[i], kRows[i]}, {0.16f, 0.16f}, Sprite::Shape::Circle, kIconInk);
  }
}

void DrawSoundIcon(engine::GameObject& box) {
  // The block ends at 0.32 and the taller piece starts at 0.27, so they merge into one speaker.
  // The two bars to the right grow from 0.36 to 0.62 as the sound spreads.
  Part(box, {0.22f, 0.5f}, {0.2f, 0.34f}, Sprite::Shape::Rectangle, kIconInk);
  Part(box, {0.4f, 0.5f}, {0.26f, 0.7f}, Sprite::Shape::RoundedRectangle, kIconInk);
  Part(box, {0.7f, 0.5f}, {0.08f, 0.36f}, Sprite::Shape::RoundedRectangle, kIconInk);
  Part(box, {0.86f, 0.5f}, {0.08f, 0.62f}, Sprite::Shape::RoundedRectangle, kIconInk);
}

void DrawMusicIcon(engine::GameObject& box) {
  for (float x : {0.28f, 0.72f}) {
    Part(box, {x, 0.22f}, {0.3f, 0.24f}, Sprite::Shape::Circle, kIconInk);
    Part(box, {x + 0.12f, 0.52f}, {0.07f, 0.62f}, Sprite::Shape::Rectangle, kIconInk);
  }
  // The beam spans 0.365 to 0.875, exactly from the left stem's outer edge to the right stem's.
  // Changing the stems' offset of 0.12 or their width means changing the beam too.
  Part(box, {0.62f, 0.82f}, {0.51f, 0.12f}, Sprite::Shape::Rectangle, kIconInk);
}

void DrawVibrationIcon(engine::GameObject& box) {
  Part(box, {0.5f, 0.5f}, {0.4f, 0.8f}, Sprite::Shape::RoundedRectangle, kIconInk);
  Part(box, {0.5f, 0.52f}, {0.28f, 0.56f}, Sprite::Shape::Rectangle, kIconLight);
  for (float x : {0.12f, 0.88f}) Part(box, {x, 0.5f}, {0.07f, 0.42f}, Sprite::Shape::RoundedRectangle, kIconInk);
}

void DrawTermiteIcon(engine::GameObject& box) {
  // At 1.1 wide the stripes stick out 0.05 past the box on both sides. Parts may leave the box, so
  // the icon needs some free room around it.
  for (float y : {0.3f, 0.5f, 0.7f}) Part(box, {0.5f, y}, {1.1f, 0.06f}, Sprite::Shape::RoundedRectangle, kIconInk);
  Part(box, {0.5f, 0.92f}, {0.46f, 0.3f}, Sprite::Shape::Circle, kIconInk);
  DrawEyes(box, 0.94f, 0.2f, 0.1f, kIconLight);
}

void DrawBugIcon(engine::GameObject& box) {
  // The legs are centred on the box's edges: half of each, 0.13, shows outside and the other half
  // lies over the body.
  for (float y : {0.28f, 0.5f, 0.72f}) {
    for (float x : {0.0f, 1.0f}) Part(box, {x, y}, {0.26f, 0.06f}, Sprite::Shape::RoundedRectangle, kIconInk);
  }
  for (float x : {0.36f, 0.64f}) Part(box, {x, 1.04f}, {0.05f, 0.18f}, Sprite::Shape::RoundedRectangle, kIconInk);
  Part(box, {0.5f, 0.9f}, {0.46f, 0.3f}, Sprite::Shape::Circle, kIconInk);
  DrawEyes(box, 0.92f, 0.2f, 0.09f, kIconLight);
  // The split ends at 0.73, just under the head's lower edge at 0.75, so it marks the shell only.
  Part(box, {0.5f, 0.42f}, {0.05f, 0.62f}, Sprite::Shape::RoundedRectangle, kIconInk);
  for (float x : {0.3f, 0.7f}) Part(box, {x, 0.6f}, {0.14f, 0.14f}, Sprite::Shape::Circle, kShine);
}

void DrawFlyIcon(engine::GameObject& box) {
  for (float x : {0.1f, 0.9f}) Part(box, {x, 0.62f}, {0.46f, 0.32f}, Sprite::Shape::Circle, kWing);
  for (float y : {0.28f, 0.44f}) Part(box, {0.5f, y}, {0.5f, 0.06f}, Sprite::Shape::RoundedRectangle, kStripe);
  // Centres at 0.34 and 0.66 with a width of 0.3 leave only 0.02 between the eyes; a smaller gap
  // would make them overlap.
  DrawEyes(box, 0.82f, 0.32f, 0.3f, kFlyEye);
}

void DrawMosquitoIcon(engine::GameObject& box) {
  // One bar wider than the box serves as a pair of legs: 1.4 wide, it reaches from -0.2 to 1.2.
  Part(box, {0.5f, 0.22f}, {1.4f, 0.04f}, Sprite::Shape::RoundedRectangle, kIconInk);
  Part(box, {0.5f, 0.4f}, {1.25f, 0.04f}, Sprite::Shape::RoundedRectangle, kIconInk);
  // The sting starts inside the body at 0.10 and hangs down to -0.34, well below the box.
  Part(box, {0.5f, -0.12f}, {0.05f, 0.44f}, Sprite::Shape::RoundedRectangle, kIconInk);
  for (float x : {0.08f, 0.92f}) Part(box, {x, 0.72f}, {0.5f, 0.2f}, Sprite::Shape::Circle, kWing);
  for (float y : {0.34f, 0.5f}) Part(box, {0.5f, y}, {0.42f, 0.05f}, Sprite::Shape::RoundedRectangle, kStripe);
  DrawEyes(box, 0.8f, 0.2f, 0.12f, kIconLight);
}

void DrawSleeperIcon(engine::GameObject& box) {
  Part(box, {0.5f, 0.86f}, {0.76f, 0.3f}, Sprite::Shape::RoundedRectangle, kHair);
  // Flat bars stand for closed eyes, which is why DrawEyes is not used here.
  for (float x : {0.35f, 0.65f}) Part(box, {x, 0.52f}, {0.18f, 0.06f}, Sprite::Shape::RoundedRectangle, kIconInk);
  Part(box, {0.5f, 0.28f}, {0.3f, 0.08f}, Sprite::Shape::RoundedRectangle, kIconInk);
  DrawClock(box);
}

void DrawCookIcon(engine::GameObject& box) {
  Part(box, {0.5f, 0.94f}, {0.8f, 0.3f}, Sprite::Shape::Circle, kIconLight);
  // The band reaches up to 0.87 and the puff down to 0.79, so the two white shapes fuse into one
  // hat.
  Part(box, {0.5f, 0.8f}, {0.6f, 0.14f}, Sprite::Shape::Rectangle, kIconLight);
  DrawEyes(box, 0.52f, 0.3f, 0.12f, kIconInk);
  Part(box, {0.5f, 0.3f}, {0.36f, 0.08f}, Sprite::Shape::RoundedRectangle, kIconInk);
  DrawClock(box);
}

}  // namespace nibblewick::scenes
