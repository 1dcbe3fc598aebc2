/*
 * Draws the predefined icons into 32 x 32 pixel buffers with three primitives: filled rectangles,
 * filled discs and single pixels, each clipped to the buffer. A Picture starts fully zero, so
 * every pixel no shape touches stays transparent. Later shapes overwrite earlier ones, which is
 * how rims and inner fills are layered.
 */
#include "platform/gdi/builtin_icons.h"

#include <cmath>

#include "platform/gdi/icon.h"

namespace plat {

namespace {

class Picture {
 public:
  Picture() : px_(kBuiltinIconSize * kBuiltinIconSize, 0) {}
  // Half-open: fills columns l to r - 1 and rows t to b - 1, so Fill(2, 4, 30, 28) covers 28 x 24
  // pixels.
  void Fill(int l, int t, int r, int b, std::uint32_t c) {
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) Set(x, y, c);
  }
  // A pixel belongs to the disc when its centre, at (x + 0.5, y + 0.5), lies within radius of (cx,
  // cy).
  void Disc(double cx, double cy, double radius, std::uint32_t c) {
    for (int y = 0; y < kBuiltinIconSize; ++y)
      for (int x = 0; x < kBuiltinIconSize; ++x)
        if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius) Set(x, y, c);
  }
  void Set(int x, int y, std::uint32_t c) {
    if (x >= 0 && y >= 0 && x < kBuiltinIconSize && y < kBuiltinIconSize) px_[static_cast<std::size_t>(y * kBuiltinIconSize + x)] = c;
  }
  // Moves the buffer out, so it is the last call made on a Picture.
  std::vector<std::uint32_t> Take() { return std::move(px_); }

 private:
  std::vector<std::uint32_t> px_;
};

constexpr std::uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kNavy = 0xFF000080, kGrey = 0xFFC0C0C0;

// A small window: black frame, navy title bar, white client area.
void Application(Picture& p) {
  p.Fill(2, 4, 30, 28, kBlack);
  p.Fill(3, 5, 29, 27, kWhite);
  p.Fill(3, 5, 29, 9, kNavy);
  p.Fill(25, 6, 28, 8, kGrey);
}

void Error(Picture& p) {
  // The dark disc drawn first, under a red one a pixel smaller, leaves a one-pixel dark rim.
  p.Disc(16, 16, 14, 0xFF800000);
  p.Disc(16, 16, 13, 0xFFFF0000);
  // Two diagonals, each 13 pixels long and three wide (w shifts every point left and right), form
  // the white cross.
  for (int i = -6; i <= 6; ++i) {
    for (int w = -1; w <= 1; ++w) {
      p.Set(16 + i + w, 16 + i, kWhite);
      p.Set(16 - i + w, 16 + i, kWhite);
    }
  }
}

void Warning(Picture& p) {
  for (int y = 3; y < 29; ++y) {
    // The triangle widens by one pixel every two rows: row 3 spans columns 15 and 16, row 28 spans
    // columns 3 to 28.
    int half = (y - 3) / 2 + 1;
    p.Fill(16 - half, y, 16 + half, y + 1, kBlack);
    // Rows 5 to 27 are refilled yellow one pixel in from each edge, leaving a black outline.
    if (y > 4 && y < 28) p.Fill(16 - half + 1, y, 16 + half - 1, y + 1, 0xFFFFFF00);
  }
  p.Fill(15, 11, 17, 21, kBlack);
  p.Fill(15, 23, 17, 25, kBlack);
}

void Round(Picture& p, std::uint32_t ring, std::uint32_t inside, bool question) {
  p.Disc(16, 16, 14, ring);
  p.Disc(16, 16, 13, inside);
  std::uint32_t ink = question ? 0xFF0000FF : 0xFF0000C0;
  if (question) {
    p.Fill(12, 8, 20, 10, ink);
    p.Fill(18, 10, 20, 15, ink);
    p.Fill(15, 15, 19, 17, ink);
    p.Fill(15, 17, 17, 20, ink);
    p.Fill(15, 22, 17, 25, ink);
  } else {
    p.Fill(15, 8, 17, 11, ink);
    p.Fill(15, 13, 17, 25, ink);
    p.Fill(13, 13, 15, 15, ink);
    p.Fill(13, 23, 19, 25, ink);
  }
}

}  // namespace

bool BuiltinIconPixels(const char* name, std::vector<std::uint32_t>* pixels) {
  Picture p;
  // Compares pointers, not text: only the IDI_* values themselves match, not another string
  // holding the same characters.
  if (name == IDI_APPLICATION) {
    Application(p);
  } else if (name == IDI_ERROR) {
    Error(p);
  } else if (name == IDI_WARNING) {
    Warning(p);
  } else if (name == IDI_INFORMATION) {
    Round(p, kBlack, kWhite, false);
  } else if (name == IDI_QUESTION) {
    Round(p, kBlack, kWhite, true);
  } else {
    return false;
  }
  *pixels = p.Take();
  return true;
}

}  // namespace plat
