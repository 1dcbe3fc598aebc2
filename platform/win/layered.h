// Translucent top-level windows.
//
// A window's opacity shows only while a compositing manager runs; DwmIsCompositionEnabled tells
// whether one does. Without one, SetLayeredWindowAttributes fails with ERROR_NOT_SUPPORTED and the
// caller draws translucency itself, over a copy of the screen (CopyScreenToDC).
#pragma once

#include "platform/core/types.h"
#include "platform/win/desktop_errors.h"

namespace plat {

using HRESULT = LONG;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

constexpr DWORD LWA_COLORKEY = 0x00000001;
constexpr DWORD LWA_ALPHA = 0x00000002;

// Needs a top-level window with WS_EX_LAYERED. Only LWA_ALPHA is supported: shapes come from
// window regions, so a colour key is refused.
BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF key, BYTE alpha, DWORD flags);
BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* key, BYTE* alpha, DWORD* flags);

// Whether a compositing manager runs now.
HRESULT DwmIsCompositionEnabled(BOOL* enabled);

}  // namespace plat
