// The standard controls over their platform classes, the layout functions, timers and menus.
#include <gtest/gtest.h>

#include "framework/classes/prop_list.h"
#include "framework/controls/control_errors.h"
#include "framework/controls/custom_control.h"
#include "framework/controls/layout.h"
#include "framework/controls/notifications.h"
#include "framework/controls/popup_menu.h"
#include "framework/controls/timer.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls/controls.h"
#include "tests/framework/controls/form_fixture.h"

namespace fwtest {
namespace {

using namespace fw;

// The parent grows from 300x200 to 400x260, so the growth is 100 across and 60 down.
TEST(ControlLayoutTest, AnchoredBounds) {
  const plat::SIZE old_size{300, 200};
  const plat::SIZE new_size{400, 260};
  const TRect r = Rect(10, 20, 110, 50);
  struct Case {
    TAnchors anchors;
    TRect expected;
  };
  // With both opposite anchors the control stretches by the growth, and with only the far anchor
  // it moves by it. With neither horizontal anchor its centre keeps its share of the width: 60 of
  // 300 becomes 80 of 400, so the 100-wide control spans 30 to 130.
  const Case cases[] = {
      {TAnchors{akLeft, akTop}, Rect(10, 20, 110, 50)},
      {TAnchors{akLeft, akTop, akRight, akBottom}, Rect(10, 20, 210, 110)},
      {TAnchors{akRight, akBottom}, Rect(110, 80, 210, 110)},
      {TAnchors{akTop}, Rect(30, 20, 130, 50)},  // centre kept at the same proportion across
      {TAnchors{akLeft, akRight}, Rect(10, 30, 210, 60)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anchors.Bits());
    EXPECT_EQ(AnchoredBounds(r, c.anchors, old_size, new_size), c.expected);
  }
  // Shrinking below the margins never gives a negative size.
  const TRect shrunk = AnchoredBounds(r, TAnchors{akLeft, akRight}, old_size, plat::SIZE{50, 200});
  EXPECT_GE(shrunk.right, shrunk.left);
}

TEST(ControlLayoutTest, AlignBoundsStacksAlongTheEdges) {
  const TRect client = Rect(0, 0, 200, 100);
  const std::vector<TAlignItem> items = {
      {alTop, Rect(5, 5, 50, 25)},       // 20 high
      {alBottom, Rect(0, 0, 10, 10)},    // 10 high
      {alLeft, Rect(0, 0, 30, 5)},       // 30 wide
      {alClient, Rect(0, 0, 1, 1)},
      {alNone, Rect(7, 7, 9, 9)},
      {alTop, Rect(0, 0, 10, 15)},       // stacks below the first top item
      {alRight, Rect(0, 0, 500, 5)},     // wider than what is left: takes what is left
  };
  // Items are placed by kind: all top items first in list order, then bottom, left, right and
  // client. That is why the later top item still lies above the left item, which starts at y = 35,
  // and why the client item gets only what remains after the right item.
  const std::vector<TRect> out = AlignBounds(client, items);
  EXPECT_EQ(out[0], Rect(0, 0, 200, 20));
  EXPECT_EQ(out[5], Rect(0, 20, 200, 35));
  EXPECT_EQ(out[1], Rect(0, 90, 200, 100));
  EXPECT_EQ(out[2], Rect(0, 35, 30, 90));
  EXPECT_EQ(out[6], Rect(30, 35, 200, 90));
  EXPECT_EQ(out[3], Rect(30, 35, 30, 90));  // the right item left no room
  EXPECT_EQ(out[4], Rect(7, 7, 9, 9));
}

TEST(NotificationsTest, NamesComeFromTheTable) {
  // Names come from the framework's message table, and an unknown number gives an empty string.
  EXPECT_EQ(FrameworkMessageName(0xB005), "CM_DIALOGKEY");
  EXPECT_EQ(FrameworkMessageName(0xBD38), "CN_CTLCOLORSTATIC");
  EXPECT_EQ(FrameworkMessageName(0x1234), "");
}

TEST(MemoLinesTest, SplitsAtEveryKindOfLineEnd) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\rc\r\n\r\n", {"a", "b", "c", ""}},
  };
  // A final break ends the last line without starting a new one, while two breaks in a row leave
  // an empty line between them.
  for (const Case& c : cases) EXPECT_EQ(SplitMemoLines(c.text), c.lines) << c.text;
  EXPECT_EQ(MemoLineOffset("ab\r\ncd\nef", 2), 7u);
  EXPECT_EQ(MemoLineOffset("ab\r\ncd", 5), 6u);
}

class StandardControlsTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // Every test starts from a freshly loaded form, and each test decides when to show it.
    form_ = LoadTestForm();
  }
  TTestForm* form_ = nullptr;
};

TEST_F(StandardControlsTest, MemoLinesEditTheTextWithOrWithoutAWindow) {
  TMemo* memo = form_->Memo1();
  int changes = 0;
  memo->OnChange = [&](TObject*) { ++changes; };
  // No window yet.
  memo->Lines()->Add("third");
  // The loaded memo already holds "first" and "second", and the text keeps a CRLF after every
  // line.
  EXPECT_EQ(memo->Text(), "first\r\nsecond\r\nthird\r\n");
  form_->Show();
  Pump();
  // After Show, the window holds the same text the object held before it had a window.
  EXPECT_EQ(plat::GetWindowTextString(memo->Handle()), "first\r\nsecond\r\nthird\r\n");
  memo->Lines()->Insert(0, "zero");
  memo->Lines()->Delete(2);
  memo->Lines()->Put(1, "one");
  EXPECT_EQ(memo->Text(), "zero\r\none\r\nthird\r\n");
  // Only a lower bound is fixed: the four edits must fire at least four changes.
  EXPECT_GE(changes, 4);
  memo->Clear();
  EXPECT_EQ(memo->Lines()->Count(), 0);
  // A text without a final line break gets one before an appended line.
  memo->SetText("a");
  memo->Lines()->Add("b");
  EXPECT_EQ(memo->Text(), "a\r\nb\r\n");
  // Index 5 is past the two lines, so Get throws.
  EXPECT_THROW(memo->Lines()->Get(5), EListError);
}

TEST_F(StandardControlsTest, MemoScrollBarFollowsAppendedLines) {
  TMemo* memo = form_->Memo1();
  form_->Show();
  Pump();
  plat::SCROLLINFO before;
  before.fMask = plat::SIF_ALL;
  ASSERT_TRUE(plat::GetScrollInfo(memo->Handle(), plat::SB_VERT, &before));
  EXPECT_EQ(before.nPos, 0);
  // Adding 40 lines to a shown memo must scroll it far enough that the end is visible.
  for (int i = 0; i < 40; ++i) memo->Lines()->Add("line " + std::to_string(i));
  Pump();
  plat::SCROLLINFO after;
  after.fMask = plat::SIF_ALL;
  ASSERT_TRUE(plat::GetScrollInfo(memo->Handle(), plat::SB_VERT, &after));
  EXPECT_GT(after.nPos, 0);
  // The last line is in view: the thumb is at the end of its range.
  EXPECT_EQ(after.nPos, after.nMax - static_cast<int>(after.nPage) + 1);
  const auto first_visible = plat::SendMessage(memo->Handle(), plat::EM_GETFIRSTVISIBLELINE, 0, 0);
  // The memo's own first visible line agrees with the scroll bar's position.
  EXPECT_EQ(first_visible, after.nPos);
}

TEST_F(StandardControlsTest, RecreatingAWindowKeepsTheTextAndState) {
  TMemo* memo = form_->Memo1();
  form_->Show();
  Pump();
  memo->Lines()->Add("typed");
  plat::HWND before = memo->Handle();
  memo->SetScrollBars(ssBoth);  // re-creates the window
  memo->SetWordWrap(false);
  Pump();
  // The memo now has a new handle and the old window is gone; a line added before the re-creation
  // survives it.
  EXPECT_NE(memo->Handle(), before);
  EXPECT_FALSE(plat::IsWindow(before));
  EXPECT_EQ(memo->Lines()->Get(2), "typed");
  const auto style = static_cast<plat::DWORD>(plat::GetWindowLong(memo->Handle(), plat::GWL_STYLE));
  EXPECT_TRUE(style & plat::WS_HSCROLL);
  // ES_READONLY is still set, so the style held before the re-creation carries over to the new
  // window.
  EXPECT_TRUE(style & plat::ES_READONLY);
  // FromHandle maps the new handle back to the same object.
  EXPECT_EQ(TWinControl::FromHandle(memo->Handle()), memo);
}

