// How the push button paints, read back from the screen of a small button and from a theme that
// records what it is asked to draw: the faces of each state with and without a theme, the glyph
// greys, the caption's font and size adjustments, the accelerator, and bounds a theme imposes.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "controls_fixture.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/image_list.h"
#include "platform/gdi/gdi.h"
#include "skin/controls/te_button.h"
#include "skin/controls/te_font_options.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_fonts.h"
#include "skin/theme/te_engine_link.h"
#include "skin/theme/te_theme_manager.h"

namespace {

using ctltest::ControlsTest;
using plat::RECT;
using te::TTeButton;

// The five caption fonts of a themed button, one for each caption state.
constexpr te::TteThemeFont kButtonFonts[] = {te::ktfButtonTextNormal, te::ktfButtonTextPressed, te::ktfButtonTextHot,
                                             te::ktfButtonTextFocused, te::ktfButtonTextDisabled};

// A framework colour as the screen stores it (0xRRGGBB).
std::uint32_t ScreenRgb(fw::TColor color) {
  // ColorToRGB returns the colour with red in the low byte; swapping the low and high bytes gives
  // the screen's 0xRRGGBB, so 0x00102030 becomes 0x302010.
  const std::uint32_t bgr = fw::ColorToRGB(color);
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

// One face colour per draw state.
fw::TColor FaceColor(te::TteButtonDrawState state) { return 0x00102030u + 0x00000010u * static_cast<unsigned>(state); }

// One ButtonDrawText call as the theme saw it, including the canvas font's size and colour at that
// moment.
struct DrawnText {
  te::TteButtonDrawState state;
  RECT rect;
  std::u16string text;
  int size;
  fw::TColor color;
};

// Defines the Button element, fills each face with its state's colour and records every call.
class TRecordingButtonTheme : public te::TteTheme {
 public:
  // Every caption font starts at size 8 and gets its own colour (0x100 times its index plus one),
  // so a recorded text colour identifies the font that was chosen.
  TRecordingButtonTheme() {
    for (te::TteThemeFont f : kButtonFonts) {
      Fonts()->GetFont(f)->SetSize(8);
      Fonts()->GetFont(f)->SetColor(0x00000100u * (f + 1));
    }
  }
  // Reporting every element as defined makes the button paint through this theme rather than with
  // the classic look.
  bool IsButtonDefined(te::TteButtonSubclass, const std::string&) override { return true; }
  // Fills the face with the state's colour, so the screen shows the state as well as the recorded
  // list.
  void ButtonDraw(te::TteButtonSubclass, fw::TCanvas& canvas, const te::TteButtonInfo& info,
                  const std::string&) override {
    calls.push_back("face");
    faces.push_back(info.DrawState);
    te::FillRect(canvas, info.Rect, FaceColor(info.DrawState));
  }
  void ButtonDrawText(te::TteButtonSubclass, fw::TCanvas& canvas, const te::TteButtonInfo& info,
                      const te::TteTextInfo& text_info, const std::string&) override {
    calls.push_back("text");
    texts.push_back(
        DrawnText{info.DrawState, info.Rect, text_info.Text, canvas.Font()->Size(), canvas.Font()->Color()});
  }
  // glyph_width is -1 when the call carries no picture.
  void ButtonDrawGlyph(te::TteButtonSubclass, fw::TCanvas&, const te::TteButtonInfo& info,
                       const te::TteGlyphInfo& glyph_info, const std::string&) override {
    calls.push_back("glyph");
    glyph_states.push_back(info.DrawState);
    glyph_width = glyph_info.Glyph != nullptr ? glyph_info.Glyph->Width() : -1;
  }
  // An empty bounds value, the default here, leaves the button where it is in
  // ThemeBoundsMoveTheButtonOnThemeMessages.
  RECT GetBounds(const std::string&) override { return bounds; }

  std::vector<std::string> calls;
  std::vector<te::TteButtonDrawState> faces;
  std::vector<DrawnText> texts;
  std::vector<te::TteButtonDrawState> glyph_states;
  int glyph_width = 0;
  RECT bounds{};
};

// The button is only 12 by 10, so the classic-face probes can reach each of its edges.
class ButtonPaintTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // The tests start with no theme; ClassicFacesWithoutATheme depends on that, and TearDown
    // clears the theme again for the next test.
    te::ReleaseTheme();
    button_ = std::make_unique<TTeButton>();
    button_->SetParent(form_.get());
    button_->SetBounds(20, 20, 12, 10);
    other_ = std::make_unique<te::TTeControl>();
    other_->SetParent(form_.get());
    other_->SetBounds(20, 120, 60, 30);
    other_->SetTabStop(true);
    Pump();
  }
  void TearDown() override {
    other_.reset();
    button_.reset();
    te::ReleaseTheme();
    ControlsTest::TearDown();
  }

