// How a TTeButton finds its glyph, lays out glyph and caption, and paints: the theme's Button
// element when the theme defines it, else the classic 3-D button.
#include <memory>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/image_list.h"
#include "platform/gdi/gdi.h"
#include "skin/controls/te_button.h"
#include "skin/controls/te_button_glyph.h"
#include "skin/controls/te_font_options.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_fonts.h"
#include "skin/theme/te_theme_support.h"

namespace te {

namespace {

// The fill an image-list picture is drawn on, and so the colour left out of it.
constexpr fw::TColor kImageBackground = 0x00FF00FF;
// This has the same value as kImageBackground, so PaintGlyph's key drops exactly that fill.
constexpr TteColor kImageKey = 0x00FF00FF;

constexpr fw::TColor kBtnShadow = 0x80000010;
constexpr fw::TColor kBtnHighlight = 0x80000014;
constexpr int kFocusInset = 4;

// A canvas on a memory context of its own, for measuring text in a font.
class TMeasureCanvas {
 public:
  TMeasureCanvas() : dc_(plat::CreateCompatibleDC(nullptr)) { canvas_.SetHandle(dc_); }
  // The memory context is deleted only after the canvas has let go of its handle.
  ~TMeasureCanvas() {
    canvas_.SetHandle(nullptr);
    plat::DeleteDC(dc_);
  }
  TMeasureCanvas(const TMeasureCanvas&) = delete;
  TMeasureCanvas& operator=(const TMeasureCanvas&) = delete;
  fw::TCanvas& Canvas() { return canvas_; }

 private:
  plat::HDC dc_;
  fw::TCanvas canvas_;
};

RECT Shrunk(const RECT& r, int by) { return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by}; }

}  // namespace

// --- glyph and geometry

void TTeButton::NeedCopyGlyph() {
  // The working copy is rebuilt on every call. The Glyph picture is used first, then the
  // image-list entry; failing both, the copy stays empty.
  working_glyph_->SetSize(0, 0);
  if (!glyph_->Empty()) {
    working_glyph_->Assign(glyph_.get());
    return;
  }
  // An index outside the list leaves the working glyph empty, so no glyph is drawn.
  if (images_ != nullptr && image_index_ >= 0 && image_index_ < images_->Count()) {
    working_glyph_->SetSize(images_->Width(), images_->Height());
    fw::TCanvas& canvas = *working_glyph_->Canvas();
    canvas.Brush()->SetStyle(fw::bsSolid);
    canvas.Brush()->SetColor(kImageBackground);
    canvas.FillRect(fw::Rect(0, 0, images_->Width(), images_->Height()));
    images_->Draw(canvas, 0, 0, image_index_, true);
  }
}

bool TTeButton::HasWorkingGlyph() const { return !working_glyph_->Empty(); }

POINT TTeButton::GetGlyphSize() const {
  if (!HasWorkingGlyph()) return POINT{0, 0};
  // The cell width is the picture width divided by the cell count: for example, a 64-wide
  // four-cell picture gives 16.
  return POINT{working_glyph_->Width() / num_glyphs_, working_glyph_->Height()};
}

TteTheme* TTeButton::ButtonTheme() const {
  // Returns null when the theme does not define the Button element for this object. That null
  // makes every paint step use the classic drawing.
  return IsObjectDefined(kbscButton, theme_object_, theme_link_) ? GetThemeLink(theme_link_) : nullptr;
}

TTeButtonGeometry TTeButton::Geometry() const {
  const POINT cell = GetGlyphSize();
  TTeButtonGeometry g;
  g.Width = CurrentWidth();
  g.Height = CurrentHeight();
  g.Spacing = spacing_;
  g.Layout = layout_;
  g.Alignment = alignment_;
  g.WordWrap = word_wrap_;
  g.Pressed = Pressed();
  g.HasGlyph = HasWorkingGlyph();
  g.GlyphWidth = cell.x;
  g.GlyphHeight = cell.y;
  return g;
}

