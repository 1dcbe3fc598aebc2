/*
 * Describes the stock button kinds and builds their glyphs at run time from text pictures.
 * kStockButtons is indexed by kind, and entry 0 serves both the custom kind and out-of-range
 * kinds. Each picture becomes an in-memory 4-bit BMP with its normal and disabled cells side by
 * side, and each BMP is registered once under the kind's Picture name. StockButtonGlyph loads a
 * glyph from that registry on first request and caches it until FreeStockButtonGlyphs.
 */
#include "skin/controls/te_stock_buttons.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/graphics/bitmap.h"
#include "framework/resources/resource_registry.h"

namespace te {

namespace {

// This is the side of one picture cell in pixels. Each glyph bitmap is two cells wide and one cell
// high.
constexpr int kCell = 16;
constexpr std::size_t kKinds = 11;  // bkCustom .. bkAll

// Entry i + 1 is registered with kPictures[i], so the two tables must keep the same order.
constexpr std::array<TTeStockButton, kKinds> kStockButtons{{
    {"", fw::mrNone, false, ""},
    {"OK", fw::mrOk, true, "TE_BTN_OK"},
    {"Cancel", fw::mrCancel, false, "TE_BTN_CANCEL"},
    {"&Help", fw::mrNone, false, "TE_BTN_HELP"},
    {"&Yes", fw::mrYes, true, "TE_BTN_YES"},
    {"&No", fw::mrNo, false, "TE_BTN_NO"},
    {"&Close", fw::mrNone, false, "TE_BTN_CLOSE"},
    {"Abort", fw::mrAbort, false, "TE_BTN_ABORT"},
    {"&Retry", fw::mrRetry, false, "TE_BTN_RETRY"},
    {"&Ignore", fw::mrIgnore, false, "TE_BTN_IGNORE"},
    {"&All", fw::mrAll, false, "TE_BTN_ALL"},
}};

// The normal cell of each picture (bkOK .. bkAll), one row of text per pixel row. Letters pick
// colours of the 16-colour palette below; '.' is the background, which the bottom-left pixel
// makes the key colour.
using Cell = std::array<const char*, kCell>;
constexpr std::array<Cell, kKinds - 1> kPictures{{
    // TE_BTN_OK
    {"................",
     "................",
     "................",
     ".............gg.",
     "............ggg.",
     "...........ggg..",
     "..........ggg...",
     "..gg.....ggg....",
     "..ggg...ggg.....",
     "...ggg.ggg......",
     "....ggggg.......",
     ".....ggg........",
     "......g.........",
     "................",
     "................",
     "................"},
    // TE_BTN_CANCEL
    {"................",
     "................",
     "...rr......rr...",
     "...rrr....rrr...",
     "....rrr..rrr....",
     ".....rrrrrr.....",
     "......rrrr......",
     "......rrrr......",
     ".....rrrrrr.....",
     "....rrr..rrr....",
     "...rrr....rrr...",
     "...rr......rr...",
     "................",
     "................",
     "................",
     "................"},
    // TE_BTN_HELP
    {"................",
     ".....nnnnn......",
     "....nn...nn.....",
     "....nn...nn.....",
     ".........nn.....",
     "........nn......",
     ".......nn.......",
     "......nn........",
     "......nn........",
     "................",
     "......nn........",
     "......nn........",
     "................",
     "................",
     "................",
     "................"},
    // TE_BTN_YES
    {"................",
     "................",
     "..kk......kk....",
     "...kk....kk.....",
     "....kk..kk......",
     ".....kkkk.......",
     "......kk........",
     "......kk........",
     "......kk........",
     "......kk.....tt.",
     "......kk....ttt.",
     "...........ttt..",
     "...tt.....ttt...",
     "....tt...ttt....",
     ".....ttttt......",
     "......ttt......."},
    // TE_BTN_NO
    {"................",
     ".....rrrrrr.....",
     "....rr....rr....",
     "...rr....rrr....",
     "..rr....rr.rr...",
     "..r....rr...r...",
     "..r...rr....r...",
     "..r..rr.....r...",
     "..r.rr......r...",
     "..rrr......rr...",
     "...rr.....rr....",
     "....rr...rr.....",
     ".....rrrrrr.....",
     "................",
     "................",
     "................"},
    // TE_BTN_CLOSE
    {"................",
     "...kkkkkkkkk....",
     "...kooooooook...",
     "...koooooooook..",
     "...kooooooooook.",
     "...kooooooooook.",
     "...koooooookook.",
     "...koooooookook.",
     "...kooooooooook.",
     "...kooooooooook.",
     "...kooooooooook.",
     "...kooooooooook.",
     "...kooooooooook.",
     "...kkkkkkkkkkkk.",
     "................",
     "................"},
    // TE_BTN_ABORT
    {"................",
     ".....rrrrrr.....",
     "....rrrrrrrr....",
     "...rrrrrrrrrr...",
     "..rrrwrrrrwrrr..",
     "..rrrrwrrwrrrr..",
     "..rrrrrwwrrrrr..",
     "..rrrrrwwrrrrr..",
     "..rrrrwrrwrrrr..",
     "..rrrwrrrrwrrr..",
     "...rrrrrrrrrr...",
     "....rrrrrrrr....",
     ".....rrrrrr.....",
     "................",
     "................",
     "................"},
    // TE_BTN_RETRY
    {"................",
     "................",
     ".....gggggg.....",
     "....gg....gg.g..",
     "...gg......ggg..",
     "...g......gggg..",
     "..gg............",
     "..g.............",
     "..g.............",
     "..gg............",
     "...g.......g....",
     "...gg.....gg....",
     "....gg...gg.....",
     ".....ggggg......",
     "................",
     "................"},
    // TE_BTN_IGNORE
    {"................",
     "................",
     "................",
     "................",
     "..........n.....",
     "..........nn....",
     "..nnnnnnnnnnn...",
     "..nnnnnnnnnnnn..",
     "..nnnnnnnnnnn...",
     "..........nn....",
     "..........n.....",
     "................",
     "................",
     "................",
     "................",
     "................"},
    // TE_BTN_ALL
    {"................",
     "................",
     "..........g.....",
     ".........gg.....",
     "..g.....gg...g..",
     "..gg...gg...gg..",
     "...gg.gg...gg...",
     "....ggg...gg.g..",
     ".....g...gg.gg..",
     "........gg.gg...",
     ".......gg.gg....",
     "..........g.....",
     "................",
     "................",
     "................",
     "................"},
}};

// This is checked at compile time because Cells reads all 16 characters of every row, and a
// shorter row would be read past its end.
constexpr bool AllRowsFull() {
  for (const Cell& picture : kPictures) {
    for (const char* row : picture) {
      int n = 0;
      while (row[n] != 0) ++n;
      if (n != kCell) return false;
    }
  }
  return true;
}
static_assert(AllRowsFull(), "every picture row has one character per pixel");

// The 16 standard colours, as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> kPalette{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                 0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
constexpr std::uint8_t kBackground = 13;  // magenta
constexpr std::uint8_t kDisabledInk = 8;  // grey
constexpr std::uint8_t kDisabledLight = 15;

// Maps picture letters to palette slots. The '.' character and any unknown letter become the
// background slot.
std::uint8_t PaletteIndex(char c) {
  switch (c) {
    case 'k': return 0;
    case 'g': return 2;
    case 'o': return 3;
    case 'n': return 4;
    case 't': return 6;
    case 'r': return 9;
    case 'w': return 15;
    default: return kBackground;
  }
}

// Both cells as palette indexes, rows top to bottom: the picture, then its disabled form (grey
// ink with a light edge below and to the right).
std::array<std::array<std::uint8_t, 2 * kCell>, kCell> Cells(const Cell& picture) {
  // Columns 0..15 hold the normal cell and columns 16..31 the disabled one. Both start as
  // background.
  std::array<std::array<std::uint8_t, 2 * kCell>, kCell> px{};
  for (auto& row : px) row.fill(kBackground);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const std::uint8_t c = PaletteIndex(picture[static_cast<std::size_t>(y)][x]);
      px[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
      // The first pass copies the picture. For each ink pixel it also puts a light pixel one down
      // and one right in the disabled cell, unless that would fall outside the cell.
      if (c != kBackground && x + 1 < kCell && y + 1 < kCell) {
        px[static_cast<std::size_t>(y + 1)][static_cast<std::size_t>(kCell + x + 1)] = kDisabledLight;
      }
    }
  }
  // The grey ink is painted over the disabled cell afterwards, so light is left only where the
  // shifted shape falls on background. Example: a lone ink pixel at (3, 4) gives grey at (19, 4)
  // and light at (20, 5).
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      if (PaletteIndex(picture[static_cast<std::size_t>(y)][x]) != kBackground) {
        px[static_cast<std::size_t>(y)][static_cast<std::size_t>(kCell + x)] = kDisabledInk;
      }
    }
  }
  return px;
}

