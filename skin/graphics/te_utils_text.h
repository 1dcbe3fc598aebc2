// Text drawing and measuring on a device context, in wide (UTF-16) text: formatted text, text
// turned a quarter turn, fitting a text into a width with "...", and 8-bit code-page conversion.
#pragma once

#include <string>

#include "platform/gdi/gdi.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_rect.h"

namespace te {

// Draws with a transparent background; answers the text height. With DT_CALCRECT, `rect` is
// set to the text's extent and nothing is drawn.
int DrawText(plat::HDC dc, const std::u16string& text, RECT& rect, plat::UINT flags);
int DrawText(plat::HDC dc, const std::u16string& text, int x, int y);
// Draws the text turned a quarter turn (clockwise: reads downward), key-colour transparent over
// what is there; answers the height of the horizontal drawing.
int DrawVerticalText(plat::HDC dc, const std::u16string& text, const RECT& rect, bool clockwise, plat::UINT flags);
// Copies every pixel of `work` that is not the key colour into `target` turned a quarter turn:
// clockwise (x, y) -> (W - 1 - y, x), otherwise (y, H - 1 - x), W x H being the target's size.
void TurnQuarter(const TteBitmap& work, TteBitmap& target, bool clockwise);
int TextWidth(plat::HDC dc, const std::u16string& text, plat::UINT flags = 0);
int TextHeight(plat::HDC dc, const std::u16string& text);
// The text if it fits in `max_width`, else its longest prefix that fits with "..." appended.
std::u16string FormatStr(plat::HDC dc, const std::u16string& text, int max_width);
// Never fails: falls back to the default 8-bit code page, then to one "?" per byte.
std::u16string StringToWideString(plat::UINT code_page, const std::string& text);

}  // namespace te