RECT TTeButton::GetLayoutRect() {
  NeedCopyGlyph();
  if (TteTheme* theme = ButtonTheme()) {
    // With a theme, the state's theme font replaces PaintFont before measuring, so the layout is
    // measured in the font the text will be drawn in.
    TteThemeFont font = ktfButtonTextNormal;
    TextState(font);
    if (const fw::TFont* theme_font = theme->Fonts()->GetFontForObject(font, theme_object_)) {
      PaintFont()->Assign(theme_font);
    }
  }
  // A separate memory context lets the layout be measured outside a paint, without the control's
  // canvas.
  TMeasureCanvas measure;
  fw::TCanvas& canvas = measure.Canvas();
  canvas.SetFont(PaintFont());
  font_options_->ApplyOptions(canvas.Font());
  // Measured as written: an accelerator's ampersand counts.
  const int text_width = TextWidth(canvas, caption_);
  const int text_height = TextHeight(canvas, caption_);
  return ButtonLayoutRect(Geometry(), text_width, text_height);
}

RECT TTeButton::GetCaptionRect() {
  const RECT layout = GetLayoutRect();
  return ButtonCaptionRect(Geometry(), layout);
}

RECT TTeButton::GetGlyphRect() {
  const RECT layout = GetLayoutRect();
  return ButtonGlyphRect(Geometry(), layout);
}

// --- states

TteButtonDrawState TTeButton::FaceState() const {
  // The order sets the priority: disabled over pressed, then hot, then focused, then active
  // default.
  if (!Enabled()) return kbdsDisabled;
  if (Pressed()) return kbdsPressed;
  if (Hot()) return kbdsHot;
  if (FocusFlag()) return kbdsFocused;
  if (active_default_) return kbdsDefault;
  return kbdsNormal;
}

// Uses the same order as FaceState but has no default state. The font index is returned through
// the argument.
TteButtonDrawState TTeButton::TextState(TteThemeFont& font) const {
  if (!Enabled()) {
    font = ktfButtonTextDisabled;
    return kbdsDisabled;
  }
  if (Pressed()) {
    font = ktfButtonTextPressed;
    return kbdsPressed;
  }
  if (Hot()) {
    font = ktfButtonTextHot;
    return kbdsHot;
  }
  if (FocusFlag()) {
    font = ktfButtonTextFocused;
    return kbdsFocused;
  }
  font = ktfButtonTextNormal;
  return kbdsNormal;
}

// --- painting

void TTeButton::PaintBuffer() {
  // A theme decides transparency itself. Without a theme, transparent_ chooses between the
  // parent's background and the base fill.
  if (TteTheme* theme = ButtonTheme()) {
    if (theme->IsButtonTransparent(kbscButton, theme_object_)) DrawControlBackground(this, *Canvas());
  } else if (transparent_) {
    DrawControlBackground(this, *Canvas());
  } else {
    TTeControl::PaintBuffer();
  }
  // Face, text, then glyph: the glyph is drawn over the caption wherever the two overlap.
  PaintFace();
  PaintText();
  PaintGlyph();
}

void TTeButton::PaintFace() {
  fw::TCanvas& canvas = *Canvas();
  if (TteTheme* theme = ButtonTheme()) {
    theme->ButtonDraw(kbscButton, canvas, ButtonInfo(RECT{0, 0, CurrentWidth(), CurrentHeight()}, FaceState()),
                      theme_object_);
    return;
  }
  // This platform has no visual-style renderer, so without a theme the face is the classic one.
  const RECT border = GetBorderRect();
  RECT r = border;
  // The black outer frame marks focus or active default, and it takes one pixel off the face.
  if (FocusFlag() || active_default_) {
    DrawEdge(canvas, r, fw::clBlack, fw::clBlack);
    r = Shrunk(r, 1);
  }
  FillRect(canvas, r, Color());
  // Pressed shows a flat shadow frame. Raised shows highlight and black outside, then face and
  // shadow inside.
  if (Pressed()) {
    DrawEdge(canvas, r, kBtnShadow, kBtnShadow);
  } else {
    DrawEdge(canvas, r, kBtnHighlight, fw::clBlack);
    r = Shrunk(r, 1);
    DrawEdge(canvas, r, Color(), kBtnShadow);
  }
  if (FocusFlag()) DrawFocusRect(canvas, Shrunk(border, kFocusInset), kBtnShadow);
}

