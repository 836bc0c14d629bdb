// The main icon as SVG, drawn from the same layers as the 64 x 64 raster icon, for the
// desktop's scalable icon and the large sizes rendered from it.

#include <cmath>
#include <cstdio>
#include <string>

#include "tools/icon_maker/icon_pictures.h"

namespace {

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string Fill(const Rgba& c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

std::string Circle(IconPoint c, double r) {
  return "<circle cx=\"" + Number(c.x) + "\" cy=\"" + Number(c.y) + "\" r=\"" + Number(r) + "\"/>";
}

std::string Shape(const IconRoundedRect& r) {
  return "<rect x=\"" + Number(r.x0) + "\" y=\"" + Number(r.y0) + "\" width=\"" + Number(r.x1 - r.x0) +
         "\" height=\"" + Number(r.y1 - r.y0) + "\" rx=\"" + Number(r.radius) + "\"/>";
}

// Every point whose distance from the segment, measured at its projection, is within the
// half-width there: a quadrilateral with straight sides between the two end discs.
std::string Shape(const IconTaperedSegment& s) {
  std::string out = Circle(s.a, s.r0);
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, length = std::hypot(dx, dy);
  if (length == 0) return out;
  const double nx = -dy / length, ny = dx / length;
  out += "<polygon points=\"";
  const IconPoint corners[] = {{s.a.x + nx * s.r0, s.a.y + ny * s.r0}, {s.b.x + nx * s.r1, s.b.y + ny * s.r1},
                               {s.b.x - nx * s.r1, s.b.y - ny * s.r1}, {s.a.x - nx * s.r0, s.a.y - ny * s.r0}};
  for (const IconPoint& p : corners) out += Number(p.x) + "," + Number(p.y) + " ";
  out.pop_back();
  out += "\"/>";
  return out + Circle(s.b, s.r1);
}

std::string Shape(const IconInkStroke& stroke) {
  std::string out;
  for (const IconDisc& disc : InkStrokeDiscs(stroke)) out += Circle(disc.centre, disc.radius);
  return out;
}

}  // namespace

std::string MainIconSvg() {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!-- Vell's application icon, written by vell_make_icons. -->\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n";
  for (const IconShapeLayer& layer : MainIconLayers()) {
    svg += "  <g fill=\"" + Fill(layer.colour) + "\">";
    svg += std::visit([](const auto& shape) { return Shape(shape); }, layer.shape);
    svg += "</g>\n";
  }
  return svg + "</svg>\n";
}
