// Image.h: a picture on the UI, optionally filled only in part (progress bars).
#pragma once

#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace nibblewick::engine {

class Image : public Graphic {
 public:
  enum class Type : std::uint8_t { Simple = 0, Filled = 1 };  // Filled: left to right by fill amount

  Image() : Graphic(Kind::Image) {}
  Image(const Image&) = default;
  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  Type GetType() const { return type_; }
  void SetType(Type type) { type_ = type; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

 private:
  Sprite sprite_;
  Type type_ = Type::Simple;
  float fillAmount_ = 1;  // 0 to 1
};

}  // namespace nibblewick::engine
