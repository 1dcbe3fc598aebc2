/*
 * Stores icons as IconData entries in the drawing-object table under the private icon kind, and
 * implements their creation, copying, drawing and queries. Icons come from ARGB pixels, with the
 * mask taken from zero alpha, or from a colour and mask bitmap pair. They also come from the
 * built-in pictures through LoadIcon, which caches each by name pointer and flags it stock.
 * DrawIconEx and CopyImage go through Resample when the requested size differs from the stored
 * one. DestroyIcon removes non-stock icons, while GetIconInfo and GetIconArgb turn the stored
 * colour and mask back into bitmaps or straight-alpha pixels.
 */
#include "platform/gdi/icon.h"

#include <algorithm>
#include <map>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/builtin_icons.h"
#include "platform/gdi/dc_internal.h"
#include "platform/gdi/sys_metrics.h"

namespace plat {

namespace {

// Also sets ERROR_INVALID_HANDLE when the handle is live but of another kind, since LookupGdi
// checks the kind.
std::shared_ptr<IconData> LookupIcon(HICON icon) {
  auto data = LookupGdi<IconData>(icon);
  if (!data) SetLastError(ERROR_INVALID_HANDLE);
  return data;
}

HICON AddIcon(std::shared_ptr<IconData> data, bool stock = false) {
  return static_cast<HICON>(AddGdi(std::move(data), stock));
}

// Area-averaged resampling of colour (weighted by alpha) and mask, so that a 32 x 32 picture
// shrinks to 16 x 16 without losing its thin lines.
std::shared_ptr<IconData> Resample(const IconData& in, int width, int height) {
  // Copying `in` keeps has_alpha, the hotspot and is_icon; only the size and the pixel arrays are
  // replaced.
  auto out = std::make_shared<IconData>(in);
  out->width = width;
  out->height = height;
  out->color.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  out->mask.assign(out->color.size(), 0);
  for (int y = 0; y < height; ++y) {
    // Each output row averages source rows [y0, y1), and the max keeps at least one row when
    // enlarging. For 32 -> 16, y = 3 takes rows 6 and 7. For 16 -> 32, y = 3 gives y0 = 1 and y1 =
    // max(2, 2) = 2.
    int y0 = y * in.height / height, y1 = std::max(y0 + 1, (y + 1) * in.height / height);
    for (int x = 0; x < width; ++x) {
      int x0 = x * in.width / width, x1 = std::max(x0 + 1, (x + 1) * in.width / width);
      double a = 0, r = 0, g = 0, b = 0;
      int shown = 0, count = 0;
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          std::size_t i = static_cast<std::size_t>(sy) * static_cast<std::size_t>(in.width) + static_cast<std::size_t>(sx);
          std::uint32_t p = in.color[i];
          // The weight is the pixel's alpha for alpha icons; otherwise it is 1 for opaque and 0
          // for see-through pixels, so transparent pixels do not bleed their colour into the
          // average.
          double w = in.has_alpha ? (p >> 24) / 255.0 : (in.mask[i] ? 0.0 : 1.0);
          a += w;
          r += w * ((p >> 16) & 0xFF);
          g += w * ((p >> 8) & 0xFF);
          b += w * (p & 0xFF);
          shown += in.mask[i] ? 0 : 1;
          ++count;
        }
      }
      std::size_t o = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
      // Alpha is the block's mean weight, rounded; e.g. 4 source pixels with 3 fully opaque give
      // 0.75 * 255 + 0.5, truncated to 191.
      std::uint32_t alpha = static_cast<std::uint32_t>(a / count * 255 + 0.5);
      std::uint32_t rgb = 0;
      // A block with no weight at all stays black.
      if (a > 0) {
        rgb = (static_cast<std::uint32_t>(r / a + 0.5) << 16) | (static_cast<std::uint32_t>(g / a + 0.5) << 8) |
              static_cast<std::uint32_t>(b / a + 0.5);
      }
      // Icons without alpha keep an alpha byte of 0, so drawing and GetIconArgb still go by their
      // mask.
      out->color[o] = (in.has_alpha ? alpha << 24 : 0) | rgb;
      // The output shows through only when fewer than half the block's pixels were opaque. For a 2
      // x 2 block with 2 opaque, 4 < 4 is false, so a tie stays opaque.
      out->mask[o] = shown * 2 < count ? 1 : 0;
    }
  }
  return out;
}

