// The table behind every HGDIOBJ (and HICON): one entry per handle, holding a shared reference
// to the object's data. Device contexts keep their own references to what is selected, so an
// object deleted while still selected stays usable by that DC until it is replaced.
#pragma once

#include <memory>

#include <pixman.h>

#include "platform/core/handle_table.h"
#include "platform/core/types.h"
#include "platform/gdi/brush_pen.h"
#include "platform/gdi/font.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/surface.h"

namespace plat {

constexpr UINT kObjIcon = 0x100;  // private kind; icons are not GDI objects in Win32

struct RegionData {
  static constexpr UINT kType = OBJ_REGION;
  pixman_region32_t region;
  RegionData() { pixman_region32_init(&region); }
  ~RegionData() { pixman_region32_fini(&region); }
  RegionData(const RegionData&) = delete;
  RegionData& operator=(const RegionData&) = delete;
};

struct BrushData {
  static constexpr UINT kType = OBJ_BRUSH;
  UINT style = BS_SOLID;
  COLORREF color = 0;
  // For BS_PATTERN: pattern_width x pattern_height pixels (0x00RRGGBB), rows top-down.
  int pattern_width = 0;
  int pattern_height = 0;
  std::uint32_t pattern[64] = {};
  HBITMAP pattern_source = nullptr;  // reported by GetObject
};

struct PenData {
  static constexpr UINT kType = OBJ_PEN;
  UINT style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

struct BitmapData {
  static constexpr UINT kType = OBJ_BITMAP;
  std::shared_ptr<Surface> surface;
  bool dib = false;
  bool bottom_up = false;
};

struct FontInstance;  // the resolved face and metrics, made by the text code on first use

struct FontData {
  static constexpr UINT kType = OBJ_FONT;
  LOGFONTW logfont;
  std::shared_ptr<FontInstance> instance;
};

struct IconData {
  static constexpr UINT kType = kObjIcon;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> color;  // 0xAARRGGBB, top-down
  std::vector<std::uint8_t> mask;    // 1 where the destination shows through
  bool has_alpha = false;
  DWORD hotspot_x = 0;
  DWORD hotspot_y = 0;
  BOOL is_icon = TRUE;
};

struct GdiObject {
  UINT type = 0;
  bool stock = false;
  std::shared_ptr<void> data;
};

using GdiObjectTable = HandleTable<GdiObject, HGDIOBJ, 3>;
GdiObjectTable& GdiObjects();

HGDIOBJ AddGdiObject(UINT type, std::shared_ptr<void> data, bool stock = false);

// The object's data when `handle` is a live object of kind T, else null.
template <class T>
std::shared_ptr<T> LookupGdi(const void* handle) {
  GdiObject* object = GdiObjects().Get(const_cast<void*>(handle));
  if (!object || object->type != T::kType) return nullptr;
  return std::static_pointer_cast<T>(object->data);
}

template <class T>
HGDIOBJ AddGdi(std::shared_ptr<T> data, bool stock = false) {
  return AddGdiObject(T::kType, std::move(data), stock);
}

// 0x00BBGGRR to the pixel form 0x00RRGGBB and back.
constexpr std::uint32_t ColorToPixel(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr COLORREF PixelToColor(std::uint32_t p) {
  return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

}  // namespace plat
