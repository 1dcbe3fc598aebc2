/*
 * Tests the system colour table and brushes, system metrics and parameters, and text conversion
 * between UTF-8, UTF-16 and Big5. SetScreenMetrics changes the screen size and work area that
 * GetSystemMetrics and SPI_GETWORKAREA then read back. The conversion checks cover replacement of
 * malformed input, the size-query form of MultiByteToWideChar, and the error codes left in
 * GetLastError.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/gdi.h"

namespace plat {
namespace {

TEST(SystemColors, ClassicSchemeAndBrushes) {
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), 0xC0C0C0u);
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), 0x808080u);
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), 0xFFFFFFu);
  EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), RGB(0, 0, 128));
  // Indexes outside the table give 0.
  EXPECT_EQ(GetSysColor(31), 0u);
  EXPECT_EQ(GetSysColor(-1), 0u);
  // Every index up to COLOR_MAX_INDEX has a brush whose LOGBRUSH colour matches GetSysColor.
  for (int i = 0; i <= COLOR_MAX_INDEX; ++i) {
    HBRUSH b = GetSysColorBrush(i);
    LOGBRUSH lb{};
    ASSERT_EQ(GetObject(b, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbColor, GetSysColor(i));
    EXPECT_TRUE(DeleteObject(b));
    EXPECT_EQ(GetObjectType(b), OBJ_BRUSH) << "system brushes survive DeleteObject";
  }
  EXPECT_EQ(GetSysColorBrush(31), nullptr);
}

TEST(SystemMetrics, ClassicSizesScreenAndParameters) {
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 18);
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
  EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), 16);
  EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
  EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
  EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
  EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
  // An unknown metric index gives 0.
  EXPECT_EQ(GetSystemMetrics(12345), 0);

  SetScreenMetrics(1280, 1024, RECT{0, 0, 1280, 994});
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
  RECT work{};
  ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_EQ(work, (RECT{0, 0, 1280, 994}));
  SetScreenMetrics(1024, 768, RECT{});
  SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(work, (RECT{0, 0, 1024, 768})) << "an empty work area is the whole screen";

  NONCLIENTMETRICS ncm;
  ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0));
  EXPECT_EQ(ncm.iCaptionHeight, GetSystemMetrics(SM_CYCAPTION));
  EXPECT_EQ(ncm.lfCaptionFont.lfWeight, FW_BOLD);
  EXPECT_EQ(std::string(ncm.lfMessageFont.lfFaceName), "Tahoma");
  // A cbSize that is too small makes the call fail.
  ncm.cbSize = 3;
  EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, &ncm, 0));
  int delay = -1;
  DWORD speed = 99;
  BOOL full = FALSE;
  EXPECT_TRUE(SystemParametersInfo(SPI_GETKEYBOARDDELAY, 0, &delay, 0));
  EXPECT_TRUE(SystemParametersInfo(SPI_GETKEYBOARDSPEED, 0, &speed, 0));
  EXPECT_TRUE(SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &full, 0));
  // Only the ranges are fixed: keyboard delay 0..3 and speed at most 31.
  EXPECT_TRUE(delay >= 0 && delay <= 3);
  EXPECT_LE(speed, 31u);
  EXPECT_FALSE(SystemParametersInfo(0x9999, 0, &delay, 0));
}

TEST(CodePage, Utf8Utf16AndBig5) {
  EXPECT_EQ(Utf8ToUtf16("Q88 軟體"), u"Q88 軟體");
  EXPECT_EQ(Utf16ToUtf8(u"燒錄完成."), "燒錄完成.");
  // A four-byte sequence becomes a UTF-16 surrogate pair.
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), std::u16string(u"\xD83D\xDE00"));
  // Malformed input never crashes and never loses the rest of the text.
  EXPECT_EQ(Utf8ToUtf16("a\xC3"), u"a\uFFFD");
  // Each byte of the overlong form becomes its own U+FFFD, and decoding picks up again at 'b'.
  EXPECT_EQ(Utf8ToUtf16("a\xC0\xAF" "b"), u"a\uFFFD\uFFFDb") << "overlong form";
  EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD") << "encoded surrogate";
  // A lone surrogate becomes the three-byte UTF-8 form of U+FFFD.
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");

  // Big5 bytes of 燒錄完成. : BF 4E BF FD A7 B9 A6 A8 2E
  const char big5[] = "\xBF\x4E\xBF\xFD\xA7\xB9\xA6\xA8.";
  // A length of -1 reads up to the terminator and counts it; a null buffer asks only for the size.
  int n = MultiByteToWideChar(CP_BIG5, 0, big5, -1, nullptr, 0);
  ASSERT_EQ(n, 6) << "five characters and the terminator";
  std::u16string wide(static_cast<std::size_t>(n), u'\0');
  ASSERT_EQ(MultiByteToWideChar(CP_BIG5, 0, big5, -1, wide.data(), n), n);
  EXPECT_EQ(wide, std::u16string(u"燒錄完成.", 6));
  char back[16] = {};
  // Four double-byte characters, the '.' and the terminator: 8 + 1 + 1 = 10 bytes.
  EXPECT_EQ(WideCharToMultiByte(CP_BIG5, 0, wide.data(), -1, back, sizeof back, nullptr, nullptr), 10);
  EXPECT_STREQ(back, big5);

  char16_t tiny[2];
  // The output buffer holds two units but three are needed, so the call returns 0.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 3, tiny, 2), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // MB_ERR_INVALID_CHARS turns an invalid byte into a failure instead of a replacement character.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "\xFF", 1, tiny, 2), 0);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
  BOOL used = FALSE;
  char out[4] = {};
  // A character with no Big5 form is written as '?' and the used flag is set.
  EXPECT_EQ(WideCharToMultiByte(CP_BIG5, 0, u"\u00E9", 1, out, sizeof out, nullptr, &used), 1);
  EXPECT_EQ(out[0], '?');
  EXPECT_TRUE(used);
}

}  // namespace
}  // namespace plat