// Source-over using src's alpha, per channel on the low three bytes with rounding; the result's
// alpha byte is 0. E.g. a = 128, s = 255, d = 0 gives (32640 + 127) / 255 = 128.
inline std::uint32_t BlendOver(std::uint32_t dst, std::uint32_t src) {
  unsigned a = src >> 24, inv = 255 - a;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    unsigned d = (dst >> shift) & 0xFF, s = (src >> shift) & 0xFF;
    out |= ((s * a + d * inv + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

// Null pixels or a size outside 1..1024 fail with ERROR_INVALID_PARAMETER; `pixels` must hold
// width * height entries.
HICON CreateIconFromArgb(int width, int height, const std::uint32_t* pixels) {
  if (!pixels || width <= 0 || height <= 0 || width > 1024 || height > 1024) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto icon = std::make_shared<IconData>();
  icon->width = width;
  icon->height = height;
  icon->color.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  icon->mask.resize(icon->color.size());
  // Zero alpha marks see-through; any other alpha is drawn by blending rather than through the
  // mask.
  for (std::size_t i = 0; i < icon->color.size(); ++i) icon->mask[i] = (icon->color[i] >> 24) == 0 ? 1 : 0;
  icon->has_alpha = true;
  return AddIcon(std::move(icon));
}

// The colour bitmap is required; a missing or invalid mask bitmap leaves every pixel opaque. One
// colour pixel with a non-zero top byte sets has_alpha and so switches the whole icon to alpha
// blending.
HICON CreateIconIndirect(const ICONINFO* info) {
  auto color = info ? LookupGdi<BitmapData>(info->hbmColor) : nullptr;
  if (!color) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto mask = LookupGdi<BitmapData>(info->hbmMask);
  const Surface& cs = *color->surface;
  auto icon = std::make_shared<IconData>();
  icon->width = cs.width;
  icon->height = cs.height;
  icon->is_icon = info->fIcon;
  icon->hotspot_x = info->xHotspot;
  icon->hotspot_y = info->yHotspot;
  for (int y = 0; y < cs.height; ++y) {
    for (int x = 0; x < cs.width; ++x) {
      std::uint32_t p = cs.Row(y)[x];
      icon->color.push_back(p);
      icon->has_alpha = icon->has_alpha || (p >> 24) != 0;
      // Pixels beyond a smaller mask bitmap count as opaque; any non-zero RGB in the mask means
      // see-through.
      bool through = mask && y < mask->surface->height && x < mask->surface->width &&
                     (mask->surface->Row(y)[x] & 0x00FFFFFF) != 0;
      icon->mask.push_back(through ? 1 : 0);
    }
  }
  return AddIcon(std::move(icon));
}

// A non-null instance fails with ERROR_FILE_NOT_FOUND. The cache is keyed by the pointer value
// itself, so each predefined identifier returns the same handle on every later call.
HICON LoadIcon(HINSTANCE instance, const char* name) {
  if (instance) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  static std::map<const char*, HICON> loaded;
  auto it = loaded.find(name);
  if (it != loaded.end()) return it->second;
  std::vector<std::uint32_t> pixels;
  if (!BuiltinIconPixels(name, &pixels)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  HICON made = CreateIconFromArgb(kBuiltinIconSize, kBuiltinIconSize, pixels.data());
  // Shared icons are owned by the system: DestroyIcon leaves them alone.
  GdiObjects().Get(made)->stock = true;
  // Only successful loads are cached, so a name that failed is looked up again on the next call.
  loaded.emplace(name, made);
  return made;
}

// A zero size means the icon's own size, or the system icon metrics with DI_DEFAULTSIZE. With
// neither DI_MASK nor DI_IMAGE set nothing is drawn, yet the call succeeds.
BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH, UINT flags) {
  DeviceContext* dc = LookupDc(hdc);
  auto data = LookupIcon(icon);
  if (!dc || !data) return FALSE;
  if (width == 0) width = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON) : data->width;
  if (height == 0) height = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CYICON) : data->height;
  if (width <= 0 || height <= 0 || !(flags & DI_NORMAL)) return TRUE;
  // When the size differs, a resampled copy is made for this call only; the stored icon is
  // unchanged.
  std::shared_ptr<IconData> scaled = (width == data->width && height == data->height) ? data : Resample(*data, width, height);
  POINT at = dc->ToSurface(x, y);
  Region area(RECT{at.x, at.y, at.x + width, at.y + height});
  // Clipping the icon rectangle to the DC clip first keeps every box pixel inside both, so the
  // index below stays within the scaled arrays.
  area.Intersect(dc->Clip());
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(area.get(), &n);
  bool use_mask = (flags & DI_MASK) != 0, use_image = (flags & DI_IMAGE) != 0;
  for (int b = 0; b < n; ++b) {
    for (int py = boxes[b].y1; py < boxes[b].y2; ++py) {
      std::uint32_t* row = dc->surface->Row(py);
      for (int px = boxes[b].x1; px < boxes[b].x2; ++px) {
        // Maps the surface pixel back into the scaled icon; e.g. at = (10, 20), pixel (12, 21) and
        // width 16 give 1 * 16 + 2 = 18.
        std::size_t i = static_cast<std::size_t>(py - at.y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px - at.x);
        std::uint32_t c = scaled->color[i];
        std::uint32_t d = row[px] & 0x00FFFFFF;
        // Alpha icons drawn with both flags are blended. Otherwise two passes run: the mask clears
        // opaque pixels to black, then the image is XORed in. So DI_IMAGE alone XORs the colour
        // over the destination.
        if (scaled->has_alpha && use_image && use_mask) {
          d = BlendOver(d, c);
        } else {
          if (use_mask) d = scaled->mask[i] ? d : 0;
          if (use_image) d ^= c & 0x00FFFFFF;
        }
        // Both branches leave the stored pixel's alpha byte at 0.
        row[px] = d;
      }
    }
  }
  // Marks the bounds of the clipped area, and nothing when clipping left no boxes.
  if (n > 0) dc->surface->MarkDirty(area.Bounds());
  return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) { return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE); }

