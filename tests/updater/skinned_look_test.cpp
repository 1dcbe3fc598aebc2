// The updater's window as the stored Aqua skin draws it, read back from the headless screen: the
// frame cut to the skin's shape around the unchanged client area, the caption text and the close
// button in the skin's places, the push buttons' faces in each state, the memo's frame and its drawn
// scroll bar, which scrolls the memo when its arrow is clicked.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/win/controls/control_styles.h"
#include "platform/win/controls/scroll_bar.h"
#include "platform/win/paint.h"
#include "platform/win/win.h"
#include "skin/controls/te_default_form.h"
#include "tests/updater/updater_fixture.h"

namespace q88::testing {
namespace {

// The headless display's desktop, seen where the window's shape leaves a pixel out.
constexpr std::uint32_t kDesktop = 0x3A6EA5;

struct Rgb {
  int r, g, b;
  explicit Rgb(std::uint32_t pixel)
      : r(static_cast<int>(pixel >> 16 & 0xFF)), g(static_cast<int>(pixel >> 8 & 0xFF)), b(static_cast<int>(pixel & 0xFF)) {}
  int Sum() const { return r + g + b; }
  int Spread() const { return std::max({r, g, b}) - std::min({r, g, b}); }
  bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class SkinnedUpdater : public UpdaterTest {
 protected:
  void SetUp() override {
    UpdaterTest::SetUp();
    WriteImage(PassingImage());
    form_ = Launch();
    skin_ = te::TTeDefaultForm::FindOn(form_);
    ASSERT_NE(skin_, nullptr);
    Snap();
  }

  // Shows what was drawn and keeps a copy of the screen and the window's place on it.
  void Snap() {
    Pump();
    plat::FlushWindowDrawing();
    screen_ = display_->ComposeScreen();
    plat::GetWindowRect(form_->WindowHandle(), &window_);
  }
  // A pixel as 0xRRGGBB, in window coordinates (the frame's corner is (0, 0)).
  std::uint32_t Pixel(int x, int y) const {
    const int width = display_->ScreenSize().cx;
    return screen_[static_cast<std::size_t>(window_.top + y) * width + window_.left + x] & 0xFFFFFF;
  }
  Rgb ColorAt(int x, int y) const { return Rgb(Pixel(x, y)); }
  // A control's point in window coordinates.
  plat::POINT InWindow(fw::TControl* control, int x, int y) const {
    const fw::TPoint p = control->ClientToScreen(fw::Point(x, y));
    return {p.x - window_.left, p.y - window_.top};
  }
  plat::POINT OnScreen(plat::POINT in_window) const { return {window_.left + in_window.x, window_.top + in_window.y}; }
  // The window's pixels inside `area` (window coordinates), row by row.
  std::vector<std::uint32_t> Pixels(const plat::RECT& area) const {
    std::vector<std::uint32_t> out;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) out.push_back(Pixel(x, y));
    }
    return out;
  }
  // The smallest rectangle holding every pixel of the window that differs from `before`.
  plat::RECT Changed(const std::vector<std::uint32_t>& before) const {
    plat::RECT box{1 << 20, 1 << 20, -1, -1};
    const int width = window_.right - window_.left;
    const int height = window_.bottom - window_.top;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (before[static_cast<std::size_t>(y) * width + x] == Pixel(x, y)) continue;
        box = {std::min<int>(box.left, x), std::min<int>(box.top, y), std::max<int>(box.right, x + 1),
               std::max<int>(box.bottom, y + 1)};
      }
    }
    return box;
  }
  std::vector<std::uint32_t> WholeWindow() const {
    return Pixels({0, 0, window_.right - window_.left, window_.bottom - window_.top});
  }

  te::TTeDefaultForm* skin_ = nullptr;
  std::vector<std::uint32_t> screen_;
  plat::RECT window_{};
};