  // ChangeTheme takes ownership; the raw pointer returned here stays in use until the theme is
  // released or replaced.
  TRecordingButtonTheme* UseTheme() {
    auto owned = std::make_unique<TRecordingButtonTheme>();
    TRecordingButtonTheme* theme = owned.get();
    te::ChangeTheme(std::move(owned));
    Pump();
    return theme;
  }
  void Repaint() {
    button_->Repaint();
    Pump();
  }
  // Finishes pending drawing, turns the button's client point into a screen point and reads the
  // composed screen row by row; the alpha byte is masked off.
  std::uint32_t Pixel(int x, int y) {
    plat::FlushWindowDrawing();
    const plat::POINT p = ScreenPoint(button_.get(), x, y);
    const std::vector<std::uint32_t> screen = display_->ComposeScreen();
    const plat::SIZE size = display_->ScreenSize();
    return screen[static_cast<std::size_t>(p.y * size.cx + p.x)] & 0xFFFFFF;
  }
  // A 3 x 2 one-cell picture: black, white and red on its first row, on a green key.
  void SetTestGlyph() {
    // Every pixel starts as the green key, and then the first row is overwritten; the second row
    // stays all key.
    fw::TBitmap picture(3, 2);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) picture.ScanLine(y)[x] = 0xFF00FF00;
    }
    picture.ScanLine(0)[0] = 0xFF000000;
    picture.ScanLine(0)[1] = 0xFFFFFFFF;
    picture.ScanLine(0)[2] = 0xFFFF0000;
    button_->SetGlyph(&picture);
  }
  // The top-left corner of where the glyph lands.
  plat::POINT GlyphOrigin() {
    // Centres one cell inside the glyph rectangle, with halves rounding down as the layout does.
    const RECT g = button_->GetGlyphRect();
    const plat::POINT cell = button_->GetGlyphSize();
    return plat::POINT{g.left + (g.right - g.left - cell.x) / 2, g.top + (g.bottom - g.top - cell.y) / 2};
  }

  std::unique_ptr<TTeButton> button_;
  std::unique_ptr<te::TTeControl> other_;
};

// The probe at 6, 5 lies inside the 12 by 10 button, so it shows the face colour of the state that
// was drawn last.
TEST_F(ButtonPaintTest, ThemeFacesFollowTheStatePrecedence) {
  TRecordingButtonTheme* theme = UseTheme();
  auto face_is = [&](te::TteButtonDrawState state) {
    EXPECT_EQ(theme->faces.back(), state);
    EXPECT_EQ(Pixel(6, 5), ScreenRgb(FaceColor(state))) << "state " << state;
  };
  Repaint();
  face_is(te::kbdsNormal);
  MouseMove(button_.get(), 6, 5);
  face_is(te::kbdsHot);
  MouseButton(button_.get(), 6, 5, true);
  face_is(te::kbdsPressed);  // pressed wins over hot and focused
  MouseButton(button_.get(), 6, 5, false);
  face_is(te::kbdsHot);  // hot wins over focused
  // With the pointer away and the focus still on the button, the face falls back to the focused
  // state.
  MouseMove(form_.get(), 200, 150);
  face_is(te::kbdsFocused);

  // The focus moves to a control that is not a button, so the Default button becomes active and
  // its face shows the default state.
  other_->SetFocus();
  button_->SetDefault(true);
  Pump();
  face_is(te::kbdsDefault);
  // The caption never shows the default state.
  EXPECT_EQ(theme->texts.back().state, te::kbdsNormal);

  button_->SetEnabled(false);
  Pump();
  face_is(te::kbdsDisabled);
  EXPECT_EQ(theme->texts.back().state, te::kbdsDisabled);
}