// Icon and cursor types are both looked up as icons; negative sizes fail without setting an error.
// The same size gives a plain copy of the data, any other size a resample.
HANDLE CopyImage(HANDLE image, UINT type, int width, int height, UINT flags) {
  if (type != IMAGE_ICON && type != IMAGE_CURSOR) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto data = LookupIcon(static_cast<HICON>(image));
  if (!data || width < 0 || height < 0) return nullptr;
  if (width == 0) width = data->width;
  if (height == 0) height = data->height;
  HICON copy = AddIcon(width == data->width && height == data->height ? std::make_shared<IconData>(*data)
                                                                       : Resample(*data, width, height));
  // The original is destroyed only after the copy exists; a stock original survives because
  // DestroyIcon keeps stock entries.
  if (flags & LR_COPYDELETEORG) DestroyIcon(static_cast<HICON>(image));
  return copy;
}

// Only the icon kind is accepted, so a bitmap or brush handle fails here; stock icons report
// success and stay.
BOOL DestroyIcon(HICON icon) {
  GdiObject* entry = GdiObjects().Get(icon);
  if (!entry || entry->type != kObjIcon) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!entry->stock) GdiObjects().Remove(icon);
  return TRUE;
}

BOOL GetIconInfo(HICON icon, ICONINFO* info) {
  auto data = LookupIcon(icon);
  if (!data || !info) return FALSE;
  std::vector<std::uint32_t> mask(data->mask.size());
  // Rebuilds a 32-bit mask from the byte mask: 0x00FFFFFF where the destination shows through, 0
  // where opaque.
  for (std::size_t i = 0; i < mask.size(); ++i) mask[i] = data->mask[i] ? 0x00FFFFFF : 0;
  info->fIcon = data->is_icon;
  // A zero hotspot falls back to the centre, e.g. (16, 16) for a 32 x 32 icon, so a hotspot really
  // at 0 cannot be reported.
  info->xHotspot = data->hotspot_x ? data->hotspot_x : static_cast<DWORD>(data->width / 2);
  info->yHotspot = data->hotspot_y ? data->hotspot_y : static_cast<DWORD>(data->height / 2);
  // Both bitmaps are new objects owned by the caller; the result is TRUE only if both were
  // created.
  info->hbmColor = CreateBitmap(data->width, data->height, 1, 32, data->color.data());
  info->hbmMask = CreateBitmap(data->width, data->height, 1, 32, mask.data());
  return info->hbmColor && info->hbmMask;
}

BOOL GetIconArgb(HICON icon, int* width, int* height, std::vector<std::uint32_t>* pixels) {
  auto data = LookupIcon(icon);
  if (!data || !width || !height || !pixels) return FALSE;
  *width = data->width;
  *height = data->height;
  pixels->resize(data->color.size());
  for (std::size_t i = 0; i < data->color.size(); ++i) {
    const std::uint32_t rgb = data->color[i] & 0x00FFFFFF;
    const bool through = i < data->mask.size() && data->mask[i] != 0;
    (*pixels)[i] = data->has_alpha ? data->color[i] : through ? 0 : 0xFF000000 | rgb;
  }
  return TRUE;
}

}  // namespace plat
