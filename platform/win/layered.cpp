// Window opacity through the display back end's compositing manager.
#include "platform/win/layered.h"

#include "platform/win/styles.h"
#include "platform/win/window_system.h"

namespace plat {

BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF /*key*/, BYTE alpha, DWORD flags) {
  win::Window* w = win::Sys().Lookup(hwnd);
  if (w == nullptr) return FALSE;
  // Only parentless windows with WS_EX_LAYERED are accepted, and only the flags LWA_ALPHA and
  // LWA_COLORKEY; the key argument is never read.
  if (w->parent != nullptr || !(w->ex_style & WS_EX_LAYERED) || (flags & ~(LWA_ALPHA | LWA_COLORKEY)) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (flags & LWA_COLORKEY) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
  }
  // Without LWA_ALPHA the window is fully opaque: flags 0 store alpha 255.
  const BYTE effective = (flags & LWA_ALPHA) ? alpha : 255;
  display::DisplayBackend& backend = win::Sys().Display();
  if (!backend.CompositorRunning()) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
  }
  // A window without a native window has its values stored without calling the back end; a refusal
  // from the back end leaves the stored values unchanged.
  if (w->native != 0 && !backend.SetNativeOpacity(w->native, effective)) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
  }
  w->layered_flags = flags;
  w->layered_alpha = effective;
  return TRUE;
}

BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* key, BYTE* alpha, DWORD* flags) {
  win::Window* w = win::Sys().Lookup(hwnd);
  if (w == nullptr) return FALSE;
  if (!(w->ex_style & WS_EX_LAYERED)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // No colour key is ever stored, so the key is reported as 0.
  if (key != nullptr) *key = 0;
  if (alpha != nullptr) *alpha = w->layered_alpha;
  if (flags != nullptr) *flags = w->layered_flags;
  return TRUE;
}

HRESULT DwmIsCompositionEnabled(BOOL* enabled) {
  if (enabled == nullptr) return E_INVALIDARG;
  *enabled = win::Sys().Display().CompositorRunning() ? TRUE : FALSE;
  return S_OK;
}

}  // namespace plat