// On a 12 by 10 button, x = 11 and y = 9 are the right and bottom edges. Normally the outer
// top-left is the highlight colour, the outer bottom-right is black, the pixel one inside is
// shadow, and the rest is face.
TEST_F(ButtonPaintTest, ClassicFacesWithoutATheme) {
  const std::uint32_t face = ScreenRgb(fw::clBtnFace);
  const std::uint32_t light = ScreenRgb(fw::clBtnHighlight);
  const std::uint32_t shadow = ScreenRgb(fw::clBtnShadow);
  const std::uint32_t black = 0x000000;
  struct Probe {
    int x, y;
    std::uint32_t rgb;
  };
  auto check = [&](const char* name, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) EXPECT_EQ(Pixel(p.x, p.y), p.rgb) << name << " at " << p.x << "," << p.y;
  };
  Repaint();
  check("normal", {{0, 5, light}, {5, 0, light}, {11, 5, black}, {5, 9, black}, {10, 5, shadow}, {5, 8, shadow},
                   {1, 5, face}, {5, 5, face}});
  MouseMove(button_.get(), 6, 5);
  check("hot", {{0, 5, light}, {11, 5, black}, {10, 5, shadow}, {5, 5, face}});
  MouseButton(button_.get(), 6, 5, true);
  // Pressed and focused: the black frame, then one shadow line all round.
  check("pressed", {{0, 5, black}, {11, 5, black}, {1, 5, shadow}, {10, 5, shadow}, {5, 8, shadow}, {2, 5, face}});
  MouseButton(button_.get(), 6, 5, false);
  // Leaving the pointer outside while the button keeps the focus gives the black outer frame with
  // a highlight and shadow border inside.
  MouseMove(form_.get(), 200, 150);
  check("focused", {{0, 5, black}, {1, 5, light}, {10, 5, black}, {9, 5, shadow}, {2, 5, face}});
  other_->SetFocus();
  button_->SetEnabled(false);
  Pump();
  check("disabled", {{0, 5, light}, {11, 5, black}, {10, 5, shadow}, {5, 5, face}});
}

// The 40 by 30 size leaves room for the glyph; when disabled, the one-cell glyph is drawn in greys
// instead of its colours.
TEST_F(ButtonPaintTest, DisabledSingleCellGlyphIsGrey) {
  button_->SetBounds(20, 20, 40, 30);
  SetTestGlyph();
  button_->SetEnabled(false);
  Pump();
  const plat::POINT o = GlyphOrigin();
  EXPECT_EQ(Pixel(o.x, o.y), 0xA0A0A0u);      // black -> 160
  EXPECT_EQ(Pixel(o.x + 1, o.y), 0xD2D2D2u);  // white -> 210
  // The second row is all key green, so nothing is drawn there and the face shows through.
  EXPECT_EQ(Pixel(o.x, o.y + 1), ScreenRgb(fw::clBtnFace));  // the key colour is left out

  button_->SetEnabled(true);
  Pump();
  EXPECT_EQ(Pixel(o.x, o.y), 0x000000u);
  EXPECT_EQ(Pixel(o.x + 2, o.y), 0xFF0000u);
}

// With BlackAndWhiteGlyph set, the red pixel shows grey until the pointer is over the button, and
// goes grey again once the pointer leaves.
TEST_F(ButtonPaintTest, BlackAndWhiteGlyphIsGreyUntilTheMouseComes) {
  button_->SetBounds(20, 20, 40, 30);
  SetTestGlyph();
  button_->SetBlackAndWhiteGlyph(true);
  Pump();
  const plat::POINT o = GlyphOrigin();
  EXPECT_EQ(Pixel(o.x + 2, o.y), 0x808080u);  // red, lightness 0.5 -> 128
  MouseMove(button_.get(), 1, 1);
  EXPECT_EQ(Pixel(o.x + 2, o.y), 0xFF0000u);
  MouseMove(form_.get(), 200, 150);
  EXPECT_EQ(Pixel(o.x + 2, o.y), 0x808080u);
}

// The theme font that goes with a caption state.
te::TteThemeFont FontFor(te::TteButtonDrawState state) {
  switch (state) {
    case te::kbdsHot: return te::ktfButtonTextHot;
    case te::kbdsPressed: return te::ktfButtonTextPressed;
    case te::kbdsFocused: return te::ktfButtonTextFocused;
    case te::kbdsDisabled: return te::ktfButtonTextDisabled;
    default: return te::ktfButtonTextNormal;
  }
}

// The text extent of `text` in the theme's normal button font grown by `delta` points.
plat::SIZE ThemeTextExtent(te::TteTheme* theme, int delta, const std::u16string& text, bool as_drawn) {
  fw::TBitmap scratch(1, 1);
  fw::TCanvas& canvas = *scratch.Canvas();
  canvas.SetFont(theme->Fonts()->GetFont(te::ktfButtonTextNormal));
  canvas.Font()->SetSize(canvas.Font()->Size() + delta);
  if (!as_drawn) return plat::SIZE{te::TextWidth(canvas, text), te::TextHeight(canvas, text)};
  RECT r{0, 0, te::TextWidth(canvas, text), te::TextHeight(canvas, text)};
  te::DrawText(canvas, text, r, plat::DT_CALCRECT);
  return plat::SIZE{r.right - r.left, r.bottom - r.top};
}

