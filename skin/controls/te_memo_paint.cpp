// The memo's look: its frame after the platform's own, its background under the text, and the
// off-screen composition of every paint.
#include "framework/classes/scope_exit.h"
#include "framework/graphics/canvas.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "skin/controls/te_memo.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_support.h"

namespace te {

namespace {

constexpr fw::TColor kBtnFace = 0x8000000F;
constexpr fw::TColor kBtnShadow = 0x80000010;
constexpr fw::TColor kBtnHighlight = 0x80000014;
constexpr fw::TColor k3DDkShadow = 0x80000015;

// The platform's client edge.
constexpr int kFrameWidth = 2;
// The square at the frame's bottom-right corner, where two native bars would meet.
constexpr int kCornerSize = 25;

// A canvas on a context it does not own, giving the context its objects back when done.
class TBorrowedCanvas {
 public:
  explicit TBorrowedCanvas(plat::HDC dc) { canvas_.SetHandle(dc); }
  ~TBorrowedCanvas() { canvas_.SetHandle(nullptr); }
  TBorrowedCanvas(const TBorrowedCanvas&) = delete;
  TBorrowedCanvas& operator=(const TBorrowedCanvas&) = delete;
  fw::TCanvas& operator*() { return canvas_; }

 private:
  fw::TCanvas canvas_;
};

}  // namespace

bool TTeMemo::Themed() const { return IsObjectDefined(kmscMemo, theme_object_, theme_link_); }

TteMemoDrawState TTeMemo::DrawState() const {
  if (!Enabled()) return kmdsDisabled;
  if (hot_) return kmdsHot;
  if (Focused()) return kmdsFocused;
  return kmdsNormal;
}

void TTeMemo::ThemeMemo(fw::TCanvas& canvas, const RECT& rect) {
  if (TteTheme* theme = GetThemeLink(theme_link_)) {
    theme->MemoDraw(kmscMemo, canvas, MemoInfo(rect, DrawState()), "default");
  }
}

void TTeMemo::PaintBuffer(fw::TCanvas& canvas, const RECT& rect) {
  if (Themed()) {
    ThemeMemo(canvas, rect);
    return;
  }
  FillRect(canvas, rect, Color());
}

void TTeMemo::PaintBorder(fw::TCanvas& canvas, const RECT& rect) {
  if (Themed()) {
    ThemeMemo(canvas, rect);
    return;
  }
  FillRect(canvas, RECT{rect.right - kCornerSize, rect.bottom - kCornerSize, rect.right, rect.bottom}, kBtnFace);
  DrawEdge(canvas, rect, kBtnShadow, kBtnHighlight);
  const RECT inner{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
  DrawEdge(canvas, inner, k3DDkShadow, kBtnFace);
}

void TTeMemo::EraseInto(plat::HDC dc) {
  TBorrowedCanvas canvas(dc);
  // The whole memo picture, placed so that its frame falls just outside the client area.
  PaintBuffer(*canvas, RECT{-kFrameWidth, -kFrameWidth, Width() + kFrameWidth, Height() + kFrameWidth});
}

void TTeMemo::PaintFrame() {
  if (!HandleAllocated()) return;
  const plat::HWND hwnd = WindowHandle();
  RECT rect{0, 0, Width(), Height()};
  // Without a border the theme's frame is drawn outside the window, where it is not seen.
  if (BorderStyle() == fw::bsNone) rect = RECT{-kFrameWidth, -kFrameWidth, Width() + kFrameWidth, Height() + kFrameWidth};
  plat::RECT client;
  plat::GetClientRect(hwnd, &client);
  // Clipped by the siblings: the in-place bars lie over the native ones.
  const plat::HDC dc = plat::GetDCEx(hwnd, nullptr, plat::DCX_WINDOW | plat::DCX_CLIPSIBLINGS);
  if (dc == nullptr) return;
  fw::ScopeExit release([&] { plat::ReleaseDC(hwnd, dc); });
  const int left = rect.left + kFrameWidth, top = rect.top + kFrameWidth;
  plat::ExcludeClipRect(dc, left, top, left + client.right, top + client.bottom);
  TBorrowedCanvas canvas(dc);
  PaintBorder(*canvas, rect);
}

void TTeMemo::ValidateForComposition() {
  const plat::HWND hwnd = WindowHandle();
  fw::ScopedValue<bool> validating(validating_, true);
  plat::PAINTSTRUCT ps;
  if (plat::BeginPaint(hwnd, &ps) != nullptr) plat::EndPaint(hwnd, &ps);
}

void TTeMemo::DoPaint() {
  if (Parent() == nullptr || !HandleAllocated()) return;
  const plat::HWND hwnd = WindowHandle();
  plat::RECT client;
  plat::GetClientRect(hwnd, &client);
  if (client.right <= 0 || client.bottom <= 0) return;
  fw::ScopedValue<bool> painting(painting_, true);
  const plat::HDC dc = plat::GetDC(hwnd);
  if (dc == nullptr) return;
  fw::ScopeExit release_dc([&] { plat::ReleaseDC(hwnd, dc); });
  const plat::HDC memory = plat::CreateCompatibleDC(dc);
  if (memory == nullptr) return;
  fw::ScopeExit delete_dc([&] { plat::DeleteDC(memory); });
  const plat::HBITMAP bitmap = plat::CreateCompatibleBitmap(dc, client.right, client.bottom);
  if (bitmap == nullptr) return;
  fw::ScopeExit delete_bitmap([&] { plat::DeleteObject(bitmap); });
  const plat::HGDIOBJ old_bitmap = plat::SelectObject(memory, bitmap);
  fw::ScopeExit deselect([&] { plat::SelectObject(memory, old_bitmap); });
  // The paint-to step erases (the skinned background) and then lets the edit draw its text,
  // both with the client area's top-left at the bitmap's origin.
  PaintTo(memory, 0, 0);
  plat::BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, plat::SRCCOPY);
}

}  // namespace te
