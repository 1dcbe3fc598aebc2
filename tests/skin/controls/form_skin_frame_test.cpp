// The skinned frame through the real message paths: the client area the platform is told, the
// size kept across a taller caption, the window's shape, hit testing and paint-to-bitmap.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "skin/controls/te_control_metrics.h"
#include "skin/theme/te_theme_manager.h"
#include "tests/skin/controls/form_skin_fixture.h"

namespace formtest {
namespace {

using namespace te;

// The platform's client rectangle sits where the skinner's client bounds say.
void ExpectClientAtBounds(plat::HWND hwnd, const RECT& bounds) {
  RECT window{};
  plat::GetWindowRect(hwnd, &window);
  POINT origin{0, 0};
  plat::ClientToScreen(hwnd, &origin);
  EXPECT_EQ(origin.x - window.left, bounds.left);
  EXPECT_EQ(origin.y - window.top, bounds.top);
  RECT client{};
  plat::GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, RectWidth(bounds));
  EXPECT_EQ(client.bottom, RectHeight(bounds));
}

TEST_F(FormSkinTest, ThemeLessFrameKeepsTheClientSize) {
  LoadForm("TTeDefaultForm");
  EXPECT_EQ(form_->ClientWidth(), 300);
  EXPECT_EQ(form_->ClientHeight(), 200);
  const RECT bounds = skin_->GetClientBounds();
  EXPECT_EQ(bounds.left, DefaultBorderWidth);
  EXPECT_EQ(bounds.top, DefaultBorderWidth + DefaultCaptionHeight);
  EXPECT_EQ(skin_->FrameWidth(), form_->Width());
  ExpectClientAtBounds(Hwnd(), bounds);
}

TEST_F(FormSkinTest, ATallerSkinCaptionGrowsTheFormAroundItsClient) {
  UseTallCaptionTheme();
  LoadForm("TTeForm");
  EXPECT_EQ(form_->ClientWidth(), 300);
  EXPECT_EQ(form_->ClientHeight(), 200);
  EXPECT_EQ(form_->Width(), 300 + 2 * TallCaptionTheme::kBorder);
  EXPECT_EQ(form_->Height(), 200 + TallCaptionTheme::kClientTop + TallCaptionTheme::kBorder);
  ExpectClientAtBounds(Hwnd(), skin_->GetClientBounds());
}

TEST_F(FormSkinTest, AThemeArrivingLaterAlsoKeepsTheClientSize) {
  LoadForm("TTeForm");
  const int theme_less_height = form_->Height();
  UseTallCaptionTheme();
  Pump();
  EXPECT_EQ(form_->ClientHeight(), 200);
  EXPECT_EQ(form_->Height(), 200 + TallCaptionTheme::kClientTop + TallCaptionTheme::kBorder);
  // Releasing the theme goes back to the theme-less frame, still around the same client.
  ThemeManager()->ChangeTheme(std::unique_ptr<TteTheme>());
  Pump();
  EXPECT_EQ(form_->ClientHeight(), 200);
  EXPECT_EQ(form_->Height(), theme_less_height);
}

TEST_F(FormSkinTest, TheWindowShapeFollowsTheSkinOnEverySizeChange) {
  UseTallCaptionTheme();
  LoadForm("TTeForm");
  auto shape_has = [this](int x, int y) {
    plat::HRGN region = plat::CreateRectRgn(0, 0, 0, 0);
    EXPECT_NE(plat::GetWindowRgn(Hwnd(), region), plat::ERROR);
    const bool inside = plat::PtInRegion(region, x, y) != FALSE;
    plat::DeleteObject(region);
    return inside;
  };
  EXPECT_FALSE(shape_has(0, 0));
  EXPECT_TRUE(shape_has(3, 0));
  EXPECT_TRUE(shape_has(0, 3));
  const int width = form_->Width();
  EXPECT_FALSE(shape_has(width - 1, 0));
  form_->SetBounds(form_->Left(), form_->Top(), width + 50, form_->Height());
  Pump();
  EXPECT_FALSE(shape_has(width + 49, 0));
  EXPECT_TRUE(shape_has(width - 1, 0));
}

TEST_F(FormSkinTest, ThemeLessHitTestHasTwentyPixelCorners) {
  LoadForm("TTeDefaultForm");
  const int w = skin_->FrameWidth();
  const int h = skin_->FrameHeight();
  const RECT close = skin_->GetCaptionButtonRect(kbiClose);
  const RECT max = skin_->GetCaptionButtonRect(kbiMaximize);
  struct Case {
    int x, y;
    plat::LRESULT expected;
  };
  const Case cases[] = {
      {w / 2, h / 2, plat::HTCLIENT},
      {w / 2, 12, plat::HTCAPTION},
      {w / 2, 1, plat::HTTOP},
      {19, 1, plat::HTTOPLEFT},
      {20, 1, plat::HTTOP},
      {w - 20, 1, plat::HTTOP},
      {w - 19, 1, plat::HTTOPRIGHT},
      {1, 19, plat::HTTOPLEFT},
      {1, 20, plat::HTLEFT},
      {1, h - 20, plat::HTLEFT},
      {1, h - 19, plat::HTBOTTOMLEFT},
      {w - 1, h / 2, plat::HTRIGHT},
      {w / 2, h - 1, plat::HTBOTTOM},
      {w - 1, h - 1, plat::HTBOTTOMRIGHT},
      {(close.left + close.right) / 2, (close.top + close.bottom) / 2, plat::HTCLOSE},
      {(max.left + max.right) / 2, (max.top + max.bottom) / 2, plat::HTMAXBUTTON},
  };
  for (const Case& c : cases) EXPECT_EQ(HitTest(c.x, c.y), c.expected) << c.x << "," << c.y;
  // Sizing needs Sizeable and a window that is not maximised; moving needs Moveable.
  skin_->Dragging()->SetSizeable(false);
  EXPECT_EQ(HitTest(w - 1, h - 1), plat::HTCLIENT);
  skin_->Dragging()->SetMoveable(false);
  EXPECT_EQ(HitTest(w / 2, 12), plat::HTCLIENT);
}

TEST_F(FormSkinTest, SkinnedHitTestAsksTheTheme) {
  UseTallCaptionTheme();
  LoadForm("TTeForm");
  const int w = skin_->FrameWidth();
  const int h = skin_->FrameHeight();
  // Left of the caption buttons, which line up from the right.
  EXPECT_EQ(HitTest(40, 15), plat::HTCAPTION);
  EXPECT_EQ(HitTest(w / 2, h / 2), plat::HTCLIENT);
  EXPECT_EQ(HitTest(1, h / 2), plat::HTLEFT);
  EXPECT_EQ(HitTest(w - 1, h - 1), plat::HTBOTTOMRIGHT);
  const RECT close = skin_->GetCaptionButtonRect(kbiClose);
  ASSERT_FALSE(IsRectEmpty(close));
  EXPECT_EQ(HitTest((close.left + close.right) / 2, (close.top + close.bottom) / 2), plat::HTCLOSE);
  // Maximised, the borders no longer size the window.
  skin_->Maximize();
  Pump();
  EXPECT_EQ(HitTest(skin_->FrameWidth() - 1, skin_->FrameHeight() / 2), plat::HTCLIENT);
}

TEST_F(FormSkinTest, PaintToBitmapDrawsFrameAndClient) {
  LoadForm("TTeDefaultForm");
  const int w = skin_->FrameWidth();
  const int h = skin_->FrameHeight();
  TteBitmap target;
  target.SetSize(w + 10, h + 10);
  target.Clear(0x00FFFFFF);
  EXPECT_EQ(plat::SendMessage(Hwnd(), kPaintToBitmapMessage, 0, 0), 0);
  const plat::LRESULT answer =
      plat::SendMessage(Hwnd(), kPaintToBitmapMessage, plat::MAKEWPARAM(10, 10), reinterpret_cast<plat::LPARAM>(target.DC()));
  EXPECT_EQ(answer, 1);
  // The caption, drawn as for an active window: its gradient starts in the active caption's
  // colour at the band's top-left corner (which the icon leaves free).
  const RECT bounds = skin_->GetClientBounds();
  const plat::COLORREF caption = plat::GetSysColor(plat::COLOR_ACTIVECAPTION);
  const TteColor at_caption = target.GetPixel(10 + bounds.left, 10 + bounds.top - DefaultCaptionHeight) & 0xFFFFFF;
  const TteColor expected_caption = (plat::GetRValue(caption) << 16) | (plat::GetGValue(caption) << 8) | plat::GetBValue(caption);
  EXPECT_EQ(at_caption, expected_caption);
  // The client background in the form's colour, shifted to the client's place.
  const plat::COLORREF face = plat::GetSysColor(plat::COLOR_BTNFACE);
  const TteColor at_client = target.GetPixel(10 + bounds.left + 5, 10 + bounds.top + 5) & 0xFFFFFF;
  EXPECT_EQ(at_client, static_cast<TteColor>((plat::GetRValue(face) << 16) | (plat::GetGValue(face) << 8) | plat::GetBValue(face)));
  // Nothing outside the offset frame.
  EXPECT_EQ(target.GetPixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
}  // namespace formtest