// With a delta of 10 on the theme's size 8, each state's caption is drawn at 18 points, in the
// colour of that state's own font; once FontColor is set, it replaces the font colour in every
// state.
TEST_F(ButtonPaintTest, SizeDeltaAppliesInEveryStateAndFontColorOverridesAll) {
  button_->SetBounds(20, 20, 169, 41);
  button_->SetCaption(u"Start");
  button_->FontOptions()->SetSizeDelta(10);
  TRecordingButtonTheme* theme = UseTheme();
  const plat::SIZE extent = ThemeTextExtent(theme, 10, u"Start", false);

  // Walks through normal, hot, pressed, released-but-focused, disabled and back to normal,
  // recording the caption each time it is painted.
  auto visit_states = [&] {
    theme->texts.clear();
    Repaint();
    MouseMove(button_.get(), 5, 5);
    MouseButton(button_.get(), 5, 5, true);
    MouseButton(button_.get(), 5, 5, false);
    MouseMove(form_.get(), 250, 150);
    button_->SetEnabled(false);
    Pump();
    button_->SetEnabled(true);
    other_->SetFocus();
    Pump();
  };
  visit_states();
  std::vector<te::TteButtonDrawState> seen;
  for (const DrawnText& t : theme->texts) {
    seen.push_back(t.state);
    EXPECT_EQ(t.size, 18) << "state " << t.state;
    EXPECT_EQ(t.color, theme->Fonts()->GetFont(FontFor(t.state))->Color()) << "state " << t.state;
    EXPECT_EQ(t.rect.right - t.rect.left, extent.cx);
    EXPECT_EQ(t.rect.bottom - t.rect.top, extent.cy);
  }
  // Each of the five caption states has to appear at least once, so the size check above covered
  // all of them.
  for (te::TteButtonDrawState s : {te::kbdsNormal, te::kbdsHot, te::kbdsPressed, te::kbdsFocused, te::kbdsDisabled}) {
    EXPECT_NE(std::find(seen.begin(), seen.end(), s), seen.end()) << "state " << s << " never drawn";
  }
  // The layout is measured in the adjusted font too.
  const RECT layout = button_->GetLayoutRect();
  EXPECT_EQ(layout.right - layout.left, extent.cx);

  button_->FontOptions()->SetFontColor(fw::clRed);
  visit_states();
  ASSERT_FALSE(theme->texts.empty());
  for (const DrawnText& t : theme->texts) EXPECT_EQ(t.color, fw::clRed) << "state " << t.state;
}

// The layout box is as wide as "&Help" measured with its ampersand, while the text rectangle
// handed to the theme is as wide as the drawn text.
TEST_F(ButtonPaintTest, AcceleratorIsMeasuredWithItsAmpersandAndDrawnWithout) {
  button_->SetBounds(20, 20, 120, 30);
  button_->SetCaption(u"&Help");
  button_->SetAlignment(fw::taLeftJustify);
  TRecordingButtonTheme* theme = UseTheme();
  Repaint();
  const plat::SIZE written = ThemeTextExtent(theme, 0, u"&Help", false);
  const plat::SIZE drawn = ThemeTextExtent(theme, 0, u"&Help", true);
  ASSERT_LT(drawn.cx, written.cx);
  const RECT layout = button_->GetLayoutRect();
  EXPECT_EQ(layout.left, 4);  // left aligned: 4 pixels from the edge
  EXPECT_EQ(layout.right - layout.left, written.cx);
  ASSERT_FALSE(theme->texts.empty());
  const DrawnText& t = theme->texts.back();
  EXPECT_EQ(t.text, u"&Help");  // the theme draws the prefix as an underline
  EXPECT_EQ(t.rect.left, 4);
  EXPECT_EQ(t.rect.right - t.rect.left, drawn.cx);
}

// The caption part is the 80-pixel width less 4 and 10 of margins, and the wrapped text must fit
// inside it while taking at least two lines.
TEST_F(ButtonPaintTest, WordWrapBreaksTheCaptionInsideItsPart) {
  button_->SetBounds(20, 20, 80, 70);
  button_->SetCaption(u"one two three four five");
  button_->SetWordWrap(true);
  TRecordingButtonTheme* theme = UseTheme();
  theme->texts.clear();
  Repaint();
  ASSERT_FALSE(theme->texts.empty());
  const RECT text = theme->texts.back().rect;
  const RECT caption = button_->GetCaptionRect();
  const plat::SIZE line = ThemeTextExtent(theme, 0, u"one", false);
  EXPECT_EQ(caption.right - caption.left, 80 - 4 - 10);
  EXPECT_LE(text.right - text.left, caption.right - caption.left);
  EXPECT_GE(text.bottom - text.top, 2 * line.cy);  // more than one line
  EXPECT_GE(text.left, caption.left);
}