TEST_F(StandardControlsTest, ProgressBarKeepsItsPositionInRange) {
  TProgressBar* bar = form_->ProgressBar1();
  bar->SetPosition(20);
  form_->Show();
  Pump();
  plat::HWND h = bar->Handle();
  EXPECT_EQ(plat::SendMessage(h, plat::PBM_GETPOS, 0, 0), 20);
  // PBM_GETRANGE with FALSE returns the high limit, which is 50 in the loaded form.
  EXPECT_EQ(plat::SendMessage(h, plat::PBM_GETRANGE, FALSE, 0), 50);
  bar->SetPosition(80);
  // A position above Max is clamped to it, in both the object and the window.
  EXPECT_EQ(bar->Position(), 50);
  EXPECT_EQ(plat::SendMessage(h, plat::PBM_GETPOS, 0, 0), 50);
  bar->SetMax(30);
  // Lowering Max below the current position pulls the position down to it.
  EXPECT_EQ(bar->Position(), 30);
  bar->SetRange(10, 5);  // an inverted range collapses
  EXPECT_EQ(bar->Max(), 10);
  // After SetRange(10, 5) the maximum is 10, so position 30 is clamped to 10.
  EXPECT_EQ(bar->Position(), 10);
}

TEST_F(StandardControlsTest, ColoursReachTheScreenThroughPaintingAndReflectedColourRequests) {
  form_->Label1()->SetColor(clRed);
  form_->Memo1()->SetColor(clYellow);
  form_->Show();
  Pump();
  // A label paints its own background on the form.
  EXPECT_EQ(ScreenPixel(ScreenPoint(form_->Label1(), 95, 2)), 0xFF0000u);
  // The read-only memo asks its parent for colours; the request comes back to the memo.
  EXPECT_EQ(ScreenPixel(ScreenPoint(form_->Memo1(), 200, 80)), 0xFFFF00u);
  // The form's own background.
  EXPECT_EQ(ScreenPixel(ScreenPoint(form_, 150, 130)), ColorToPixel(clBtnFace) & 0xFFFFFF);
  // A hidden label leaves the form's colour behind.
  form_->Label1()->Hide();
  Pump();
  EXPECT_EQ(ScreenPixel(ScreenPoint(form_, 95, 10)), ColorToPixel(clBtnFace) & 0xFFFFFF);
}

TEST_F(StandardControlsTest, PaintToDrawsTheControlAndItsChildrenIntoAContext) {
  form_->Label1()->SetColor(clRed);
  form_->Show();
  Pump();
  // A memory context holding a 320x220 bitmap serves as the target of PaintTo.
  plat::HDC screen = plat::GetDC(nullptr);
  plat::HDC dc = plat::CreateCompatibleDC(screen);
  plat::HBITMAP bmp = plat::CreateCompatibleBitmap(screen, 320, 220);
  plat::ReleaseDC(nullptr, screen);
  plat::HGDIOBJ old = plat::SelectObject(dc, bmp);
  form_->PaintTo(dc, 0, 0);
  // The label's pixel (95, 2) appears at (103, 10) in the painted image, and the form's own
  // background is painted as well.
  EXPECT_EQ(plat::GetPixel(dc, 8 + 95, 8 + 2), ColorToRGB(clRed));
  EXPECT_EQ(plat::GetPixel(dc, 150, 130), ColorToRGB(clBtnFace));
  // The original bitmap is selected back before the bitmap and context are deleted, since GDI
  // needs an object deselected before deletion.
  plat::SelectObject(dc, old);
  plat::DeleteObject(bmp);
  plat::DeleteDC(dc);
}

