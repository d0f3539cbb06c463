// SvgWriter.h: writes a small SVG 1.1 picture element by element. Coordinates and sizes are
// pixels of the picture, y pointing down; colours are CSS colour texts ("#0072b2", "none").
// Texts are escaped, so any text may be drawn.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace nibblewick::app::economy {

struct SvgPoint {
  double x = 0;
  double y = 0;
};

class SvgWriter {
 public:
  enum class Anchor { Start, Middle, End };

  SvgWriter(double width, double height);

  void Rect(double x, double y, double width, double height, std::string_view fill, std::string_view stroke = "none");
  void Line(SvgPoint from, SvgPoint to, std::string_view stroke, double strokeWidth = 1);
  void Polyline(std::span<const SvgPoint> points, std::string_view stroke, double strokeWidth);
  void Circle(SvgPoint centre, double radius, std::string_view fill, std::string_view stroke = "none");
  // size: font size in pixels; degrees: turn about (x, y), clockwise.
  void Text(SvgPoint at, std::string_view text, double size, Anchor anchor = Anchor::Start,
            std::string_view fill = "#222222", double degrees = 0);
  // Groups the elements drawn until EndGroup under a title (a tooltip in viewers).
  void BeginGroup(std::string_view title);
  void EndGroup();

  // The whole document; the writer is done after this.
  std::string Finish();

  // text with &, <, >, " and ' as entities.
  static std::string Escape(std::string_view text);

 private:
  std::string svg_;
};

}  // namespace nibblewick::app::economy
