// The device context record shared by the drawing code.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <pixman.h>

#include "platform/core/handle_table.h"
#include "platform/core/types.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object_table.h"
#include "platform/gdi/region_value.h"
#include "platform/gdi/surface.h"

namespace plat {

// Everything SaveDC saves.
struct DcState {
  POINT window_org;
  POINT viewport_org;
  POINT brush_org;
  POINT position;
  HGDIOBJ brush_handle = nullptr;
  std::shared_ptr<BrushData> brush;
  HGDIOBJ pen_handle = nullptr;
  std::shared_ptr<PenData> pen;
  HGDIOBJ font_handle = nullptr;
  std::shared_ptr<FontData> font;
  HGDIOBJ bitmap_handle = nullptr;  // memory DCs
  std::shared_ptr<BitmapData> bitmap;
  COLORREF text_color = 0;
  COLORREF bk_color = 0xFFFFFF;
  COLORREF dc_brush_color = 0xFFFFFF;
  COLORREF dc_pen_color = 0;
  int bk_mode = OPAQUE;
  int rop2 = R2_COPYPEN;
  UINT text_align = TA_LEFT | TA_TOP;
  int stretch_mode = BLACKONWHITE;
  std::optional<Region> app_clip;  // device units
};

struct DeviceContext {
  bool memory = false;
  HWND window = nullptr;
  std::shared_ptr<Surface> surface;
  POINT origin;                       // device (0, 0) in surface coordinates
  std::optional<Region> system_clip;  // surface coordinates; none: the whole surface
  DcState state;
  std::vector<DcState> saved;
  HGDIOBJ surface_bitmap = nullptr;  // window DCs: a bitmap over the surface, made on request

  // The clip in surface coordinates: system clip, surface bounds and application clip.
  const Region& Clip();
  void InvalidateClip() { clip_valid_ = false; }

  // Coordinates are kept within +-2^27, as GDI does, so that sums of origins and extents cannot
  // overflow whatever the caller passes.
  static LONG Clamp(long long v) { return static_cast<LONG>(v < -kCoordLimit ? -kCoordLimit : v > kCoordLimit ? kCoordLimit : v); }
  POINT ToDevice(int x, int y) const {
    return POINT{Clamp(static_cast<long long>(x) - state.window_org.x + state.viewport_org.x),
                 Clamp(static_cast<long long>(y) - state.window_org.y + state.viewport_org.y)};
  }
  POINT ToSurface(int x, int y) const {
    POINT d = ToDevice(x, y);
    return POINT{Clamp(static_cast<long long>(d.x) + origin.x), Clamp(static_cast<long long>(d.y) + origin.y)};
  }
  static constexpr long long kCoordLimit = 1LL << 27;
  // Logical to surface offset (add to logical coordinates).
  POINT Offset() const { return ToSurface(0, 0); }

 private:
  Region clip_;
  bool clip_valid_ = false;
};

using DcTable = HandleTable<DeviceContext, HDC, 2>;
DcTable& DeviceContexts();

// The DC behind a handle, or null (and ERROR_INVALID_HANDLE) when it is not live.
DeviceContext* LookupDc(HDC dc);

// The stock objects a new DC starts with.
void InitDefaultState(DcState& state);

}  // namespace plat
