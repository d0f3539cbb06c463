// Text.h: a line or block of text on the UI, drawn in the game's font.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"

namespace nibblewick::engine {

class Text : public Graphic {
 public:
  enum class Alignment : std::uint8_t { Left = 0, Center = 1, Right = 2 };
  // What a text wider than its box does: break into lines at the box's width, or stay one line
  // drawn smaller until it fits (labels and numbers that grow, like a level or a price).
  enum class Overflow : std::uint8_t { Wrap = 0, Shrink = 1 };
  enum class Weight : std::uint8_t { Regular = 0, Bold = 1 };

  Text() : Graphic(Kind::Text) { SetRaycastTarget(false); }
  Text(const Text&) = default;
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment a) { alignment_ = a; }
  Overflow GetOverflow() const { return overflow_; }
  void SetOverflow(Overflow o) { overflow_ = o; }
  Weight GetWeight() const { return weight_; }
  void SetWeight(Weight w) { weight_ = w; }

 private:
  std::string text_;
  float fontSize_ = 48;  // canvas units
  Alignment alignment_ = Alignment::Center;
  Overflow overflow_ = Overflow::Wrap;
  Weight weight_ = Weight::Regular;
};

}  // namespace nibblewick::engine
