// Translucency of a skinned form: without a compositor the form blends its frame and its client
// area over the copy of the screen it keeps; with one the whole window is made translucent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/win/layered.h"
#include "tests/skin/controls/form_skin_fixture.h"

namespace formtest {
namespace {

using namespace te;
using plat::RECT;

constexpr std::uint32_t kDesktop = 0x3A6EA5;

// `fore` over `back` at `alpha`, per channel, rounded.
std::uint32_t Blend(std::uint32_t fore, std::uint32_t back, std::uint32_t alpha) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t f = (fore >> shift) & 0xFF;
    const std::uint32_t b = (back >> shift) & 0xFF;
    out |= ((f * alpha + b * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

bool Near(std::uint32_t a, std::uint32_t b, int tolerance = 2) {
  for (int shift = 0; shift <= 16; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance) {
      return false;
    }
  }
  return true;
}

class FormBlendTest : public FormSkinTest {
 protected:
  std::uint32_t ScreenAt(int x, int y) {
    plat::FlushWindowDrawing();
    const std::vector<std::uint32_t> screen = display_->ComposeScreen();
    const plat::POINT p = Screen(x, y);
    return screen[static_cast<std::size_t>(p.y) * display_->ScreenSize().cx + p.x] & 0xFFFFFF;
  }
  bool Layered() const {
    return (plat::GetWindowLong(Hwnd(), plat::GWL_EXSTYLE) & static_cast<plat::LONG>(plat::WS_EX_LAYERED)) != 0;
  }
  // Switches blending on at `value` while the form is hidden, so the screen under it is the
  // desktop when it shows again.
  void ShowBlended(int value) {
    form_->Hide();
    Pump();
    skin_->Blending()->SetValue(value);
    skin_->Blending()->SetEnabled(true);
    form_->Show();
    Pump();
  }
};

TEST_F(FormBlendTest, WithoutACompositorTheFrameAndClientBlendOverTheDesktop) {
  display_->SetCompositorRunning(false);
  LoadForm("TTeDefaultForm");
  const RECT bounds = skin_->GetClientBounds();
  const plat::POINT frame_point{bounds.left / 2, (bounds.top + bounds.bottom) / 2};
  const plat::POINT client_point{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
  for (TTeFormPerformance mode : {zufpNoBuffer, zufpDoubleBuffer, zufpPersistentBuffer, zufpSharedBuffer}) {
    SCOPED_TRACE(mode);
    skin_->SetPerformance(mode);
    form_->Invalidate();
    skin_->UpdateNonClientArea();
    Pump();
    const std::uint32_t frame = ScreenAt(frame_point.x, frame_point.y);
    const std::uint32_t client = ScreenAt(client_point.x, client_point.y);
    ASSERT_NE(frame, kDesktop);
    ASSERT_NE(client, kDesktop);

    ShowBlended(128);
    EXPECT_FALSE(Layered());
    const std::uint32_t blended_frame = ScreenAt(frame_point.x, frame_point.y);
    const std::uint32_t blended_client = ScreenAt(client_point.x, client_point.y);
    EXPECT_TRUE(Near(blended_frame, Blend(frame, kDesktop, 128))) << std::hex << blended_frame;
    EXPECT_TRUE(Near(blended_client, Blend(client, kDesktop, 128))) << std::hex << blended_client;
    // A repaint blends the same pixels again over the copy, not over the window's own picture.
    skin_->UpdateNonClientArea();
    form_->Invalidate();
    Pump();
    EXPECT_EQ(ScreenAt(frame_point.x, frame_point.y), blended_frame);
    EXPECT_EQ(ScreenAt(client_point.x, client_point.y), blended_client);

    // Opaque again once blending is switched off.
    skin_->Blending()->SetEnabled(false);
    Pump();
    EXPECT_EQ(ScreenAt(frame_point.x, frame_point.y), frame);
    EXPECT_EQ(ScreenAt(client_point.x, client_point.y), client);
  }
}

TEST_F(FormBlendTest, WithACompositorTheWindowIsLayeredAndPaintsOpaque) {
  display_->SetCompositorRunning(true);
  LoadForm("TTeDefaultForm");
  const RECT bounds = skin_->GetClientBounds();
  const plat::POINT frame_point{bounds.left / 2, (bounds.top + bounds.bottom) / 2};
  const plat::POINT client_point{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
  const std::uint32_t frame = ScreenAt(frame_point.x, frame_point.y);
  const std::uint32_t client = ScreenAt(client_point.x, client_point.y);

  ShowBlended(128);
  ASSERT_TRUE(Layered());
  plat::BYTE alpha = 0;
  plat::DWORD flags = 0;
  ASSERT_TRUE(plat::GetLayeredWindowAttributes(Hwnd(), nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 128);
  // The compositor blends once: the window's own pixels are not blended over a screen copy too.
  EXPECT_TRUE(Near(ScreenAt(frame_point.x, frame_point.y), Blend(frame, kDesktop, 128)));
  EXPECT_TRUE(Near(ScreenAt(client_point.x, client_point.y), Blend(client, kDesktop, 128)));
}

}  // namespace
}  // namespace formtest
