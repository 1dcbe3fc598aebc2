// Coverage functions for the generator's canvas. Each shape answers, for the pixel whose top-left
// corner is (x, y), how much of it lies inside (0..1). Curves come from signed distances (half a
// pixel of soft edge each way), polygons from 8 x 8 samples per pixel.
#pragma once

#include <array>
#include <vector>

namespace aqua {

struct TPoint {
  double x = 0, y = 0;
};

// A rectangle (right and bottom exclusive, in pixel edges) with a radius per corner: top-left,
// top-right, bottom-right, bottom-left.
struct TRoundRect {
  double left, top, right, bottom;
  std::array<double, 4> radius{};
  double operator()(int x, int y) const;
  // The same shape moved inwards by `d` on every side, radii shrunk to match.
  TRoundRect Inset(double d) const;
};

TRoundRect RoundRect(double left, double top, double right, double bottom, double radius);
// Rounded on the top corners only (window captions).
TRoundRect TopRoundRect(double left, double top, double right, double bottom, double radius);

struct TCircle {
  double cx, cy, r;
  double operator()(int x, int y) const;
};

// An ellipse inside (left, top, right, bottom), by sampling.
struct TEllipse {
  double left, top, right, bottom;
  double operator()(int x, int y) const;
};

// A line from a to b with round ends, `width` thick.
struct TSegment {
  TPoint a, b;
  double width;
  double operator()(int x, int y) const;
};

// A closed polygon (even-odd rule), sampled.
struct TPolygon {
  std::vector<TPoint> points;
  double operator()(int x, int y) const;
};

// What `outer` covers and `inner` does not: an outline.
template <class Outer, class Inner>
struct TRing {
  Outer outer;
  Inner inner;
  double operator()(int x, int y) const {
    const double c = outer(x, y) - inner(x, y);
    return c < 0 ? 0 : c;
  }
};
template <class Outer, class Inner>
TRing<Outer, Inner> Ring(const Outer& outer, const Inner& inner) {
  return TRing<Outer, Inner>{outer, inner};
}

// What both cover (the product of their coverages).
template <class A, class B>
struct TIntersection {
  A a;
  B b;
  double operator()(int x, int y) const { return a(x, y) * b(x, y); }
};
template <class A, class B>
TIntersection<A, B> Intersect(const A& a, const B& b) {
  return TIntersection<A, B>{a, b};
}

// Whole pixels of a plain rectangle (crisp lines on pixel edges).
struct TBox {
  int left, top, right, bottom;
  double operator()(int x, int y) const { return x >= left && x < right && y >= top && y < bottom ? 1.0 : 0.0; }
};

}  // namespace aqua
