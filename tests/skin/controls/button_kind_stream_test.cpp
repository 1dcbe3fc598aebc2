// The push button's stock kinds and pictures, the cell count a new picture sets, and the button in
// a window description: read with the properties the updater's window stores, written back
// without its defaults, and read again unchanged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls_fixture.h"
#include "framework/classes/prop_list.h"
#include "framework/graphics/bitmap.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "skin/controls/te_button.h"
#include "skin/controls/te_controls_unit.h"
#include "skin/controls/te_font_options.h"

namespace {

using ctltest::ControlsTest;
using te::TTeButton;

// A form whose description binds the buttons' clicks to a published method.
class TButtonHost : public fw::TForm {
  Q88_CLASS(TButtonHost, fw::TForm)
 public:
  // The sender is cast to a component, so this handler works only for senders that are components;
  // it records their Name.
  void ButtonClick(fw::TObject* sender) { clicked.push_back(static_cast<fw::TComponent*>(sender)->Name()); }
  // Looks up a child component by name and casts it to a button; the tests check for null before
  // they use the result.
  TTeButton* Button(const char* name) const { return fw::As<TTeButton>(FindComponent(name)); }
  std::vector<std::string> clicked;
};

}  // namespace

// Registers ButtonClick under that name so the description's "OnClick = ButtonClick" can bind to
// it when it is read.
const fw::TClassInfo& TButtonHost::StaticClass() {
  static const auto info = fw::MakeClassInfo<TButtonHost>(
      "TButtonHost", [](auto& p) { p.Method("ButtonClick", &TButtonHost::ButtonClick); });
  return *info;
}

namespace {

// Two buttons as the updater's window holds them, and a stock OK button with a caption of its own.
const char* const kHostText = R"(object ButtonHost: TButtonHost
  Left = 0
  Top = 0
  Width = 400
  Height = 400
  Caption = 'host'
  object Button_Download: TTeButton
    Left = 1
    Top = 297
    Width = 169
    Height = 41
    Caption = #38283#22987#26356#26032
    FontOptions.SizeDelta = 10
    ImageIndex = 0
    TabOrder = 4
    OnClick = ButtonClick
  end
  object Button_Exit_System: TTeButton
    Left = 185
    Top = 297
    Width = 169
    Height = 41
    Caption = #32080#26463#31243#24335
    FontOptions.SizeDelta = 10
    ImageIndex = 0
    TabOrder = 5
    OnClick = ButtonClick
  end
  object OkButton: TTeButton
    Left = 10
    Top = 10
    Width = 75
    Height = 25
    Caption = 'Fine'
    Kind = bkOK
    TabOrder = 6
  end
end
)";

// Every test reads or builds buttons with the skin control classes registered, so the reader can
// create TTeButton from its class name.
class ButtonKindStreamTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    te::InitSkinControls();  // registers TTeButton for the reader
  }
  // Creates an empty host and fills it from a binary component stream; the tests produce that
  // stream from kHostText with ObjectTextToBinary.
  std::unique_ptr<TButtonHost> Read(const std::vector<std::uint8_t>& bytes) {
    auto host = std::make_unique<TButtonHost>();
    fw::ReadComponentFromBytes(*host, bytes);
    return host;
  }
};