TEST_F(SkinnedUpdater, FrameIsCutToTheSkinsShapeAroundTheUnchangedClient) {
  EXPECT_EQ(window_.right - window_.left, 362);
  EXPECT_EQ(window_.bottom - window_.top, 398);
  EXPECT_EQ(form_->ClientWidth(), 354);
  EXPECT_EQ(form_->ClientHeight(), 370);
  const plat::POINT client = InWindow(form_, 0, 0);
  EXPECT_EQ(client.x, 4);
  EXPECT_EQ(client.y, 24);

  plat::HRGN region = plat::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(plat::GetWindowRgn(form_->WindowHandle(), region), plat::ERROR);
  struct Case {
    int x, y;
    bool inside;
  };
  // The caption's rounded top corners are cut; the square bottom corners are not.
  const Case cases[] = {{0, 0, false}, {2, 0, false}, {0, 2, false}, {1, 1, false}, {361, 0, false}, {359, 0, false},
                        {361, 2, false}, {3, 0, true},  {0, 3, true},  {181, 0, true}, {0, 397, true},  {361, 397, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_EQ(plat::PtInRegion(region, c.x, c.y) != FALSE, c.inside);
    if (c.inside) {
      EXPECT_NE(Pixel(c.x, c.y), kDesktop);
    } else {
      EXPECT_EQ(Pixel(c.x, c.y), kDesktop) << "the desktop shows through";
    }
  }
  plat::DeleteObject(region);
}

TEST_F(SkinnedUpdater, CaptionTextAndCloseButtonSitWhereTheSkinPutsThem) {
  // The skin's close button: 17 x 24, its right edge 11 pixels inside the window's.
  const plat::RECT close = skin_->GetCaptionButtonRect(te::kbiClose);
  EXPECT_EQ(close.left, 334);
  EXPECT_EQ(close.top, 0);
  EXPECT_EQ(close.right, 351);
  EXPECT_EQ(close.bottom, 24);

  // The caption's pixels are what an empty caption leaves out.
  const std::string caption = form_->Caption();
  const std::vector<std::uint32_t> with_text = WholeWindow();
  form_->SetCaption("");
  Snap();
  const plat::RECT text = Changed(with_text);
  form_->SetCaption(caption);
  Snap();
  ASSERT_GT(text.right, text.left) << "the caption text shows";
  EXPECT_GE(text.left, 25) << "right of the window's icon";
  EXPECT_GE(text.top, 0);
  EXPECT_LE(text.bottom, 24) << "inside the caption strip";
  const plat::RECT first_button = skin_->GetCaptionButtonRect(te::kbiTray);
  EXPECT_LT(text.right, std::min(first_button.left, close.left)) << "left of the caption buttons";
  // The active window's caption text is white.
  int white = 0;
  for (int y = text.top; y < text.bottom; ++y) {
    for (int x = text.left; x < text.right; ++x) white += ColorAt(x, y).Sum() >= 3 * 0xF0 ? 1 : 0;
  }
  EXPECT_GT(white, 20);

  // Hovering the close button changes its picture, and nothing else of the window.
  const std::vector<std::uint32_t> resting = WholeWindow();
  display_->InjectMouseMove(OnScreen({(close.left + close.right) / 2, (close.top + close.bottom) / 2}));
  Snap();
  const plat::RECT hot = Changed(resting);
  ASSERT_GT(hot.right, hot.left) << "the hot picture shows";
  EXPECT_GE(hot.left, close.left);
  EXPECT_GE(hot.top, close.top);
  EXPECT_LE(hot.right, close.right);
  EXPECT_LE(hot.bottom, close.bottom);
}

TEST_F(SkinnedUpdater, ButtonFacesShowNormalHotPressedAndDisabled) {
  te::TTeButton* exit = form_->Button_Exit_System();
  te::TTeButton* start = form_->Button_Download();
  // Left of the caption: the face's stretched middle, at the top, middle and bottom.
  const auto face = [this](fw::TControl* button) {
    return std::vector<Rgb>{ColorAt(InWindow(button, 20, 5).x, InWindow(button, 20, 5).y),
                            ColorAt(InWindow(button, 20, 20).x, InWindow(button, 20, 20).y),
                            ColorAt(InWindow(button, 20, 35).x, InWindow(button, 20, 35).y)};
  };
  const std::vector<Rgb> normal = face(exit);
  EXPECT_EQ(face(start), normal) << "both buttons rest alike";

  const plat::POINT over = OnScreen(InWindow(exit, 20, 20));
  display_->InjectMouseMove(over);
  Snap();
  const std::vector<Rgb> hot = face(exit);
  EXPECT_EQ(face(start), normal);
  // Onto the memo and back: the hot face goes with the pointer.
  display_->InjectMouseMove(OnScreen(InWindow(form_->mReceive(), 40, 40)));
  Snap();
  EXPECT_EQ(face(exit), normal) << "the pointer left";
  display_->InjectMouseMove(over);
  Snap();
  EXPECT_EQ(face(exit), hot);
  display_->InjectMouseButton(over, plat::display::MouseButton::kLeft, true);
  Snap();
  const std::vector<Rgb> pressed = face(exit);
  // Released away from the button, so that the exit button does not end the program.
  display_->InjectMouseMove(OnScreen({2, 200}));
  display_->InjectMouseButton(OnScreen({2, 200}), plat::display::MouseButton::kLeft, false);
  start->SetEnabled(false);
  Snap();
  const std::vector<Rgb> disabled = face(start);

  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Light grey glass at rest, a blue tint under the mouse, deeper blue when pressed, flat grey
    // when disabled.
    EXPECT_GE(normal[i].Sum(), 3 * 0xE0) << normal[i];
    EXPECT_LE(normal[i].Spread(), 16) << normal[i];
    EXPECT_GE(hot[i].b - hot[i].r, 0x10) << hot[i];
    EXPECT_GE(pressed[i].b - pressed[i].r, 0x10) << pressed[i];
    EXPECT_LE(disabled[i].Spread(), 8) << disabled[i];
    EXPECT_NE(disabled[i], normal[i]);
  }
  EXPECT_LT(pressed[1].Sum(), hot[1].Sum()) << "pressed is darker than hot";
  EXPECT_NE(normal[0], normal[2]) << "the resting face is shaded top to bottom";
  EXPECT_EQ(disabled[0], disabled[2]) << "the disabled face is flat";
  EXPECT_TRUE(exit->Enabled()) << "the exit button is never disabled";
}

