/*
 * Keeps the process-wide handle table of drawing objects, builds the stock objects on the first
 * GetStockObject or DefaultBitmap call, and answers the generic queries on handles. AddGdiObject
 * wraps typed data in a GdiObject entry, and LookupGdi and GetObjectImpl read it back after
 * checking the stored kind. DeleteObject removes an entry unless it is flagged stock, so stock
 * handles stay valid for the whole run. GetObject and its A/W forms share one routine. That
 * routine turns the stored data into the matching LOG* or BITMAP/DIBSECTION record and copies as
 * much of it as the caller's buffer holds.
 */
#include <array>
#include <cstring>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/gdi_object_table.h"
#include "platform/gdi/stock_objects.h"

namespace plat {

GdiObjectTable& GdiObjects() {
  // Never torn down, for the same reason as the device-context table: objects deleted by statics
  // at exit, in whatever order those die, must still find their entries.
  static GdiObjectTable* table = new GdiObjectTable();
  return *table;
}

// The data is stored as an untyped shared pointer; its kind lives only in `type`, which every
// reader checks before casting back.
HGDIOBJ AddGdiObject(UINT type, std::shared_ptr<void> data, bool stock) {
  auto object = std::make_unique<GdiObject>();
  object->type = type;
  object->stock = stock;
  object->data = std::move(data);
  return GdiObjects().Add(std::move(object));
}

namespace {

std::shared_ptr<BrushData> SolidBrush(COLORREF color, UINT style = BS_SOLID) {
  auto b = std::make_shared<BrushData>();
  b->style = style;
  b->color = color;
  return b;
}

std::shared_ptr<PenData> Pen(UINT style, COLORREF color) {
  auto p = std::make_shared<PenData>();
  p->style = style;
  p->color = color;
  return p;
}

// Only face, height, weight and pitch are set. The wide logfont built once here is what GetObjectW
// copies directly and GetObjectA converts back to the narrow form.
std::shared_ptr<FontData> Font(const char* face, LONG height, LONG weight, BYTE pitch) {
  LOGFONTA lf;
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfPitchAndFamily = pitch;
  auto f = std::make_shared<FontData>();
  f->logfont = ToLogFontW(lf);
  return f;
}

// Holds one handle per GetStockObject index up to DC_PEN. Indexes 9 and 15 get no object and stay
// null, so GetStockObject returns null for them.
struct StockTable {
  std::array<HGDIOBJ, DC_PEN + 1> objects{};
  HGDIOBJ default_bitmap = nullptr;