// Writes little-endian, the byte order BMP headers use for their fields.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A 4-bit bottom-up BMP file of one picture's two cells.
std::vector<std::uint8_t> BmpFile(const Cell& picture) {
  constexpr std::uint32_t kWidth = 2 * kCell;
  // 32 pixels at 4 bits make 16 bytes per row, so the rows already meet BMP's four-byte alignment
  // without padding.
  constexpr std::uint32_t kStride = kWidth / 2;  // 16 bytes, already a multiple of 4
  constexpr std::uint32_t kPixelBytes = kStride * kCell;
  // Pixels follow the 14-byte file header, the 40-byte info header and 16 four-byte palette
  // entries. That is 118 bytes, which makes the whole file 118 + 256 = 374 bytes.
  constexpr std::uint32_t kOffset = 14 + 40 + 16 * 4;
  const auto px = Cells(picture);
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  // The file header holds the total size, a zero reserved field and the pixel offset.
  Put32(out, kOffset + kPixelBytes);
  Put32(out, 0);
  Put32(out, kOffset);
  // The info header holds its own size, a width of 32, a positive height of 16, one plane, 4 bits
  // per pixel and no compression. Then come the pixel byte count, the two resolution fields, and
  // 16 colours both used and important.
  Put32(out, 40);
  Put32(out, kWidth);
  Put32(out, kCell);
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 0);
  Put32(out, kPixelBytes);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 16);
  Put32(out, 16);
  // Each palette entry is written from its 0xRRGGBB value as blue, green, red and then a zero
  // byte.
  for (std::uint32_t rgb : kPalette) {
    out.push_back(static_cast<std::uint8_t>(rgb));
    out.push_back(static_cast<std::uint8_t>(rgb >> 8));
    out.push_back(static_cast<std::uint8_t>(rgb >> 16));
    out.push_back(0);
  }
  // A positive height means rows are stored bottom-up, so they are written last to first. The left
  // pixel of each pair goes in the high nibble.
  for (int y = kCell - 1; y >= 0; --y) {
    const auto& row = px[static_cast<std::size_t>(y)];
    for (std::size_t x = 0; x < kWidth; x += 2) {
      out.push_back(static_cast<std::uint8_t>((row[x] << 4) | row[x + 1]));
    }
  }
  return out;
}

