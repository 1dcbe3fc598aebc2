// The stock buttons: for every kind but bkCustom, the caption, the modal result, whether the kind
// makes the button the form's default, and the picture. The pictures are 32 x 16 bitmaps in 16
// colours with two 16 x 16 cells (normal, disabled), linked into the program as resources
// ("TE_BTN_OK" ... "TE_BTN_ALL"); each is read on first use and shared for the process's life.
#pragma once

#include <string_view>

#include "framework/controls/control_types.h"
#include "skin/controls/te_button_types.h"

namespace fw {
class TBitmap;
}

namespace te {

struct TTeStockButton {
  std::string_view Caption;
  fw::TModalResult ModalResult = fw::mrNone;
  bool Default = false;
  std::string_view Picture;  // resource name
};

// bkCustom gives an entry with an empty caption and picture.
const TTeStockButton& StockButton(TBitBtnKind kind);

// Registers the ten pictures as resources (once).
void RegisterStockButtonResources();
// The kind's picture, read from its resource on first use; null for bkCustom or an unreadable
// resource.
const fw::TBitmap* StockButtonGlyph(TBitBtnKind kind);
// Frees the pictures read so far.
void FreeStockButtonGlyphs();

}  // namespace te
