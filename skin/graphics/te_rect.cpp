/*
 * Implements the rectangle helpers declared alongside: containment, equality, growing, in-place
 * centring, insetting by margins that shrink to fit, an even-odd point-in-polygon test, and a text
 * round trip. RectToString writes "(l,t,r,b)". StringToRect reads that form back through the token
 * splitter and a strict integer parser. The centring functions change their argument and also
 * return a copy of it.
 */
#include "skin/graphics/te_rect.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "skin/graphics/te_token.h"

namespace te {

namespace {

// In the default rounding mode std::nearbyint sends halves to the even neighbour, so 2.5 gives 2
// and 3.5 gives 4.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// A whole decimal integer with an optional sign, as the value syntax writes it.
std::optional<int> ParseInteger(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // The limit is one above INT32_MAX so that "-2147483648" gets through the loop; the positive
    // case is rejected only after the sign is applied, so "2147483648" fails.
    if (value > 2147483648LL) return std::nullopt;
  }
  if (text[0] == '-') value = -value;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

bool RectInRect(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool CompareRect(const RECT& a, const RECT& b) { return a == b; }

RECT RectOffset(const RECT& r, int delta) {
  return RECT{r.left - delta, r.top - delta, r.right + delta, r.bottom + delta};
}

RECT RectCenter(RECT& r, const RECT& bounds) {
  const int w = RectWidth(r);
  const int h = RectHeight(r);
  // Integer division truncates, so an odd leftover goes right: width 3 in bounds of width 10
  // starts 3 in and leaves 4 on the right. A rectangle wider than bounds overhangs both sides.
  r.left = bounds.left + (RectWidth(bounds) - w) / 2;
  r.top = bounds.top + (RectHeight(bounds) - h) / 2;
  r.right = r.left + w;
  r.bottom = r.top + h;
  return r;
}

RECT RectHCenter(RECT& r, const RECT& bounds) {
  const int w = RectWidth(r);
  const int h = RectHeight(r);
  r.left = bounds.left + (RectWidth(bounds) - w) / 2;
  r.top = bounds.top;
  r.right = r.left + w;
  r.bottom = r.top + h;
  return r;
}

RECT RectVCenter(RECT& r, const RECT& bounds) {
  const int w = RectWidth(r);
  const int h = RectHeight(r);
  r.left = bounds.left;
  r.top = bounds.top + (RectHeight(bounds) - h) / 2;
  r.right = r.left + w;
  r.bottom = r.top + h;
  return r;
}

RECT MarginRect(const RECT& r, const RECT& m) {
  const int width = RectWidth(r);
  const int height = RectHeight(r);
  auto scale = [](int size, int a, int b) { return a + b == 0 ? 1.0 : static_cast<double>(size) / (a + b); };
  // A margin pair that does not fit is scaled in proportion: width 10 with margins 6 and 14 gives
  // q 0.5, so 3 and 7. When the width is short, the vertical margins apply unscaled even if the
  // height is short too.
  if (width < m.left + m.right) {
    const double q = scale(width, m.left, m.right);
    return RECT{r.left + RoundEven(m.left * q), r.top + m.top, r.right - RoundEven(m.right * q), r.bottom - m.bottom};
  }
  if (height < m.top + m.bottom) {
    const double q = scale(height, m.top, m.bottom);
    return RECT{r.left + m.left, r.top + RoundEven(m.top * q), r.right - m.right, r.bottom - RoundEven(m.bottom * q)};
  }
  return RECT{r.left + m.left, r.top + m.top, r.right - m.right, r.bottom - m.bottom};
}

bool PointInPolygon(const POINT& p, const POINT* points, int last_index) {
  // Even-odd rule: count the edges that a ray to the right of the point crosses.
  bool inside = false;
  // last_index is the index of the final point, so fewer than three points always count as
  // outside.
  if (points == nullptr || last_index < 2) return false;
  for (int i = 0, j = last_index; i <= last_index; j = i++) {
    const POINT& a = points[i];
    const POINT& b = points[j];
    // The half-open test counts a vertex shared by two edges once and skips horizontal edges,
    // which also keeps b.y - a.y non-zero in the division.
    if ((a.y > p.y) != (b.y > p.y)) {
      const double x = static_cast<double>(b.x - a.x) * (p.y - a.y) / static_cast<double>(b.y - a.y) + a.x;
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

std::string RectToString(const RECT& r) {
  char text[64];
  std::snprintf(text, sizeof(text), "(%d,%d,%d,%d)", static_cast<int>(r.left), static_cast<int>(r.top),
                static_cast<int>(r.right), static_cast<int>(r.bottom));
  return text;
}

RECT StringToRect(const std::string& text) {
  // RectToString writes the values in parentheses; accept that form back.
  std::string rest = TrimBlanks(text);
  if (!rest.empty() && rest.front() == '(') rest = TrimBlanks(std::string_view(rest).substr(1));
  int values[4];
  // Any missing or non-numeric value gives an all-zero RECT. Text after the fourth value is
  // ignored, and the default delimiters drop a closing ")".
  for (int& v : values) {
    const std::optional<int> parsed = ParseInteger(GetToken(rest));
    if (!parsed) return RECT{};
    v = *parsed;
  }
  return RECT{values[0], values[1], values[2], values[3]};
}

}  // namespace te
