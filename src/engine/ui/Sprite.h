// Sprite.h: a picture by name. Pictures are drawn by the renderer from simple shapes and
// colours, so a sprite is its name, its shape and its colour; an empty name is "no picture".
#pragma once

#include <cstdint>
#include <string>

#include "engine/numbers/Math.h"

namespace nibblewick::engine {

struct Sprite {
  enum class Shape : std::uint8_t { Rectangle = 0, RoundedRectangle = 1, Circle = 2 };
  std::string name;
  Shape shape = Shape::Rectangle;
  Color color = Color::White();

  bool IsEmpty() const { return name.empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace nibblewick::engine
