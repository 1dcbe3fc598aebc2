/*
 * Paints the control pictures: gradients that vary along one axis, glossy faces on rounded
 * rectangles and circles, caption-button glyphs, arrows and check marks, plus the face colours for
 * each look. Everything is drawn by Fill calls on a TAquaCanvas, where shapes give per-pixel
 * coverage and TGradient gives per-pixel colour. Later fills blend over earlier ones, so the order
 * of the calls decides what lies on top. ControlFace and AccentFace pick a TFace for each TLook,
 * and PaintFace or PaintGel turns it into border, body, gloss and highlight layers.
 */
#include "tools/aqua/aqua_material.h"

#include <algorithm>

#include "tools/aqua/aqua_palette.h"

namespace aqua {

TGradient::TGradient(double from, double to, std::initializer_list<TStop> stops, bool horizontal)
    : from_(from), to_(to), stops_(stops), horizontal_(horizontal) {}

TRgba TGradient::operator()(int x, int y) const {
  // Samples at the pixel centre along the chosen axis.
  const double p = (horizontal_ ? x : y) + 0.5;
  // t runs from 0 at `from` to 1 at `to`, and a zero or reversed span gives 0. For example, from
  // 10 and to 20 at pixel y 14 give p 14.5 and t 0.45.
  const double t = to_ > from_ ? std::clamp((p - from_) / (to_ - from_), 0.0, 1.0) : 0.0;
  // The stops must be non-empty and sorted by `at`, and any t at or before the first stop takes
  // its colour.
  if (t <= stops_.front().at) return stops_.front().colour;
  for (std::size_t i = 1; i < stops_.size(); ++i) {
    if (t <= stops_[i].at) {
      const double span = stops_[i].at - stops_[i - 1].at;
      // Interpolates linearly between the two stops around t; stops at equal positions (span 0)
      // take the later stop's colour.
      return Mix(stops_[i - 1].colour, stops_[i].colour, span > 0 ? (t - stops_[i - 1].at) / span : 1.0);
    }
  }
  // Past the last stop, the last colour holds.
  return stops_.back().colour;
}

void PaintFace(TAquaCanvas& canvas, const TRoundRect& shape, const TFace& face) {
  // The full shape is filled with the border colour and the body inset by one pixel is painted
  // over it, which leaves a one-pixel outline.
  const TRoundRect body = shape.Inset(1);
  canvas.Fill(shape, face.border);
  canvas.Fill(body, TGradient(body.top, body.bottom, {{0, face.top}, {1, face.bottom}}));
  if (face.gloss > 0) {
    const double middle = (body.top + body.bottom) / 2;
    // The gloss covers the upper half of the body with only its top corners rounded, and
    // intersecting with the body keeps it inside the body's outline.
    const TRoundRect upper{body.left, body.top, body.right, middle, {body.radius[0], body.radius[1], 0, 0}};
    const TRgba white = Hex(0xFFFFFF);
    canvas.Fill(
        Intersect(body, upper),
        TGradient(body.top, middle, {{0, WithAlpha(white, face.gloss)}, {1, WithAlpha(white, face.gloss * 0.25)}}));
  }
  // A light line just inside the top edge, fading out towards the middle.
  const double middle = (body.top + body.bottom) / 2;
  // Drawn last, over the gloss, as a one-pixel ring whose vertical gradient makes the top bright
  // and fades the sides out by the middle.
  canvas.Fill(
      Ring(body, body.Inset(1)),
      TGradient(body.top, middle, {{0, Hex(0xFFFFFF, 0.55)}, {0.5, Hex(0xFFFFFF, 0.15)}, {1, Hex(0xFFFFFF, 0)}}));
}

void PaintGel(TAquaCanvas& canvas, double cx, double cy, double r, const TFace& face) {
  canvas.Fill(TCircle{cx, cy, r}, face.border);
  // The inner disc is one pixel smaller, which leaves a one-pixel border, and its gradient runs
  // over the full diameter.
  canvas.Fill(TCircle{cx, cy, r - 1}, TGradient(cy - r, cy + r, {{0, face.top}, {1, face.bottom}}));
  if (face.gloss > 0) {
    // The gloss cap is an ellipse 1.24 r wide, starting 1.2 pixels below the top and ending just
    // under the centre.
    const TEllipse cap{cx - r * 0.62, cy - r + 1.2, cx + r * 0.62, cy + 0.1};
    canvas.Fill(cap,
                TGradient(cap.top, cap.bottom, {{0, Hex(0xFFFFFF, face.gloss)}, {1, Hex(0xFFFFFF, face.gloss * 0.1)}}));
  }
}

void PaintGlyph(TAquaCanvas& canvas, TGlyph glyph, double cx, double cy, double s, const TRgba& colour) {
  const double h = s / 2;
  // Small glyphs, with s under 5, get a thinner stroke.
  const double w = s < 5 ? 1.3 : 1.5;  // stroke width
  auto line = [&](double x0, double y0, double x1, double y1) { canvas.Fill(TSegment{{x0, y0}, {x1, y1}, w}, colour); };
  // A square outline with a 2-pixel top edge and 1-pixel sides and bottom, with its edges
  // truncated to whole pixels.
  auto square = [&](double left, double top, double right, double bottom) {
    canvas.Fill(Ring(TBox{int(left), int(top), int(right), int(bottom)},
                     TBox{int(left) + 1, int(top) + 2, int(right) - 1, int(bottom) - 1}),
                colour);
  };
  switch (glyph) {
    case TGlyph::kClose:
      // The ends are pulled in by 0.5 so that the strokes stay inside the s-by-s box.
      line(cx - h + 0.5, cy - h + 0.5, cx + h - 0.5, cy + h - 0.5);
      line(cx - h + 0.5, cy + h - 0.5, cx + h - 0.5, cy - h + 0.5);
      break;
    case TGlyph::kMinimize:
      // A two-row bar along the bottom of the box.
      canvas.Fill(TBox{int(cx - h), int(cy + h - 2), int(cx + h), int(cy + h)}, colour);
      break;
    case TGlyph::kMaximize:
      square(cx - h, cy - h, cx + h, cy + h);
      break;
    case TGlyph::kRestore:
      // The window behind shows only its top bar and right side.
      canvas.Fill(TBox{int(cx - h + 2), int(cy - h), int(cx + h), int(cy - h + 2)}, colour);
      // The right edge of the window behind: one pixel wide, running from the top down to 2 above
      // the bottom.
      canvas.Fill(TBox{int(cx + h - 1), int(cy - h), int(cx + h), int(cy + h - 2)}, colour);
      // The front window is the full box moved 2 down and narrowed by 2 on the right.
      square(cx - h, cy - h + 2, cx + h - 2, cy + h);
      break;
    case TGlyph::kRollUp:
      line(cx - h + 0.5, cy + h * 0.45, cx, cy - h * 0.45);
      line(cx, cy - h * 0.45, cx + h - 0.5, cy + h * 0.45);
      break;
    case TGlyph::kRollDown:
      line(cx - h + 0.5, cy - h * 0.45, cx, cy + h * 0.45);
      line(cx, cy + h * 0.45, cx + h - 0.5, cy - h * 0.45);
      break;
    case TGlyph::kTray:
      // A dot of radius 0.2 s, placed below the centre.
      canvas.Fill(TCircle{cx, cy + h * 0.45, s * 0.2}, colour);
      break;
    case TGlyph::kHelp:
      // A question mark: four strokes form the hook, one the stem, and a dot sits near the bottom.
      line(cx - h * 0.55, cy - h * 0.45, cx - h * 0.2, cy - h + 0.6);
      line(cx - h * 0.2, cy - h + 0.6, cx + h * 0.3, cy - h + 0.6);
      line(cx + h * 0.3, cy - h + 0.6, cx + h * 0.55, cy - h * 0.35);
      line(cx + h * 0.55, cy - h * 0.35, cx, cy + h * 0.1);
      line(cx, cy + h * 0.1, cx, cy + h * 0.3);
      canvas.Fill(TCircle{cx, cy + h - 0.8, w * 0.6}, colour);
      break;
  }
}

void PaintArrow(TAquaCanvas& canvas, TDirection direction, double cx, double cy, double size, const TRgba& colour) {
  // For example, size 8 gives a triangle 8 across its base and 4 deep, centred on (cx, cy).
  const double b = size / 2, d = size / 4;  // half the base, half the depth
  std::vector<TPoint> points;
  switch (direction) {
    case TDirection::kUp:
      points = {{cx - b, cy + d}, {cx + b, cy + d}, {cx, cy - d}};
      break;
    case TDirection::kDown:
      points = {{cx - b, cy - d}, {cx + b, cy - d}, {cx, cy + d}};
      break;
    case TDirection::kLeft:
      points = {{cx + d, cy - b}, {cx + d, cy + b}, {cx - d, cy}};
      break;
    case TDirection::kRight:
      points = {{cx - d, cy - b}, {cx - d, cy + b}, {cx + d, cy}};
      break;
  }
  canvas.Fill(TPolygon{points}, colour);
}

void PaintCheck(TAquaCanvas& canvas, double x, double y, double s, const TRgba& colour) {
  const double w = s * 0.16;
  // Two strokes of width 0.16 s that meet at (0.42 s, 0.74 s): a short one going down-right and a
  // long one going up-right.
  canvas.Fill(TSegment{{x + s * 0.2, y + s * 0.52}, {x + s * 0.42, y + s * 0.74}, w}, colour);
  canvas.Fill(TSegment{{x + s * 0.42, y + s * 0.74}, {x + s * 0.8, y + s * 0.26}, w}, colour);
}

}  // namespace aqua