// Each stock kind must set its caption, modal result and Default flag, plus a 32 by 16 picture
// made of two 16 by 16 cells side by side: normal on the left, disabled on the right.
TEST_F(ButtonKindStreamTest, StockKindsBringCaptionResultDefaultAndPicture) {
  struct Case {
    te::TBitBtnKind kind;
    const char16_t* caption;
    fw::TModalResult result;
    bool is_default;
  };
  const Case cases[] = {
      {te::bkOK, u"OK", fw::mrOk, true},         {te::bkCancel, u"Cancel", fw::mrCancel, false},
      {te::bkHelp, u"&Help", fw::mrNone, false}, {te::bkYes, u"&Yes", fw::mrYes, true},
      {te::bkNo, u"&No", fw::mrNo, false},       {te::bkClose, u"&Close", fw::mrNone, false},
      {te::bkAbort, u"Abort", fw::mrAbort, false}, {te::bkRetry, u"&Retry", fw::mrRetry, false},
      {te::bkIgnore, u"&Ignore", fw::mrIgnore, false}, {te::bkAll, u"&All", fw::mrAll, false},
  };
  for (const Case& c : cases) {
    TTeButton button;
    button.SetKind(c.kind);
    EXPECT_EQ(button.Caption(), c.caption) << "kind " << c.kind;
    EXPECT_EQ(button.ModalResult(), c.result) << "kind " << c.kind;
    EXPECT_EQ(button.Default(), c.is_default) << "kind " << c.kind;
    EXPECT_EQ(button.NumGlyphs(), 2) << "kind " << c.kind;
    const fw::TBitmap* glyph = button.Glyph();
    ASSERT_EQ(glyph->Width(), 32) << "kind " << c.kind;
    ASSERT_EQ(glyph->Height(), 16) << "kind " << c.kind;
    // The two cells differ, and both have pixels other than the key colour.
    const std::uint32_t key = glyph->ScanLine(15)[0] & 0xFFFFFF;
    int normal = 0;
    int disabled = 0;
    bool differ = false;
    // Pixel x of the left cell is compared with pixel 16 + x of the right cell, counting non-key
    // pixels in each cell on the way.
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const std::uint32_t a = glyph->ScanLine(y)[x] & 0xFFFFFF;
        const std::uint32_t b = glyph->ScanLine(y)[16 + x] & 0xFFFFFF;
        normal += a != key;
        disabled += b != key;
        differ = differ || a != b;
      }
    }
    EXPECT_GT(normal, 0) << "kind " << c.kind;
    EXPECT_GT(disabled, 0) << "kind " << c.kind;
    EXPECT_TRUE(differ) << "kind " << c.kind;
  }
}

// Switching to bkCustom keeps the caption, modal result, Default flag and picture that bkYes set.
TEST_F(ButtonKindStreamTest, CustomKindKeepsWhatTheStockKindSet) {
  TTeButton button;
  button.SetKind(te::bkYes);
  button.SetKind(te::bkCustom);
  EXPECT_EQ(button.Caption(), u"&Yes");
  EXPECT_EQ(button.ModalResult(), fw::mrYes);
  EXPECT_TRUE(button.Default());
  EXPECT_FALSE(button.Glyph()->Empty());
}

// A new picture sets the cell count only when its width is a whole multiple of its height: 40 / 16
// is not, so the count stays 3, while 64 / 16 gives 4. For 80 / 16 the test expects 1.
TEST_F(ButtonKindStreamTest, NewPictureSetsTheCellCount) {
  TTeButton button;
  button.SetNumGlyphs(3);
  fw::TBitmap picture(40, 16);
  button.SetGlyph(&picture);
  EXPECT_EQ(button.NumGlyphs(), 3);  // not a whole multiple: unchanged
  picture.SetSize(64, 16);
  button.SetGlyph(&picture);
  EXPECT_EQ(button.NumGlyphs(), 4);
  picture.SetSize(80, 16);
  button.SetGlyph(&picture);
  EXPECT_EQ(button.NumGlyphs(), 1);
}

// Caption is UTF-16 and Text is a narrow std::string; setting either one updates the other,
// including for non-ASCII characters.
TEST_F(ButtonKindStreamTest, CaptionAndFrameworkTextFollowEachOther) {
  TTeButton button;
  button.SetCaption(u"開始");
  EXPECT_EQ(button.Text(), "開始");
  button.SetText("結束");
  EXPECT_EQ(button.Caption(), u"結束");
}

