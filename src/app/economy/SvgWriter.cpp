// SvgWriter.cpp
#include "app/economy/SvgWriter.h"

#include <fmt/format.h>

namespace nibblewick::app::economy {
namespace {

// Tenths of a pixel are finer than any screen shows.
std::string Number(double value) { return fmt::format("{:.1f}", value); }

// The switch has no default, so a compiler can warn when a new enumerator lacks its case; the
// return below it serves only values outside the enum.
std::string_view AnchorName(SvgWriter::Anchor anchor) {
  switch (anchor) {
    case SvgWriter::Anchor::Start: return "start";
    case SvgWriter::Anchor::Middle: return "middle";
    case SvgWriter::Anchor::End: return "end";
  }
  return "start";
}

}  // namespace

// Opens the root element that Finish closes. Elements are appended in the order of the calls, and
// SVG paints later ones over earlier ones. The view box repeats the picture's size, so one unit is
// one pixel: 640 by 480 gives a view box of "0 0 640.0 480.0".
SvgWriter::SvgWriter(double width, double height) {
  svg_ = fmt::format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"{0}\" height=\"{1}\" "
      "viewBox=\"0 0 {0} {1}\" font-family=\"DejaVu Sans, Verdana, sans-serif\">\n",
      Number(width), Number(height));
}

// Colours are escaped like texts, since a quote in one would end its attribute early.
void SvgWriter::Rect(double x, double y, double width, double height, std::string_view fill, std::string_view stroke) {
  svg_ += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\" stroke=\"{}\"/>\n", Number(x),
                      Number(y), Number(width), Number(height), Escape(fill), Escape(stroke));
}

void SvgWriter::Line(SvgPoint from, SvgPoint to, std::string_view stroke, double strokeWidth) {
  svg_ += fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"{}\" stroke-width=\"{}\"/>\n",
                      Number(from.x), Number(from.y), Number(to.x), Number(to.y), Escape(stroke), Number(strokeWidth));
}

// Points are written as pairs parted by spaces, (1, 2) and (3.5, 4) as "1.0,2.0 3.5,4.0". The fill
// has to be none, because SVG otherwise fills the area the line encloses with black.
void SvgWriter::Polyline(std::span<const SvgPoint> points, std::string_view stroke, double strokeWidth) {
  std::string list;
  for (const SvgPoint& p : points) list += (list.empty() ? "" : " ") + Number(p.x) + "," + Number(p.y);
  svg_ += fmt::format(
      "<polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"/>\n", list,
      Escape(stroke), Number(strokeWidth));
}

void SvgWriter::Circle(SvgPoint centre, double radius, std::string_view fill, std::string_view stroke) {
  svg_ += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" stroke=\"{}\"/>\n", Number(centre.x),
                      Number(centre.y), Number(radius), Escape(fill), Escape(stroke));
}

void SvgWriter::Text(SvgPoint at, std::string_view text, double size, Anchor anchor, std::string_view fill,
                     double degrees) {
  // The turn names the text's own position as its centre; with an angle alone SVG would rotate
  // about the picture's origin and carry the text away. At -90 degrees the text reads upwards.
  const std::string turn =
      degrees == 0 ? "" : fmt::format(" transform=\"rotate({} {} {})\"", Number(degrees), Number(at.x), Number(at.y));
  svg_ += fmt::format("<text x=\"{}\" y=\"{}\" font-size=\"{}\" text-anchor=\"{}\" fill=\"{}\"{}>{}</text>\n",
                      Number(at.x), Number(at.y), Number(size), AnchorName(anchor), Escape(fill), turn, Escape(text));
}

// The title is written first because viewers look for it as the group's first child. Each call
// needs its EndGroup before Finish, or the document is not well-formed.
void SvgWriter::BeginGroup(std::string_view title) { svg_ += fmt::format("<g>\n<title>{}</title>\n", Escape(title)); }

void SvgWriter::EndGroup() { svg_ += "</g>\n"; }

std::string SvgWriter::Finish() {
  svg_ += "</svg>\n";
  // Moves the text out and leaves svg_ unspecified, so this is called once, after the last
  // element.
  return std::move(svg_);
}

// The input is read once and the result kept apart, so the ampersands of added entities are not
// escaped again. Multi-byte UTF-8 characters pass unchanged, as none of their bytes equals one of
// these five characters.
std::string SvgWriter::Escape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace nibblewick::app::economy