void TTeButton::PaintText() {
  fw::TCanvas& canvas = *Canvas();
  plat::UINT flags = word_wrap_ ? plat::DT_WORDBREAK : 0;
  if (BiDiMode() == fw::bdRightToLeft || BiDiMode() == fw::bdRightToLeftReadingOnly) flags |= plat::DT_RTLREADING;
  const RECT caption = GetCaptionRect();
  TteTheme* theme = ButtonTheme();
  TteThemeFont font_index = ktfButtonTextNormal;
  const TteButtonDrawState state = TextState(font_index);
  const fw::TFont* theme_font =
      theme != nullptr ? theme->Fonts()->GetFontForObject(font_index, theme_object_) : nullptr;
  // Uses the theme font when one is defined, else PaintFont, which GetCaptionRect may already have
  // replaced with the theme font.
  canvas.SetFont(theme_font != nullptr ? theme_font : PaintFont());
  font_options_->ApplyOptions(canvas.Font());
  canvas.Brush()->SetStyle(fw::bsClear);

  // Measured as drawn: an accelerator's ampersand is not counted.
  RECT text = word_wrap_ ? RECT{0, 0, RectWidth(caption), TextHeight(canvas, caption_)}
                         : RECT{0, 0, TextWidth(canvas, caption_), TextHeight(canvas, caption_)};
  // DT_CALCRECT only measures. With word wrap the width stays fixed to the caption part and the
  // height grows to fit the text.
  DrawText(canvas, caption_, text, flags | plat::DT_CALCRECT);
  if (theme != nullptr) {
    // The theme receives the text already placed by Alignment inside the caption part.
    text = PlaceCaptionText(caption, RectWidth(text), RectHeight(text), alignment_);
    theme->ButtonDrawText(kbscButton, canvas, ButtonInfo(text, state),
                          TextInfo(text, caption_, flags | plat::DT_CENTER), theme_object_);
    return;
  }
  // The caption part is already placed by Alignment; the text sits in its middle.
  text = CentreBox(caption, RectWidth(text), RectHeight(text));
  if (!Enabled()) {
    // Disabled text is drawn as an embossed pair: highlight one pixel down and right, then shadow
    // in place.
    RECT light = OffsetRectBy(text, 1, 1);
    canvas.Font()->SetColor(kBtnHighlight);
    DrawText(canvas, caption_, light, flags | plat::DT_CENTER);
    canvas.Font()->SetColor(kBtnShadow);
  }
  DrawText(canvas, caption_, text, flags | plat::DT_CENTER);
}

void TTeButton::PaintGlyph() {
  NeedCopyGlyph();
  const POINT cell_size = GetGlyphSize();
  // A zero-size cell, such as a picture narrower than its cell count, skips drawing.
  if (!HasWorkingGlyph() || cell_size.x <= 0 || cell_size.y <= 0) return;
  const RECT area = GetGlyphRect();
  const RECT dest = CentreBox(area, cell_size.x, cell_size.y);

  TTeGlyphCell cell;
  cell.Index = GlyphSourceCell(num_glyphs_, Enabled(), Pressed());
  cell.Width = cell_size.x;
  // An image-list picture uses its fill colour as the key; a Glyph picture uses its bottom-left
  // pixel.
  cell.Key = glyph_->Empty() ? kImageKey : working_glyph_->ScanLine(working_glyph_->Height() - 1)[0];
  // Black-and-white pictures show greys until the mouse hovers over the button.
  cell.Greyscale = black_and_white_ && !Hot();
  // Only a single-cell picture gets disabled greys. With more cells, GlyphSourceCell picks the
  // disabled cell instead.
  cell.DisabledGreys = num_glyphs_ == 1 && !Enabled();
  TteBitmap picture;
  BuildGlyphCell(*working_glyph_, cell, picture);

  if (TteTheme* theme = ButtonTheme()) {
    theme->ButtonDrawGlyph(kbscButton, *Canvas(), ButtonInfo(dest, FaceState()),
                           GlyphInfo(dest, &picture, kgfaCenter), theme_object_);
    return;
  }
  picture.Draw(*Canvas(), dest.left, dest.top);
}

}  // namespace te