  StockTable() {
    objects[WHITE_BRUSH] = AddGdi(SolidBrush(RGB(255, 255, 255)), true);
    objects[LTGRAY_BRUSH] = AddGdi(SolidBrush(RGB(192, 192, 192)), true);
    objects[GRAY_BRUSH] = AddGdi(SolidBrush(RGB(128, 128, 128)), true);
    objects[DKGRAY_BRUSH] = AddGdi(SolidBrush(RGB(64, 64, 64)), true);
    objects[BLACK_BRUSH] = AddGdi(SolidBrush(RGB(0, 0, 0)), true);
    objects[NULL_BRUSH] = AddGdi(SolidBrush(0, BS_NULL), true);
    objects[WHITE_PEN] = AddGdi(Pen(PS_SOLID, RGB(255, 255, 255)), true);
    objects[BLACK_PEN] = AddGdi(Pen(PS_SOLID, 0), true);
    objects[NULL_PEN] = AddGdi(Pen(PS_NULL, 0), true);
    // The three fixed-pitch indexes share this one handle, as SYSTEM_FONT and DEVICE_DEFAULT_FONT
    // share another, so comparing these handles cannot tell the indexes apart.
    HGDIOBJ fixed = AddGdi(Font("Courier New", 16, FW_NORMAL, FIXED_PITCH | FF_MODERN), true);
    objects[OEM_FIXED_FONT] = fixed;
    objects[ANSI_FIXED_FONT] = fixed;
    objects[SYSTEM_FIXED_FONT] = fixed;
    objects[ANSI_VAR_FONT] = AddGdi(Font("MS Sans Serif", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS), true);
    objects[SYSTEM_FONT] = AddGdi(Font("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS), true);
    objects[DEVICE_DEFAULT_FONT] = objects[SYSTEM_FONT];
    objects[DEFAULT_GUI_FONT] = AddGdi(Font("MS Shell Dlg", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS), true);
    // The DC brush and pen draw in the colours set with SetDCBrushColor / SetDCPenColor; the
    // drawing code recognises them by these data objects.
    objects[DC_BRUSH] = AddGdi(SolidBrush(RGB(255, 255, 255)), true);
    objects[DC_PEN] = AddGdi(Pen(PS_SOLID, 0), true);
    // A 1 x 1 bitmap handed out by DefaultBitmap; being stock, DeleteObject never removes it.
    auto bitmap = std::make_shared<BitmapData>();
    bitmap->surface = Surface::Allocate(1, 1);
    default_bitmap = AddGdi(std::move(bitmap), true);
  }
};

// The function-local static creates the stock objects on first use. Each AddGdi call inside goes
// through GdiObjects(), so the table exists before they are added.
StockTable& Stock() {
  static StockTable table;
  return table;
}

}  // namespace

// Rejects indexes outside the array; an in-range index without a stock object yields null from the
// value-initialised array.
HGDIOBJ GetStockObject(int index) {
  if (index < 0 || index > DC_PEN) return nullptr;
  return Stock().objects[static_cast<std::size_t>(index)];
}

HGDIOBJ DefaultBitmap() { return Stock().default_bitmap; }

// The DC brush is recognised by identity of its data pointer, not by colour, so another white
// solid brush is never mistaken for it.
bool IsDcBrush(const BrushData* brush) {
  return brush && brush == LookupGdi<BrushData>(GetStockObject(DC_BRUSH)).get();
}

bool IsDcPen(const PenData* pen) { return pen && pen == LookupGdi<PenData>(GetStockObject(DC_PEN)).get(); }

// An unknown or already removed handle fails with ERROR_INVALID_HANDLE; a stock handle reports
// success but keeps its entry.
BOOL DeleteObject(HGDIOBJ object) {
  GdiObject* entry = GdiObjects().Get(object);
  if (!entry) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (entry->stock) return TRUE;
  GdiObjects().Remove(object);
  return TRUE;
}

// Icons share this table but report 0 here, so they do not show up as drawing objects.
DWORD GetObjectType(HGDIOBJ object) {
  GdiObject* entry = GdiObjects().Get(object);
  if (!entry || entry->type == kObjIcon) return 0;
  return entry->type;
}

namespace {

// A null buffer returns the full size. Otherwise min(size, value_size) bytes are copied and that
// count returned, e.g. a 20-byte buffer for a 24-byte record gets 20. A zero or negative size
// copies nothing.
int CopyOut(const void* value, int value_size, int size, void* buffer) {
  if (!buffer) return value_size;
  int n = size < value_size ? size : value_size;
  if (n <= 0) return 0;
  std::memcpy(buffer, value, static_cast<std::size_t>(n));
  return n;
}

// Kinds other than brush, pen, font and bitmap, including regions and icons, fail with
// ERROR_INVALID_HANDLE.
int GetObjectImpl(HGDIOBJ object, int size, void* buffer, bool wide) {
  GdiObject* entry = GdiObjects().Get(object);
  if (!entry) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  switch (entry->type) {
    case OBJ_BRUSH: {
      auto b = std::static_pointer_cast<BrushData>(entry->data);
      LOGBRUSH lb;
      lb.lbStyle = b->style;
      lb.lbColor = b->color;
      // lbHatch carries the pattern's source bitmap handle, which is null for brushes built
      // without one.
      lb.lbHatch = reinterpret_cast<ULONG_PTR>(b->pattern_source);
      return CopyOut(&lb, sizeof lb, size, buffer);
    }
    case OBJ_PEN: {
      auto p = std::static_pointer_cast<PenData>(entry->data);
      LOGPEN lp;
      lp.lopnStyle = p->style;
      // Only the x of lopnWidth holds the pen width.
      lp.lopnWidth = POINT{p->width, 0};
      lp.lopnColor = p->color;
      return CopyOut(&lp, sizeof lp, size, buffer);
    }
    case OBJ_FONT: {
      auto f = std::static_pointer_cast<FontData>(entry->data);
      if (wide) return CopyOut(&f->logfont, sizeof(LOGFONTW), size, buffer);
      LOGFONTA lf = ToLogFontA(f->logfont);
      return CopyOut(&lf, sizeof lf, size, buffer);
    }
    case OBJ_BITMAP: {
      auto b = std::static_pointer_cast<BitmapData>(entry->data);
      DIBSECTION ds;
      const Surface& s = *b->surface;
      ds.dsBm.bmWidth = s.width;
      ds.dsBm.bmHeight = s.height;
      // Pixels are 4 bytes, so the stride is width * 4; e.g. 100 pixels give 400.
      ds.dsBm.bmWidthBytes = s.width * 4;
      ds.dsBm.bmBits = b->dib ? s.LowestAddress() : nullptr;
      // The full DIBSECTION is filled only for a DIB with a buffer large enough for it. In every
      // other case, including the size query with a null buffer, only the BITMAP part is returned,
      // so a null-buffer call reports sizeof(BITMAP) even for a DIB.
      if (!b->dib || !buffer || size < static_cast<int>(sizeof(DIBSECTION))) {
        return CopyOut(&ds.dsBm, sizeof(BITMAP), size, buffer);
      }
      ds.dsBmih.biWidth = s.width;
      // A negative height marks a top-down image; e.g. a 10-row top-down DIB reports -10.
      ds.dsBmih.biHeight = b->bottom_up ? s.height : -s.height;
      ds.dsBmih.biSizeImage = static_cast<DWORD>(s.width) * static_cast<DWORD>(s.height) * 4;
      return CopyOut(&ds, sizeof ds, size, buffer);
    }
    default:
      SetLastError(ERROR_INVALID_HANDLE);
      return 0;
  }
}

}  // namespace

int GetObject(HGDIOBJ object, int size, void* buffer) { return GetObjectImpl(object, size, buffer, false); }
int GetObjectA(HGDIOBJ object, int size, void* buffer) { return GetObjectImpl(object, size, buffer, false); }
int GetObjectW(HGDIOBJ object, int size, void* buffer) { return GetObjectImpl(object, size, buffer, true); }

}  // namespace plat
