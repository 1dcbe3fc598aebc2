// The skinned memo in a window description: it is made from the text form with its published
// properties, its drawn bars work once the form shows, and writing the form back stores the memo
// but not the in-place bars that sit on the form.
#include <gtest/gtest.h>

#include <string>

#include "controls_fixture.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "platform/win/controls/scroll_bar.h"
#include "skin/controls/te_controls_unit.h"
#include "skin/controls/te_inplace_scroll_bar.h"
#include "skin/controls/te_memo.h"
#include "skin/controls/te_scroll_bar.h"
#include "skin/controls/te_sub_scroll_bar.h"

namespace {

using ctltest::ControlsTest;

// The updater's message area, shortened.
const char* const kDescription =
    "object Form1: TForm\r\n"
    "  Left = 10\r\n"
    "  Top = 10\r\n"
    "  Width = 420\r\n"
    "  Height = 360\r\n"
    "  object mReceive: TTeMemo\r\n"
    "    Left = 1\r\n"
    "    Top = 17\r\n"
    "    Width = 353\r\n"
    "    Height = 273\r\n"
    "    Lines.Strings = (\r\n"
    "      #20316#26989#31995#32113#25903#25588#65306\r\n"
    "      'Windows 2000 / XP'\r\n"
    "      '')\r\n"
    "    ReadOnly = True\r\n"
    "    ScrollBars = ssVertical\r\n"
    "    ThemeObject = 'message'\r\n"
    "    TabOrder = 0\r\n"
    "  end\r\n"
    "end\r\n";

using MemoStreamTest = ControlsTest;

// The skinned controls are set up before the description that names TTeMemo is read; the text form
// is turned into the binary form and read into a plain form.
TEST_F(MemoStreamTest, MemoIsMadeFromTheWindowDescription) {
  te::InitSkinControls();
  fw::TForm form;
  fw::ReadComponentFromBytes(form, fw::ObjectTextToBinary(kDescription));
  auto* memo = fw::As<te::TTeMemo>(form.FindComponent("mReceive"));
  ASSERT_NE(memo, nullptr);
  // Width 353 and height 273 from left 1 and top 17 give right 354 and bottom 290.
  EXPECT_EQ(memo->BoundsRect(), fw::Rect(1, 17, 354, 290));
  // The trailing '' entry counts as a third, empty line.
  ASSERT_EQ(memo->Lines()->Count(), 3);
  EXPECT_EQ(memo->Lines()->Get(0), "\xE4\xBD\x9C\xE6\xA5\xAD\xE7\xB3\xBB\xE7\xB5\xB1\xE6\x94\xAF\xE6\x8F\xB4\xEF\xBC\x9A");
  EXPECT_EQ(memo->Lines()->Get(1), "Windows 2000 / XP");
  EXPECT_TRUE(memo->ReadOnly());
  EXPECT_EQ(memo->ScrollBars(), fw::ssVertical);
  EXPECT_EQ(memo->ThemeObject(), "message");
  EXPECT_EQ(memo->Parent(), &form);

  // The bars are checked only after the form shows and is pumped, when the memo has a window and a
  // native bar to follow.
  form.Show();
  Pump();
  te::TTeInplaceScrollBar* vert = memo->SubScrollBar()->VertScrollBar();
  EXPECT_EQ(vert->Parent(), &form);
  EXPECT_TRUE(vert->Visible());
  EXPECT_FALSE(memo->SubScrollBar()->HorzScrollBar()->Visible());
  plat::SCROLLINFO si;
  si.fMask = plat::SIF_ALL;
  ASSERT_TRUE(plat::GetScrollInfo(memo->WindowHandle(), plat::SB_VERT, &si));
  EXPECT_EQ(vert->ScrollBar()->Max(), si.nMax);

  // The written form holds the memo and its theme object, but not the in-place bar, even though
  // that bar is the form's child.
  const std::string written = fw::ObjectBinaryToText(fw::WriteComponentToBytes(form));
  EXPECT_NE(written.find("object mReceive: TTeMemo"), std::string::npos) << written;
  EXPECT_NE(written.find("ThemeObject = 'message'"), std::string::npos) << written;
  EXPECT_EQ(written.find("TTeInplaceScrollBar"), std::string::npos) << written;
}

}  // namespace
