// The pure translations of the back end, without a server.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "platform/display/x11/clipboard.h"
#include "platform/display/x11/cursors.h"
#include "platform/display/x11/keymap.h"
#include "platform/display/x11/screen.h"
#include "platform/display/x11/text_input.h"
#include "platform/display/x11/window_hints.h"
#include "platform/display/x11/window_shape.h"

namespace plat::display::x11 {
namespace {

// Each case pairs a keysym with the virtual-key code it must give. Lower- and upper-case letters
// both give the upper-case character code, and function and keypad keys fall in runs: F1 is 0x70
// and F12 is 0x7B, KP_0 is 0x60 and KP_9 is 0x69. Keysyms with no mapping, such as XK_eacute, give
// 0.
TEST(X11KeymapTest, KeysymsMapToVirtualKeys) {
  struct Case {
    KeySym symbol;
    UINT virtual_key;
  };
  const Case cases[] = {
      {XK_a, 'A'},          {XK_Z, 'Z'},          {XK_0, '0'},           {XK_9, '9'},
      {XK_F1, 0x70},        {XK_F12, 0x7B},       {XK_KP_0, 0x60},       {XK_KP_9, 0x69},
      {XK_KP_Home, 0x24},   {XK_KP_Enter, 0x0D},  {XK_ISO_Left_Tab, 0x09}, {XK_Escape, 0x1B},
      {XK_Shift_R, 0x10},   {XK_Control_L, 0x11}, {XK_Alt_L, 0x12},      {XK_Prior, 0x21},
      {XK_Next, 0x22},      {XK_Insert, 0x2D},    {XK_Delete, 0x2E},     {XK_KP_Divide, 0x6F},
      {XK_semicolon, 0xBA}, {XK_apostrophe, 0xDE}, {XK_grave, 0xC0},     {XK_Num_Lock, 0x90},
      {XK_eacute, 0},       {XK_VoidSymbol, 0},
  };
  // The keysym is streamed in hex so that a failing case names the symbol it came from.
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromKeysym(c.symbol), c.virtual_key) << std::hex << c.symbol;
}

// Without an input method, the text comes from the keysym alone. Keysyms at 0x1000000 and above
// carry a code point in their low bits, Return gives a carriage return, keypad digits give the
// digit, and keys with no text, such as Left, give an empty string.
TEST(X11KeymapTest, TextFromKeysymWithoutInputMethod) {
  EXPECT_EQ(TextFromKeysym(XK_a), "a");
  EXPECT_EQ(TextFromKeysym(XK_eacute), "\xC3\xA9");
  EXPECT_EQ(TextFromKeysym(0x1000000 + 0x71D2), "\xE7\x87\x92");  // U+71D2, from the Unicode range
  EXPECT_EQ(TextFromKeysym(XK_Return), "\r");
  EXPECT_EQ(TextFromKeysym(XK_KP_7), "7");
  EXPECT_EQ(TextFromKeysym(XK_Left), "");
  EXPECT_EQ(TextFromKeysym(0x1000000 + 0xD800), "");  // a lone surrogate is no character
}

// The items are read as groups of four (x, y, width, height), one group per desktop. The chosen
// group becomes a left-top-right-bottom rectangle clipped to the screen, so {0, 24, 1024, 744}
// gives {0, 24, 1024, 768}. An empty, zero-size, off-screen or short list falls back to the whole
// screen.
TEST(X11ScreenTest, WorkAreaFromManagerItems) {
  const SIZE screen{1024, 768};
  struct Case {
    std::vector<unsigned long> items;
    unsigned long desktop;
    RECT expected;
  };
  const Case cases[] = {
      {{}, 0, {0, 0, 1024, 768}},
      {{0, 24, 1024, 744}, 0, {0, 24, 1024, 768}},
      {{0, 0, 1024, 768, 0, 0, 1024, 700}, 1, {0, 0, 1024, 700}},
      {{0, 0, 1024, 700}, 5, {0, 0, 1024, 700}},         // desktop out of range: the first
      {{0, 0, 5000, 5000}, 0, {0, 0, 1024, 768}},        // larger than the screen: clamped
      {{2000, 0, 100, 100}, 0, {0, 0, 1024, 768}},       // off screen: whole screen
      {{0, 0, 0, 0}, 0, {0, 0, 1024, 768}},
      {{1, 2, 3}, 0, {0, 0, 1024, 768}},                 // truncated
  };
  for (const Case& c : cases) EXPECT_EQ(WorkAreaFromItems(c.items, c.desktop, screen), c.expected);
}

// The input is left-top-right-bottom. {5, 5, 5, 10} has zero width and {3, 9, 1, 2} is inverted,
// so both are dropped. The third rectangle is 80000 wide: its x is clamped to -32768 and its width
// to 65535, while its height stays 1.
TEST(X11ShapeTest, RectanglesAreClampedToTheProtocolRange) {
  auto out = ToXRectangles({{0, 0, 10, 5}, {5, 5, 5, 10}, {-40000, 10, 40000, 11}, {3, 9, 1, 2}});
  ASSERT_EQ(out.size(), 2u);  // the empty and the inverted ones are dropped
  EXPECT_EQ(out[0].x, 0);
  EXPECT_EQ(out[0].width, 10);
  EXPECT_EQ(out[1].x, -32768);
  EXPECT_EQ(out[1].width, 65535);
  EXPECT_EQ(out[1].height, 1);
}

// The items are the width and height, then the pixels. Fewer pixels than width times height, or a
// zero size, yields no items at all.
TEST(X11HintsTest, IconItemsCarrySizeThenPixels) {
  EXPECT_EQ(IconPropertyItems(2, 1, {0xFF000001, 0x00FFFFFF}), (std::vector<unsigned long>{2, 1, 0xFF000001, 0x00FFFFFF}));
  EXPECT_TRUE(IconPropertyItems(2, 2, {1, 2, 3}).empty());  // fewer pixels than the size says
  EXPECT_TRUE(IconPropertyItems(0, 4, {}).empty());
}

// A character outside Latin-1 becomes a single '?', however many bytes it takes. Latin1ToUtf8
// widens a byte above 0x7F to two bytes.
TEST(X11ClipboardTextTest, Latin1Conversions) {
  EXPECT_EQ(Utf8ToLatin1("caf\xC3\xA9 \xE7\x87\x92!"), "caf\xE9 ?!");
  EXPECT_EQ(Utf8ToLatin1("\x80\xC3"), "??");  // stray and cut-off bytes
  EXPECT_EQ(Latin1ToUtf8("caf\xE9"), "caf\xC3\xA9");
}

// The loop walks every enumerator value from 0 through kHidden. Only kHidden may report a negative
// glyph.
TEST(X11CursorTest, EveryShapeHasAGlyphButHidden) {
  for (int s = 0; s <= static_cast<int>(CursorShape::kHidden); ++s) {
    auto shape = static_cast<CursorShape>(s);
    EXPECT_EQ(CursorFontGlyph(shape) < 0, shape == CursorShape::kHidden);
  }
}

}  // namespace
}  // namespace plat::display::x11