TEST_F(StandardControlsTest, TimerFiresWhileEnabled) {
  auto* timer = form_->CreateOwned<TTimer>();
  int ticks = 0;
  timer->OnTimer = [&](TObject*) { ++ticks; };
  timer->SetInterval(100);
  // Three whole 100 ms intervals fit in 350 ms.
  Advance(350);
  EXPECT_EQ(ticks, 3);
  // A disabled timer does not tick, and an interval of 0 keeps it silent even while enabled.
  timer->SetEnabled(false);
  Advance(300);
  EXPECT_EQ(ticks, 3);
  timer->SetEnabled(true);
  timer->SetInterval(0);
  Advance(300);
  EXPECT_EQ(ticks, 3);
}

TEST_F(StandardControlsTest, PopupMenuOpensOnARightClickAndClicksTheChosenItem) {
  auto* menu = form_->CreateOwned<TPopupMenu>();
  auto* copy = form_->CreateOwned<TMenuItem>();
  auto* line = form_->CreateOwned<TMenuItem>();
  auto* wrap = form_->CreateOwned<TMenuItem>();
  copy->SetCaption("&Copy");
  // "-" makes a separator, which keyboard navigation skips, so two Down presses reach Word wrap.
  line->SetCaption("-");
  wrap->SetCaption("&Word wrap");
  wrap->SetChecked(true);
  menu->Items()->Add(copy);
  menu->Items()->Add(line);
  menu->Items()->Add(wrap);
  std::vector<std::string> chosen;
  copy->OnClick = [&](TObject*) { chosen.push_back("copy"); };
  wrap->OnClick = [&](TObject*) { chosen.push_back("wrap"); };
  form_->Label1()->SetPopupMenu(menu);
  form_->Show();
  Pump();
  // The menu runs its own loop: choose the second selectable item with the keyboard.
  RunSoon([this] {
    for (plat::UINT vk : {plat::VK_DOWN, plat::VK_DOWN, plat::VK_RETURN}) {
      display_->InjectKey(vk, true);
      display_->InjectKey(vk, false);
    }
  });
  // The right click opens the popup; the queued keys run inside the menu's own loop, and Click
  // returns after the choice is made.
  Click(form_->Label1(), 5, 5, true);
  EXPECT_EQ(chosen, std::vector<std::string>{"wrap"});
  // PopupComponent records the control that opened the menu.
  EXPECT_EQ(menu->PopupComponent(), form_->Label1());
  // Freeing the menu clears the control's reference.
  menu->Free();
  EXPECT_EQ(form_->Label1()->PopupMenu(), nullptr);
}

TEST_F(StandardControlsTest, AControlCannotBeItsOwnAncestor) {
  auto* inner = form_->CreateOwned<TForm>();
  // A form can be neither its own parent nor a child of its own child.
  EXPECT_THROW(form_->SetParent(form_), EInvalidOperation);
  inner->SetParent(form_);
  EXPECT_THROW(form_->SetParent(inner), EInvalidOperation);
}

}  // namespace
}  // namespace fwtest

namespace fwtest {
namespace {

using namespace fw;

TEST_F(StandardControlsTest, FreeingAControlTakesItOutOfItsParentAndTheTabOrder) {
  form_->Show();
  Pump();
  auto* extra = form_->CreateOwned<TButton>();
  extra->SetParent(form_);
  extra->SetBounds(120, 136, 60, 30);
  // The new button brings the form's tab stops to five.
  ASSERT_EQ(form_->TabOrderList().size(), 5u);
  plat::HWND h = extra->Handle();
  extra->SetFocus();
  Pump();
  EXPECT_EQ(form_->ActiveControl(), extra);
  // Free destroys the window and removes the button from the tab order, the parent's control list
  // and ActiveControl.
  extra->Free();
  EXPECT_FALSE(plat::IsWindow(h));
  EXPECT_EQ(form_->TabOrderList().size(), 4u);
  EXPECT_EQ(form_->ControlCount(), 5);
  EXPECT_EQ(form_->ActiveControl(), nullptr);
  // Tab still works from nowhere: the first stop takes the focus.
  Key(plat::VK_TAB);
  // With no active control, Tab moves the focus to the memo.
  EXPECT_TRUE(form_->Memo1()->Focused());
}

TEST_F(StandardControlsTest, FontChangesReachTheChildrenThatFollowTheirParent) {
  TLabel* own_font = form_->Label1();
  own_font->Font()->SetName("Serif");  // no longer follows the form
  EXPECT_FALSE(own_font->ParentFont());
  form_->Show();
  Pump();
  // Children that still follow the parent font take the new height; the label, with its own font,
  // keeps its own.
  form_->Font()->SetHeight(-20);
  EXPECT_EQ(form_->Button1()->Font()->Height(), -20);
  EXPECT_TRUE(form_->Button1()->ParentFont());
  EXPECT_NE(own_font->Font()->Height(), -20);
  // The window draws with the new font.
  EXPECT_EQ(plat::SendMessage(form_->Button1()->Handle(), plat::WM_GETFONT, 0, 0),
            reinterpret_cast<plat::LRESULT>(form_->Button1()->Font()->Handle()));
}

}  // namespace
}  // namespace fwtest