// The theme is asked for the face, then the caption, then the glyph, and only when the image index
// names an image in an assigned list.
TEST_F(ButtonPaintTest, ThemeDrawsFaceTextThenGlyphFromTheImageList) {
  button_->SetBounds(20, 20, 80, 30);
  fw::TImageList images(16, 16);
  fw::TBitmap picture(16, 16);
  images.AddMasked(&picture, fw::clWhite);
  // The index is set before any list exists, so there is no glyph to draw yet.
  button_->SetImageIndex(0);  // no list yet: no glyph
  TRecordingButtonTheme* theme = UseTheme();
  theme->calls.clear();
  Repaint();
  EXPECT_EQ(theme->calls, (std::vector<std::string>{"face", "text"}));

  button_->SetImages(&images);
  theme->calls.clear();
  Repaint();
  EXPECT_EQ(theme->calls, (std::vector<std::string>{"face", "text", "glyph"}));
  EXPECT_EQ(theme->glyph_width, 16);

  // The list holds one image, so index 3 gives no glyph call.
  button_->SetImageIndex(3);  // outside the list
  theme->calls.clear();
  Repaint();
  EXPECT_EQ(theme->calls, (std::vector<std::string>{"face", "text"}));
  // Detached before the local list is destroyed at the end of the test, while button_ lives on
  // until TearDown.
  button_->SetImages(nullptr);
}

// On ThemeReplaced the button takes the theme's bounds (10, 10, 90, 35 gives width 80 and height
// 25). ThemeChanging leaves it alone, and an empty bounds value keeps the button where it was
// placed.
TEST_F(ButtonPaintTest, ThemeBoundsMoveTheButtonOnThemeMessages) {
  TRecordingButtonTheme* theme = UseTheme();
  theme->bounds = RECT{10, 10, 90, 35};
  button_->Perform(te::kThemeMessage, te::ThemeChanging, 0);
  EXPECT_EQ(button_->BoundsRect().left, 20);  // codes 1 and 2 are ignored
  button_->Perform(te::kThemeMessage, te::ThemeReplaced, 0);
  EXPECT_EQ(button_->Left(), 10);
  EXPECT_EQ(button_->Top(), 10);
  EXPECT_EQ(button_->Width(), 80);
  EXPECT_EQ(button_->Height(), 25);

  theme->bounds = RECT{};
  button_->SetBounds(30, 40, 50, 20);
  button_->Perform(te::kThemeMessage, te::ThemeAssigned, 0);
  EXPECT_EQ(button_->Left(), 30);
  EXPECT_EQ(button_->Width(), 50);
}

// A theme link holding a theme of its own.
class TTestLink : public te::TteCustomThemeLink {
 public:
  te::TteTheme* GetTheme() const override { return theme.get(); }
  std::unique_ptr<te::TteTheme> theme;
};

// While the link is set, its theme places and paints the button instead of the current theme.
// UpdateLinkedControls applies the new bounds (7, 8, 47, 28 gives height 20), and destroying the
// link clears the button's ThemeLink, so the current theme paints it again.
TEST_F(ButtonPaintTest, ThemeLinkTakesPrecedenceAndIsForgottenWhenFreed) {
  TRecordingButtonTheme* current = UseTheme();
  auto link = std::make_unique<TTestLink>();
  auto owned = std::make_unique<TRecordingButtonTheme>();
  TRecordingButtonTheme* linked = owned.get();
  linked->bounds = RECT{5, 6, 55, 36};
  link->theme = std::move(owned);

  button_->SetThemeLink(link.get());  // the link's theme places the button
  EXPECT_EQ(button_->BoundsRect().left, 5);
  EXPECT_EQ(button_->Width(), 50);
  current->faces.clear();
  Repaint();
  EXPECT_TRUE(current->faces.empty());
  EXPECT_FALSE(linked->faces.empty());

  // The link tells its controls about a change of its theme.
  linked->bounds = RECT{7, 8, 47, 28};
  te::UpdateLinkedControls(link.get());
  EXPECT_EQ(button_->BoundsRect().left, 7);
  EXPECT_EQ(button_->Height(), 20);

  link.reset();
  EXPECT_EQ(button_->ThemeLink(), nullptr);
  current->faces.clear();
  Repaint();
  EXPECT_FALSE(current->faces.empty());
}

}  // namespace