TEST_F(SkinnedUpdater, MemoFrameAndDrawnScrollBarComeFromTheSkin) {
  te::TTeMemo* memo = form_->mReceive();
  plat::RECT frame{};
  plat::GetWindowRect(memo->WindowHandle(), &frame);
  const int left = frame.left - window_.left;
  const int top = frame.top - window_.top;
  // The skin's memo frame: a one-pixel blue-grey line around a white field.
  EXPECT_EQ(Pixel(left, top + 40), 0x9AA5B1u);
  EXPECT_EQ(Pixel(left + 40, top), 0x9AA5B1u);
  EXPECT_EQ(Pixel(left + 1, top + 40), 0xFFFFFFu);

  // The drawn bar lies over the native one: arrows, a blue thumb, the pale track below it.
  for (int i = 0; i < 30; ++i) form_->Print_Str_to_Memo("line " + std::to_string(i));
  Snap();
  plat::SCROLLBARINFO bar;
  ASSERT_TRUE(plat::GetScrollBarInfo(memo->WindowHandle(), plat::OBJID_VSCROLL, &bar));
  const int x = bar.rcScrollBar.left - window_.left + 8;
  const int y = bar.rcScrollBar.top - window_.top;
  const int height = bar.rcScrollBar.bottom - bar.rcScrollBar.top;
  ASSERT_GT(height, 100);
  ASSERT_LT(bar.xyThumbBottom, height - 40) << "the memo has lines to scroll to";
  const Rgb thumb = ColorAt(x, y + (bar.xyThumbTop + bar.xyThumbBottom) / 2);
  EXPECT_GE(thumb.b - thumb.r, 0x40) << thumb;
  const Rgb track = ColorAt(x, y + bar.xyThumbBottom + 20);
  EXPECT_GE(track.Sum(), 3 * 0xE0) << track;
  EXPECT_LE(track.Spread(), 12) << track;
  const Rgb up_arrow = ColorAt(x, y + 8);
  const Rgb down_arrow = ColorAt(x, y + height - 8);
  EXPECT_LE(up_arrow.Sum(), 3 * 0x80) << "a dark arrow glyph: " << up_arrow;
  EXPECT_LE(down_arrow.Sum(), 3 * 0x80) << down_arrow;

  // A click on the drawn down arrow scrolls the memo a line and moves the thumb.
  ASSERT_EQ(plat::SendMessage(memo->WindowHandle(), plat::EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  const std::vector<std::uint32_t> before = Pixels({x - 8, y, x + 8, y + height});
  const plat::POINT arrow = OnScreen({x, y + height - 8});
  display_->InjectMouseMove(arrow);
  display_->InjectMouseButton(arrow, plat::display::MouseButton::kLeft, true);
  Pump();
  display_->InjectMouseButton(arrow, plat::display::MouseButton::kLeft, false);
  Snap();
  EXPECT_EQ(plat::SendMessage(memo->WindowHandle(), plat::EM_GETFIRSTVISIBLELINE, 0, 0), 1);
  plat::SCROLLBARINFO moved;
  ASSERT_TRUE(plat::GetScrollBarInfo(memo->WindowHandle(), plat::OBJID_VSCROLL, &moved));
  EXPECT_GT(moved.xyThumbTop, bar.xyThumbTop);
  EXPECT_NE(Pixels({x - 8, y, x + 8, y + height}), before) << "the drawn thumb follows";
}

}  // namespace
}  // namespace q88::testing
