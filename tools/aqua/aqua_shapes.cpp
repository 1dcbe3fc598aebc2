/*
 * Computes how much of a given pixel a shape covers, from 0 to 1. Round rectangles, circles and
 * segments measure a signed distance from the pixel centre to the edge and turn it into a
 * one-pixel linear ramp. Ellipses and polygons instead count hits among 8 x 8 sample points spread
 * over the pixel.
 */
#include "tools/aqua/aqua_shapes.h"

#include <algorithm>
#include <cmath>

namespace aqua {

namespace {

// 64 samples per pixel, so sampled coverage comes in steps of 1/64.
constexpr int kSamples = 8;

// Distance is negative inside. A centre on the edge gives 0.5, half a pixel inside gives 1, and
// 0.2 outside gives 0.3.
double EdgeCoverage(double signed_distance) { return std::clamp(0.5 - signed_distance, 0.0, 1.0); }

double Length(double x, double y) { return std::sqrt(x * x + y * y); }

// Counts the sample points of the pixel that `inside` accepts.
template <class Inside>
double Sampled(int x, int y, const Inside& inside) {
  int hits = 0;
  for (int sy = 0; sy < kSamples; ++sy) {
    for (int sx = 0; sx < kSamples; ++sx) {
      if (inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples)) ++hits;
    }
  }
  return hits / double(kSamples * kSamples);
}

}  // namespace

// Picks the radius by the quadrant holding the pixel centre: 0 top-left, 1 top-right, 2
// bottom-right, 3 bottom-left. It then measures against the box shrunk by that radius. For pixel
// (0,0) of a 0..8 square with radius 2: qx = qy = 3.5 - 2 = 1.5, distance 2.12 - 2 = 0.12,
// coverage 0.38.
double TRoundRect::operator()(int x, int y) const {
  const double px = x + 0.5, py = y + 0.5;
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  const bool right_half = px >= cx, bottom_half = py >= cy;
  const double r = radius[bottom_half ? (right_half ? 2 : 3) : (right_half ? 1 : 0)];
  const double qx = std::abs(px - cx) - ((right - left) / 2 - r);
  const double qy = std::abs(py - cy) - ((bottom - top) / 2 - r);
  const double outside = Length(std::max(qx, 0.0), std::max(qy, 0.0));
  const double inside = std::min(std::max(qx, qy), 0.0);
  return EdgeCoverage(outside + inside - r);
}

TRoundRect TRoundRect::Inset(double d) const {
  TRoundRect out{left + d, top + d, right - d, bottom - d, radius};
  // Radii stop at zero, so insetting past a corner's radius leaves that corner square.
  for (double& r : out.radius) r = std::max(0.0, r - d);
  return out;
}

TRoundRect RoundRect(double left, double top, double right, double bottom, double radius) {
  return TRoundRect{left, top, right, bottom, {radius, radius, radius, radius}};
}

TRoundRect TopRoundRect(double left, double top, double right, double bottom, double radius) {
  return TRoundRect{left, top, right, bottom, {radius, radius, 0, 0}};
}

double TCircle::operator()(int x, int y) const { return EdgeCoverage(Length(x + 0.5 - cx, y + 0.5 - cy) - r); }

double TEllipse::operator()(int x, int y) const {
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  const double rx = (right - left) / 2, ry = (bottom - top) / 2;
  // A box with no width or height covers nothing, which also keeps the divisions below from
  // dividing by zero.
  if (rx <= 0 || ry <= 0) return 0;
  return Sampled(x, y, [&](double px, double py) {
    const double dx = (px - cx) / rx, dy = (py - cy) / ry;
    return dx * dx + dy * dy <= 1;
  });
}

double TSegment::operator()(int x, int y) const {
  const double px = x + 0.5, py = y + 0.5;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // t is the projection of the pixel centre onto a to b, clamped to the segment; a zero-length
  // segment uses t = 0 and draws a round dot `width` across.
  double t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return EdgeCoverage(Length(px - (a.x + t * dx), py - (a.y + t * dy)) - width / 2);
}

double TPolygon::operator()(int x, int y) const {
  return Sampled(x, y, [&](double px, double py) {
    bool inside = false;
    // Even-odd crossing test, with j trailing i and starting at the last point so the closing edge
    // is counted. Division happens only when the edge's ends lie on opposite sides of py, so q.y -
    // p.y is never zero there. An empty point list never enters the loop and covers nothing.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const TPoint& p = points[i];
      const TPoint& q = points[j];
      if ((p.y > py) != (q.y > py) && px < (q.x - p.x) * (py - p.y) / (q.y - p.y) + p.x) inside = !inside;
    }
    return inside;
  });
}

}  // namespace aqua
