// Renders a sample of what the updater shows (caption, close glyph, halftone, wrapped Chinese
// paragraph) into a PNG in the build tree, for inspection by eye, and checks that it was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <cstring>
#include <filesystem>
#include <string>

#include "gdi_test_support.h"
#include "platform/gdi/gdi.h"
#include "png_writer.h"

namespace plat {
namespace {

TEST(TextSample, RendersCaptionGlyphHalftoneAndParagraphToPng) {
  testing::MemoryCanvas c(360, 250, 0x00C0C0C0);
  HDC dc = c.dc();
  // Caption bar.
  RECT caption{0, 0, 360, 18};
  HBRUSH navy = CreateSolidBrush(GetSysColor(COLOR_ACTIVECAPTION));
  FillRect(dc, &caption, navy);
  LOGFONTA lf;
  lf.lfHeight = -11;
  lf.lfWeight = FW_BOLD;
  std::strcpy(lf.lfFaceName, "Tahoma");
  HFONT bold = CreateFontIndirect(&lf);
  HGDIOBJ old_font = SelectObject(dc, bold);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  RECT title{4, 0, 320, 18};
  DrawText(dc, "Tavu Q88  軟體更新程式", -1, &title, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  RECT close{340, 2, 356, 16};
  DrawFrameControl(dc, &close, DFC_CAPTION, DFCS_CAPTIONCLOSE);
  // Every frame control once, in a row at the bottom right.
  const UINT controls[][2] = {
      {DFC_CAPTION, DFCS_CAPTIONMIN}, {DFC_CAPTION, DFCS_CAPTIONMAX}, {DFC_CAPTION, DFCS_CAPTIONRESTORE},
      {DFC_CAPTION, DFCS_CAPTIONHELP}, {DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_PUSHED},
      {DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_INACTIVE}, {DFC_SCROLL, DFCS_SCROLLUP}, {DFC_SCROLL, DFCS_SCROLLDOWN},
      {DFC_SCROLL, DFCS_SCROLLLEFT}, {DFC_SCROLL, DFCS_SCROLLRIGHT | DFCS_PUSHED}, {DFC_SCROLL, DFCS_SCROLLUP | DFCS_FLAT},
      {DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_INACTIVE}, {DFC_MENU, DFCS_MENUCHECK}, {DFC_MENU, DFCS_MENUARROW},
      {DFC_BUTTON, DFCS_BUTTONPUSH}, {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED}};
  int left = 232;
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    RECT r{left + static_cast<int>(i % 6) * 20, 180 + static_cast<int>(i / 6) * 20, 0, 0};
    r.right = r.left + 16;
    r.bottom = r.top + (controls[i][0] == DFC_CAPTION ? 14 : 16);
    DrawFrameControl(dc, &r, controls[i][0], controls[i][1]);
  }

  // Halftone from an 8 x 8 checker pattern brush.
  testing::MemoryCanvas pattern(8, 8, 0x00FFFFFF);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if ((x + y) % 2 == 0) pattern.At(x, y) = 0x00000080;
  HBRUSH halftone = CreatePatternBrush(pattern.bitmap());
  RECT band{0, 22, 360, 34};
  FillRect(dc, &band, halftone);

  // A wrapped paragraph.
  lf.lfHeight = 12;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = CHINESEBIG5_CHARSET;
  std::strcpy(lf.lfFaceName, "華康細圓體");
  HFONT body = CreateFontIndirect(&lf);
  SelectObject(dc, body);
  SetTextColor(dc, RGB(0, 0, 0));
  const char* paragraph =
      "執行步驟:\r\n"
      "1. 確認手機在關機狀態，而且USB Cable沒插在手機上。"
      "2. 請按下Download按鍵，做\"建立連線\"。"
      "3. 按著手機上的KEY_1，插入USB Cable (別忘了此USB Cable必須先插在PC上)會自動找到COM 埠，"
      "此時將自動執行更新軟體的動作。";
  RECT text{6, 40, 226, 248};
  int height = DrawText(dc, paragraph, -1, &text, DT_WORDBREAK | DT_LEFT | DT_NOPREFIX);
  EXPECT_GT(height, 4 * 12) << "the paragraph wraps onto several lines";

  int caption_ink = 0, body_ink = 0;
  for (int y = 0; y < 18; ++y)
    for (int x = 4; x < 320; ++x) caption_ink += c.At(x, y) != 0x00000080;  // the caption colour as a pixel
  for (int y = 40; y < 248; ++y)
    for (int x = 226; x < 230; ++x) body_ink += c.At(x, y) != 0x00C0C0C0;
  EXPECT_GT(caption_ink, 100);
  EXPECT_EQ(body_ink, 0) << "nothing drawn right of the paragraph's rectangle";

  // Into the build tree under ctest, else the temporary directory: never the source tree.
#ifdef Q88_BINARY_DIR
  const std::string dir = Q88_BINARY_DIR;
#else
  const std::string dir = std::filesystem::temp_directory_path().string();
#endif
  std::string path = dir + "/gdi_text_sample.png";
  auto surface = GetBitmapSurface(c.bitmap());
  ASSERT_TRUE(testing::WritePng(*surface, path)) << path;
  std::printf("sample written to %s\n", path.c_str());
  // The caption and the start of the paragraph four times larger, to check glyph details.
  testing::MemoryCanvas zoom(4 * 180, 4 * 80);
  SetStretchBltMode(zoom.dc(), COLORONCOLOR);
  StretchBlt(zoom.dc(), 0, 0, 4 * 180, 4 * 40, dc, 0, 0, 180, 40, SRCCOPY);
  StretchBlt(zoom.dc(), 0, 4 * 40, 4 * 180, 4 * 40, dc, 180, 0, 180, 40, SRCCOPY);
  testing::MemoryCanvas controls_zoom(4 * 128, 4 * 60);
  StretchBlt(controls_zoom.dc(), 0, 0, 4 * 128, 4 * 60, dc, 230, 178, 128, 60, SRCCOPY);
  EXPECT_TRUE(testing::WritePng(*GetBitmapSurface(controls_zoom.bitmap()), dir + "/gdi_controls_zoom.png"));
  EXPECT_TRUE(testing::WritePng(*GetBitmapSurface(zoom.bitmap()), dir + "/gdi_text_zoom.png"));

  SelectObject(dc, old_font);
  DeleteObject(bold);
  DeleteObject(body);
  DeleteObject(navy);
  DeleteObject(halftone);
}

}  // namespace
}  // namespace plat
