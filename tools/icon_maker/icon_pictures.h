#pragma once

#include "tools/icon_maker/ico_file.h"

// The pictures of the two icons: a writing brush and a stroke of ink.

#include <string>
#include <variant>
#include <vector>

// The main icon's picture as shapes, so that the raster icon and the scalable one are
// drawn from the same description. Coordinates are in pixels of the 64 x 64 icon, y down.
struct IconPoint {
  double x, y;
};
struct IconRoundedRect {
  double x0, y0, x1, y1, radius;
};
// A segment whose half-width runs from r0 at a to r1 at b (a capsule when equal).
struct IconTaperedSegment {
  IconPoint a, b;
  double r0, r1;
};
// A brush stroke along a quadratic curve, thin at both ends and widest at `widestAt`.
struct IconInkStroke {
  IconPoint p0, p1, p2;
  double thin, wide, widestAt;
};
struct IconDisc {
  IconPoint centre;
  double radius;
};
// The stroke as the union of discs along its curve.
std::vector<IconDisc> InkStrokeDiscs(const IconInkStroke& stroke);

struct IconShapeLayer {
  std::variant<IconRoundedRect, IconTaperedSegment, IconInkStroke> shape;
  Rgba colour;  // opaque
};
// The main icon's layers, bottom first.
std::vector<IconShapeLayer> MainIconLayers();

// The main icon as an SVG document whose view box is the 64 x 64 icon.
std::string MainIconSvg();

// Icon 128, the main icon: 64 x 64, 32 bits per pixel, antialiased with alpha.
RgbaImage DrawMainIcon();

// Icon 129, the document icon: a sheet with an ink stroke and a red seal, in 16 colours,
// at `size` 32 or 16 pixels.
IndexedImage DrawDocumentIcon(int size);