namespace fwtest {
namespace {

using namespace fw;

TEST_F(StandardControlsTest, ConstraintsLimitTheSize) {
  TLabel* label = form_->Label1();
  label->Constraints()->SetMinWidth(50);
  label->Constraints()->SetMaxHeight(20);
  // The requested 10x40 is raised to the minimum width and cut to the maximum height.
  label->SetBounds(0, 0, 10, 40);
  EXPECT_EQ(label->Width(), 50);
  EXPECT_EQ(label->Height(), 20);
  // A maximum below the minimum is raised to it.
  label->Constraints()->SetMaxWidth(30);
  EXPECT_EQ(label->Constraints()->MinWidth(), 30);
  // The width follows the new limit at once, dropping from 50 to 30.
  EXPECT_EQ(label->Width(), 30);
}

}  // namespace
}  // namespace fwtest

namespace fwtest {
namespace {

using namespace fw;

// Paints itself green, with a window-less child on top.
class TSwatch : public TCustomControl {
  Q88_CLASS(TSwatch, TCustomControl)
 public:
  TSwatch() { control_style_.Include(csOpaque); }
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    Canvas()->Brush()->SetColor(clLime);
    // Fills the whole client area, so every pixel the label does not cover is lime.
    Canvas()->FillRect(ClientRect());
  }
};
const TClassInfo& TSwatch::StaticClass() {
  static const auto info = MakeClassInfo<TSwatch>("TSwatch");
  return *info;
}

TEST_F(StandardControlsTest, CustomControlsPaintOnTheirCanvasWithTheirWindowlessChildren) {
  auto* swatch = form_->CreateOwned<TSwatch>();
  swatch->SetParent(form_);
  swatch->SetBounds(200, 4, 60, 16);
  auto* label = form_->CreateOwned<TLabel>();
  label->SetParent(swatch);
  label->SetAutoSize(false);
  // The label covers x 40 to 60 of the 60-wide swatch and is drawn over the green.
  label->SetBounds(40, 0, 20, 16);
  label->SetColor(clRed);
  form_->Show();
  Pump();
  EXPECT_GE(swatch->paints, 1);
  EXPECT_EQ(ScreenPixel(ScreenPoint(swatch, 5, 5)), 0x00FF00u);
  // x 50 lies inside the label, which is drawn after the swatch's own painting.
  EXPECT_EQ(ScreenPixel(ScreenPoint(swatch, 50, 5)), 0xFF0000u);
  // Outside painting the canvas borrows a context of the window.
  swatch->Canvas()->Brush()->SetColor(clBlue);
  swatch->Canvas()->FillRect(Rect(0, 0, 10, 10));
  // FreeHandle gives back the borrowed context, and the blue fill then shows on screen.
  static_cast<TCallbackCanvas*>(swatch->Canvas())->FreeHandle();
  EXPECT_EQ(ScreenPixel(ScreenPoint(swatch, 5, 5)), 0x0000FFu);
  // Invalidate repaints the whole control from Paint.
  const int before = swatch->paints;
  swatch->Invalidate();
  Pump();
  // Exactly one repaint, which covers the blue square with green again.
  EXPECT_EQ(swatch->paints, before + 1);
  EXPECT_EQ(ScreenPixel(ScreenPoint(swatch, 5, 5)), 0x00FF00u);
}

}  // namespace
}  // namespace fwtest