namespace aqua {

TFace ControlFace(TLook look) {
  using namespace palette;
  switch (look) {
    case TLook::kHot:
      return TFace{Hex(kHotTop), Hex(kHotBottom), Hex(kHotBorder), 0.45};
    case TLook::kPressed:
      return TFace{Hex(kPressedTop), Hex(kPressedBottom), Hex(kPressedBorder), 0.0};
    case TLook::kDisabled:
      return TFace{Hex(kDisabledFace), Hex(kDisabledFace), Hex(kDisabledBorder), 0.0};
    case TLook::kNormal:
    case TLook::kFocused:
      break;
  }
  // Normal and focused share the resting face, so callers add focus on top, as PaintPushButtons
  // does with its ring.
  return TFace{Hex(kFaceTop), Hex(kFaceBottom), Hex(kFaceBorder), 0.5};
}

TFace AccentFace(TLook look) {
  using namespace palette;
  switch (look) {
    case TLook::kHot:
      return TFace{Hex(0x8CC8F4), Hex(kAccentHot), Hex(kAccent), 0.45};
    case TLook::kPressed:
      // Pressed faces have a gloss of 0, so PaintFace skips the white upper half.
      return TFace{Hex(kAccentPressed), Hex(kAccent), Hex(0x184F80), 0.0};
    case TLook::kDisabled:
      return TFace{Hex(0xD5DCE3), Hex(0xC3CCD5), Hex(kDisabledBorder), 0.0};
    case TLook::kNormal:
    case TLook::kFocused:
      break;
  }
  return TFace{Hex(0x6FB2EA), Hex(kAccent), Hex(kAccentPressed), 0.5};
}

}  // namespace aqua