// Holds one cached bitmap per kind, each empty until StockButtonGlyph loads it. Slot 0 is never
// filled.
std::array<std::unique_ptr<fw::TBitmap>, kKinds>& Glyphs() {
  static std::array<std::unique_ptr<fw::TBitmap>, kKinds> glyphs;
  return glyphs;
}

}  // namespace

const TTeStockButton& StockButton(TBitBtnKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  // Kinds outside the table fall back to the empty custom entry.
  return kStockButtons[index < kKinds ? index : 0];
}

void RegisterStockButtonResources() {
  // The registry keeps views, so the files live for the whole program.
  static const std::vector<std::vector<std::uint8_t>> files = [] {
    std::vector<std::vector<std::uint8_t>> made;
    for (const Cell& picture : kPictures) made.push_back(BmpFile(picture));
    for (std::size_t i = 0; i < made.size(); ++i) fw::RegisterResourceStream(kStockButtons[i + 1].Picture, made[i]);
    return made;
  }();
  (void)files;
}

const fw::TBitmap* StockButtonGlyph(TBitBtnKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  // Returns no glyph for the custom kind, for kinds outside the table, or when the resource is not
  // found. A failed lookup leaves the slot empty, so the next call tries again.
  if (index == 0 || index >= kKinds) return nullptr;
  std::unique_ptr<fw::TBitmap>& slot = Glyphs()[index];
  if (slot == nullptr) {
    // Registration happens here too, so a glyph can be requested before anything else registers
    // the resources.
    RegisterStockButtonResources();
    const auto bytes = fw::FindResourceStream(kStockButtons[index].Picture);
    if (!bytes) return nullptr;
    auto bitmap = std::make_unique<fw::TBitmap>();
    bitmap->LoadFromBytes(*bytes);
    slot = std::move(bitmap);
  }
  // The bitmap stays owned by the cache and the pointer is valid only until FreeStockButtonGlyphs
  // resets the slot.
  return slot.get();
}

// Only the loaded bitmaps are dropped. The registered files stay, so a later request loads the
// glyph again.
void FreeStockButtonGlyphs() {
  for (auto& glyph : Glyphs()) glyph.reset();
}

}  // namespace te
