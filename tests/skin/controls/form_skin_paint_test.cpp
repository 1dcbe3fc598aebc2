// Painting the skinned frame on the screen: every performance mode shows the same frame, the
// shadow widens the window and its shape, and the theme's colour notification repaints.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/label.h"
#include "platform/gdi/gdi.h"
#include "skin/theme/te_theme_support.h"
#include "skin/theme/te_theme_manager.h"
#include "tests/skin/controls/form_skin_fixture.h"

namespace formtest {
namespace {

using namespace te;

// The frame as the screen shows it, the client area left out (the form paints that itself).
std::vector<std::uint32_t> FramePixels(plat::display::HeadlessBackend& display, plat::HWND hwnd,
                                       const RECT& client_bounds) {
  plat::FlushWindowDrawing();
  const std::vector<std::uint32_t> screen = display.ComposeScreen();
  const int stride = display.ScreenSize().cx;
  RECT window{};
  plat::GetWindowRect(hwnd, &window);
  std::vector<std::uint32_t> frame;
  for (int y = window.top; y < window.bottom; ++y) {
    for (int x = window.left; x < window.right; ++x) {
      const POINT p{x - window.left, y - window.top};
      const bool client = p.x >= client_bounds.left && p.x < client_bounds.right && p.y >= client_bounds.top &&
                          p.y < client_bounds.bottom;
      frame.push_back(client ? 0 : screen[static_cast<std::size_t>(y) * stride + x] & 0xFFFFFF);
    }
  }
  return frame;
}

TEST_F(FormSkinTest, EveryPerformanceModeShowsTheSameFrame) {
  UseTallCaptionTheme();
  LoadForm("TTeForm");
  skin_->UpdateNonClientArea();
  const std::vector<std::uint32_t> direct = FramePixels(*display_, Hwnd(), skin_->GetClientBounds());
  // The frame is really there: its pixels are not all one colour.
  EXPECT_NE(std::count(direct.begin(), direct.end(), direct.front()), static_cast<long>(direct.size()));
  for (TTeFormPerformance mode : {zufpSharedBuffer, zufpPersistentBuffer, zufpDoubleBuffer, zufpNoBuffer}) {
    // Paint something else over the frame first, so a mode that paints nothing is noticed.
    plat::HDC dc = plat::GetWindowDC(Hwnd());
    RECT all{0, 0, skin_->FrameWidth(), skin_->FrameHeight()};
    plat::FillRect(dc, &all, plat::GetSysColorBrush(plat::COLOR_HIGHLIGHT));
    plat::ReleaseDC(Hwnd(), dc);
    skin_->SetPerformance(mode);
    skin_->UpdateNonClientArea();
    EXPECT_EQ(FramePixels(*display_, Hwnd(), skin_->GetClientBounds()), direct) << "mode " << mode;
  }
}

TEST_F(FormSkinTest, TheShadowWidensTheWindowAndItsShape) {
  LoadForm("TTeDefaultForm");
  const int width = form_->Width();
  const int height = form_->Height();
  skin_->Shadow()->SetSize(6);
  skin_->Shadow()->SetEnabled(true);
  Pump();
  // The client keeps its size; the window is the frame plus the shadow.
  EXPECT_EQ(form_->ClientWidth(), 300);
  EXPECT_EQ(skin_->FrameWidth(), width);
  EXPECT_EQ(form_->Width(), width + 6);
  EXPECT_EQ(form_->Height(), height + 6);
  plat::HRGN region = plat::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(plat::GetWindowRgn(Hwnd(), region), plat::ERROR);
  EXPECT_TRUE(plat::PtInRegion(region, width + 3, height + 3));  // the shadow's corner
  EXPECT_FALSE(plat::PtInRegion(region, width + 3, 2));          // right of the frame's top
  plat::DeleteObject(region);
}

TEST_F(FormSkinTest, TheWholeWindowIsClientWithDisabledNCArea) {
  LoadForm("TTeDefaultForm", "    DisabledNCArea = True\n");
  RECT client{};
  plat::GetClientRect(Hwnd(), &client);
  EXPECT_EQ(client.right, form_->Width());
  EXPECT_EQ(client.bottom, form_->Height());
  // With no frame of its own the caption still moves the window.
  EXPECT_EQ(HitTest(60, 10), plat::HTCAPTION);
}

TEST_F(FormSkinTest, ACaptionChangeRepaintsTheFrame) {
  LoadForm("TTeDefaultForm");
  const RECT bounds = skin_->GetClientBounds();
  const std::vector<std::uint32_t> before = FramePixels(*display_, Hwnd(), bounds);
  form_->SetCaption("A much longer caption than before");
  Pump();
  EXPECT_NE(FramePixels(*display_, Hwnd(), bounds), before);
  EXPECT_EQ(skin_->GetCaption(), u"A much longer caption than before");
}

TEST_F(FormSkinTest, ColourChangesOfTheThemeRepaintTheFrame) {
  UseTallCaptionTheme();
  LoadForm("TTeForm");
  const RECT bounds = skin_->GetClientBounds();
  const std::vector<std::uint32_t> before = FramePixels(*display_, Hwnd(), bounds);
  plat::HDC dc = plat::GetWindowDC(Hwnd());
  RECT all{0, 0, skin_->FrameWidth(), bounds.top};
  plat::FillRect(dc, &all, plat::GetSysColorBrush(plat::COLOR_HIGHLIGHT));
  plat::ReleaseDC(Hwnd(), dc);
  ThemeManager()->Broadcast(kThemeMessage, ThemeColorsChanged, 0);
  Pump();
  EXPECT_EQ(FramePixels(*display_, Hwnd(), bounds), before);
}

TEST_F(FormSkinTest, AChildGetsTheSkinnedClientBackgroundBehindIt) {
  UseTallCaptionTheme();
  LoadForm("TTeForm");
  // What the theme paints as the client, read where the child will sit.
  TteBitmap whole;
  whole.SetSize(skin_->GetClientRect().right, skin_->GetClientRect().bottom);
  ThemeManager()->CurrentTheme()->WindowDrawClient(kwscStandard, *whole.GetCanvas(), skin_->GetClientRect(), "default");
  auto* label = form_->CreateOwned<fw::TLabel>();
  label->SetAutoSize(false);
  label->SetBounds(40, 50, 60, 20);
  label->SetParent(form_);
  TteBitmap behind;
  behind.SetSize(60, 20);
  behind.Clear(0x00123456);
  DrawControlBackground(label, *behind.GetCanvas());
  for (const POINT p : {POINT{0, 0}, POINT{59, 19}, POINT{30, 10}}) {
    EXPECT_EQ(behind.GetPixel(p.x, p.y) & 0xFFFFFF, whole.GetPixel(40 + p.x, 50 + p.y) & 0xFFFFFF) << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace formtest