// The #nnnnn character codes in the description must read back as the captions compared here, and
// every property the description leaves out must keep its default.
TEST_F(ButtonKindStreamTest, ReadsTheUpdaterButtons) {
  auto host = Read(fw::ObjectTextToBinary(kHostText));
  TTeButton* download = host->Button("Button_Download");
  TTeButton* ok = host->Button("OkButton");
  ASSERT_NE(download, nullptr);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(download->Caption(), u"開始更新");
  EXPECT_EQ(host->Button("Button_Exit_System")->Caption(), u"結束程式");
  EXPECT_EQ(download->FontOptions()->SizeDelta(), 10);
  EXPECT_EQ(download->ImageIndex(), 0);
  EXPECT_EQ(download->Width(), 169);
  EXPECT_EQ(download->Height(), 41);
  // Everything else keeps its default.
  EXPECT_EQ(download->Kind(), te::bkCustom);
  EXPECT_EQ(download->NumGlyphs(), 1);
  EXPECT_EQ(download->Spacing(), 4);
  EXPECT_EQ(download->ThemeObject(), "default");
  EXPECT_EQ(download->Performance(), te::zupDoubleBuffer);
  EXPECT_EQ(download->Alignment(), fw::taCenter);
  EXPECT_TRUE(download->TabStop());
  EXPECT_TRUE(download->Glyph()->Empty());
  const plat::POINT no_glyph = download->GetGlyphSize();
  EXPECT_EQ(no_glyph.x, 0);  // ImageIndex 0 without an image list shows nothing
  // Click reaches the published method named in the description, which records the sender's name.
  download->Click();
  EXPECT_EQ(host->clicked, std::vector<std::string>{"Button_Download"});

  // A stock kind read after a stored caption keeps the caption.
  EXPECT_EQ(ok->Kind(), te::bkOK);
  EXPECT_EQ(ok->Caption(), u"Fine");
  EXPECT_EQ(ok->ModalResult(), fw::mrOk);
  EXPECT_TRUE(ok->Default());
  EXPECT_EQ(ok->NumGlyphs(), 2);
}

// Only properties that differ from their defaults are written; after the changes below, everything
// must read back the same.
TEST_F(ButtonKindStreamTest, WritesOnlyWhatDiffersAndReadsItBack) {
  auto host = Read(fw::ObjectTextToBinary(kHostText));
  TTeButton* ok = host->Button("OkButton");
  // A picture of its own on a stock button survives the round trip.
  fw::TBitmap picture(48, 16);
  // A single marked pixel checks that the picture's data survives the round trip, not just its
  // size.
  picture.ScanLine(3)[5] = 0xFF123456;
  ok->SetGlyph(&picture);
  ok->SetLayout(te::blGlyphTop);
  ok->SetThemeObject("big");

  // Written to binary and turned back into text so the test can search for property lines.
  const std::string text = fw::ObjectBinaryToText(fw::WriteComponentToBytes(*host));
  EXPECT_NE(text.find("FontOptions.SizeDelta = 10"), std::string::npos) << text;
  EXPECT_NE(text.find("ImageIndex = 0"), std::string::npos);
  EXPECT_NE(text.find("Caption = #38283#22987#26356#26032"), std::string::npos);
  EXPECT_NE(text.find("ThemeObject = 'big'"), std::string::npos);
  // The default ThemeObject, the default Spacing and ActiveDefault must not appear in the text at
  // all.
  EXPECT_EQ(text.find("ThemeObject = 'default'"), std::string::npos);
  EXPECT_EQ(text.find("Spacing"), std::string::npos);
  EXPECT_EQ(text.find("ActiveDefault"), std::string::npos);

  auto again = Read(fw::ObjectTextToBinary(text));
  TTeButton* ok2 = again->Button("OkButton");
  ASSERT_NE(ok2, nullptr);
  EXPECT_EQ(ok2->Caption(), u"Fine");
  EXPECT_EQ(ok2->Layout(), te::blGlyphTop);
  EXPECT_EQ(ok2->ThemeObject(), "big");
  EXPECT_EQ(ok2->NumGlyphs(), 3);
  ASSERT_EQ(ok2->Glyph()->Width(), 48);
  EXPECT_EQ(ok2->Glyph()->ScanLine(3)[5] & 0xFFFFFF, 0x123456u);
  EXPECT_EQ(again->Button("Button_Download")->FontOptions()->SizeDelta(), 10);
}

}  // namespace
