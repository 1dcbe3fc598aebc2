// BitBlt, PatBlt, StretchBlt and TransparentBlt over the DC clip, with ternary raster operations.
#include "platform/gdi/blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/raster.h"

namespace plat {

namespace {

// The ROP's third byte is the truth table; shifting by 2 lines up the S=1 entries with the S=0
// ones, so any difference means the source matters. SRCCOPY (table 0xCC) gives 0x33 after masking
// and uses it; PATCOPY (0xF0) gives 0.
bool UsesSource(DWORD rop) { return (((rop >> 2) ^ rop) & 0x00330000) != 0; }
// The same comparison with a shift of 4 tests the P=1 half against the P=0 half; for SRCCOPY it is
// zero, so no brush is needed.
bool UsesPattern(DWORD rop) { return (((rop >> 4) ^ rop) & 0x000F0000) != 0; }

// Bit i of the truth table is the result for pattern bit P, source bit S and destination bit D
// with i = 4P + 2S + D.
std::uint32_t ApplyRop3(unsigned table, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
  std::uint32_t out = 0;
  for (unsigned i = 0; i < 8; ++i) {
    if (!(table & (1u << i))) continue;
    // Each set bit contributes its minterm; SRCCOPY's bits 2, 3, 6 and 7 all have S=1 and together
    // reduce to s.
    out |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  // Only the colour bytes are kept; the top byte comes out zero.
  return out & 0x00FFFFFF;
}

// A source block in surface coordinates, copied first when it shares its surface with the
// destination so that overlapping copies read the original pixels.
class SourceBlock {
 public:
  SourceBlock(const Surface& s, const RECT& area, bool copy) : surface_(&s), area_(area) {
    // The area is clamped to the surface first; if nothing is left, copy_ stays empty and Row
    // reads the surface itself.
    area_.left = std::max<LONG>(area_.left, 0);
    area_.top = std::max<LONG>(area_.top, 0);
    area_.right = std::min<LONG>(area_.right, s.width);
    area_.bottom = std::min<LONG>(area_.bottom, s.height);
    if (!copy || area_.right <= area_.left || area_.bottom <= area_.top) return;
    int w = area_.right - area_.left;
    copy_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(area_.bottom - area_.top));
    for (int y = area_.top; y < area_.bottom; ++y) {
      std::memcpy(&copy_[static_cast<std::size_t>(y - area_.top) * static_cast<std::size_t>(w)], s.Row(y) + area_.left,
                  static_cast<std::size_t>(w) * 4);
    }
  }
  bool Contains(int x, int y) const { return x >= area_.left && x < area_.right && y >= area_.top && y < area_.bottom; }
  const std::uint32_t* Row(int y) const {
    if (copy_.empty()) return surface_->Row(y);
    int w = area_.right - area_.left;
    // Biased by -left so callers can index the row with surface x coordinates.
    return &copy_[static_cast<std::size_t>(y - area_.top) * static_cast<std::size_t>(w)] - area_.left;
  }
  const RECT& Area() const { return area_; }

 private:
  const Surface* surface_;
  RECT area_;
  std::vector<std::uint32_t> copy_;
};

// A negative extent runs backwards from the pixel at `at` itself: x + w - 1 with -w mirrors the
// same pixels that x with w covers.
RECT Normalized(POINT at, int width, int height) {
  RECT r{at.x, at.y, at.x + width, at.y + height};
  // With x=10 and width -3 this gives [8, 11), the same pixels as x=8 and width 3.
  if (width < 0) r = RECT{at.x + width + 1, r.top, at.x + 1, r.bottom};
  if (height < 0) r = RECT{r.left, at.y + height + 1, r.right, at.y + 1};
  return r;
}

// Maps destination offset i in [0, dst) to the source pixel under the centre of destination
// pixel i: rows and columns are repeated or dropped, never blended (3 -> 5 picks 0 0 1 2 2).
int MapNearest(int i, int dst, int src) {
  // Done in 64 bits so large extents cannot overflow. For dst 5 and src 3: (1, 3, 5, 7, 9) * 3 /
  // 10 gives 0 0 1 2 2.
  return static_cast<int>((2LL * i + 1) * src / (2LL * dst));
}

struct StretchJob {
  DeviceContext* dst = nullptr;
  RECT dst_rect{};    // surface coordinates, normalized
  bool mirror_x = false;
  bool mirror_y = false;
  const SourceBlock* source = nullptr;
  RECT src_rect{};    // surface coordinates, normalized
  DWORD rop = SRCCOPY;
  Ink pattern;
  bool has_pattern = false;
  bool keyed = false;
  std::uint32_t key = 0;
};

void RunStretch(const StretchJob& job) {
  // Only pixels inside both the target rectangle and the DC clip are written, one pixman box at a
  // time.
  Region area(job.dst_rect);
  area.Intersect(job.dst->Clip());
  int dw = job.dst_rect.right - job.dst_rect.left;
  int dh = job.dst_rect.bottom - job.dst_rect.top;
  int sw = job.src_rect.right - job.src_rect.left;
  int sh = job.src_rect.bottom - job.src_rect.top;
  unsigned table = (job.rop >> 16) & 0xFF;
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(area.get(), &n);
  std::vector<int> columns;
  for (int b = 0; b < n; ++b) {
    const pixman_box32_t& box = boxes[b];
    columns.resize(static_cast<std::size_t>(box.x2 - box.x1));
    bool all_columns_inside = true;
    for (int x = box.x1; x < box.x2; ++x) {
      int i = x - job.dst_rect.left;
      // Mirroring counts the destination offset from the far edge so the first column reads the
      // last source pixel.
      if (job.mirror_x) i = dw - 1 - i;
      int sx = job.source ? job.src_rect.left + MapNearest(i, dw, sw) : 0;
      // A column that falls outside the clamped source block rules out the fast row copies below.
      if (job.source && (sx < job.source->Area().left || sx >= job.source->Area().right)) all_columns_inside = false;
      columns[static_cast<std::size_t>(x - box.x1)] = sx;
    }
    bool plain_copy = job.rop == SRCCOPY && !job.keyed && all_columns_inside;
    int previous_sy = -1;
    const std::uint32_t* previous_out = nullptr;
    for (int y = box.y1; y < box.y2; ++y) {
      std::uint32_t* out = job.dst->surface->Row(y);
      int j = y - job.dst_rect.top;
      if (job.mirror_y) j = dh - 1 - j;
      int sy = job.source ? job.src_rect.top + MapNearest(j, dh, sh) : 0;
      const std::uint32_t* in = nullptr;
      if (job.source) {
        // Rows whose source lies outside the source surface leave the destination untouched.
        if (sy < job.source->Area().top || sy >= job.source->Area().bottom) continue;
        in = job.source->Row(sy);
      }
      if (plain_copy) {
        // A repeated source row is the row just written.
        if (sy == previous_sy && previous_out) {
          std::memcpy(out + box.x1, previous_out + box.x1, static_cast<std::size_t>(box.x2 - box.x1) * 4);
        } else if (sw == dw && !job.mirror_x) {
          std::memcpy(out + box.x1, in + columns[0], static_cast<std::size_t>(box.x2 - box.x1) * 4);
        } else {
          const int* col = columns.data() - box.x1;
          for (int x = box.x1; x < box.x2; ++x) out[x] = in[col[x]];
        }
        previous_sy = sy;
        previous_out = out;
        continue;
      }
      for (int x = box.x1; x < box.x2; ++x) {
        int sx = columns[static_cast<std::size_t>(x - box.x1)];
        std::uint32_t s = 0;
        if (in) {
          if (!job.source->Contains(sx, sy)) continue;
          s = in[sx];
          // The key is matched on the colour bytes only; matching pixels are skipped, leaving the
          // destination showing.
          if (job.keyed && (s & 0x00FFFFFF) == job.key) continue;
        }
        if (job.rop == SRCCOPY) {
          out[x] = s;
        } else {
          // When the ROP ignores the pattern, p=0 cannot change the result.
          std::uint32_t p = job.has_pattern ? job.pattern.At(x, y) : 0;
          out[x] = ApplyRop3(table, p, s, out[x]);
        }
      }
    }
  }
  // Dirty marking covers the clipped area's bounds and is skipped when the clip left nothing to
  // draw.
  if (n > 0) job.dst->surface->MarkDirty(area.Bounds());
}

BOOL Stretch(HDC hdst, int x, int y, int width, int height, HDC hsrc, int sx, int sy, int swidth, int sheight,
             DWORD rop, bool keyed, UINT key) {
  DeviceContext* dst = LookupDc(hdst);
  if (!dst) return FALSE;
  // A zero extent succeeds without drawing.
  if (width == 0 || height == 0) return TRUE;
  StretchJob job;
  job.dst = dst;
  job.rop = rop;
  job.dst_rect = Normalized(dst->ToSurface(x, y), width, height);
  if (UsesPattern(rop)) {
    // A brush that yields no ink draws nothing, yet the call succeeds.
    if (!BrushInk(*dst, dst->state.brush.get(), R2_COPYPEN, &job.pattern)) return TRUE;  // hollow brush
    job.has_pattern = true;
  }
  std::optional<SourceBlock> block;
  if (UsesSource(rop)) {
    DeviceContext* src = LookupDc(hsrc);
    if (!src) return FALSE;
    if (swidth == 0 || sheight == 0) return TRUE;
    job.src_rect = Normalized(src->ToSurface(sx, sy), swidth, sheight);
    // Mirroring happens when only one of the two extents is negative; two negatives cancel out.
    job.mirror_x = (width < 0) != (swidth < 0);
    job.mirror_y = (height < 0) != (sheight < 0);
    // The source is copied only when it shares the destination's surface, so overlapping moves
    // read the original pixels.
    block.emplace(*src->surface, job.src_rect, src->surface == dst->surface);
    job.source = &*block;
    job.keyed = keyed;
    job.key = ColorToPixel(key);
  }
  RunStretch(job);
  return TRUE;
}

}  // namespace

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int src_x, int src_y, DWORD rop) {
  // With equal extents MapNearest reduces to the identity: (2i+1)w / 2w is i.
  return Stretch(dst, x, y, width, height, src, src_x, src_y, width, height, rop, false, 0);
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  // PatBlt has no source DC, so a ROP that reads one is refused.
  if (UsesSource(rop)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return Stretch(dc, x, y, width, height, nullptr, 0, 0, width, height, rop, false, 0);
}

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int src_x, int src_y, int src_width,
                int src_height, DWORD rop) {
  return Stretch(dst, x, y, width, height, src, src_x, src_y, src_width, src_height, rop, false, 0);
}

BOOL TransparentBlt(HDC dst, int x, int y, int width, int height, HDC src, int src_x, int src_y, int src_width,
                    int src_height, UINT transparent) {
  // Negative extents are refused here, so TransparentBlt never mirrors.
  if (width < 0 || height < 0 || src_width < 0 || src_height < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return Stretch(dst, x, y, width, height, src, src_x, src_y, src_width, src_height, SRCCOPY, true, transparent);
}

}  // namespace plat
