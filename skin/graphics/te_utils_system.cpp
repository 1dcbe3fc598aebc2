/*
 * Probes the processor once at start-up for MMX and reports it. Asks the display for its colour
 * depth by creating a one-pixel bitmap compatible with a screen context. Turns the system keyboard
 * repeat settings into milliseconds. GetPixelFormat both returns the format and stores it in
 * CPixelFormat, so readers of that global see the result of the last probe.
 */
#include "skin/graphics/te_utils_system.h"

#include <cmath>

#include "platform/gdi/gdi.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <mmintrin.h>
#endif

namespace te {

namespace {

bool ProbeMMX() {
#if defined(__x86_64__) || defined(__i386__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  // When CPUID leaf 1 cannot be queried, no MMX is reported.
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
  const unsigned family = (eax >> 8) & 0xF;
  return family > 4 && (edx & (1u << 23)) != 0;
#else
  return false;
#endif
}

// Evaluated during static initialisation, so HasMMX and EMMS never run CPUID again.
const bool g_has_mmx = ProbeMMX();

}  // namespace

TPixelFormat CPixelFormat = TPixelFormat::pfDevice;

bool HasMMX() { return g_has_mmx; }

void EMMS() {
#if defined(__x86_64__) || defined(__i386__)
  if (g_has_mmx) _mm_empty();
#endif
}

TPixelFormat PixelFormatFromBits(int bits) {
  switch (bits) {
    case 1: return TPixelFormat::pf1bit;
    case 4: return TPixelFormat::pf4bit;
    case 8: return TPixelFormat::pf8bit;
    case 15: return TPixelFormat::pf15bit;
    case 16: return TPixelFormat::pf16bit;
    case 24: return TPixelFormat::pf24bit;
    case 32: return TPixelFormat::pf32bit;
    default: return TPixelFormat::pfCustom;
  }
}

TPixelFormat GetPixelFormat() {
  int bits = 0;
  plat::HDC screen = plat::CreateCompatibleDC(nullptr);
  if (screen != nullptr) {
    plat::HBITMAP probe = plat::CreateCompatibleBitmap(screen, 1, 1);
    plat::BITMAP info{};
    // Any failure along the way leaves bits at 0, which maps to pfCustom, and that is still stored
    // in CPixelFormat.
    if (probe != nullptr && plat::GetObject(probe, sizeof(info), &info) > 0) bits = info.bmBitsPixel;
    if (probe != nullptr) plat::DeleteObject(probe);
    plat::DeleteDC(screen);
  }
  CPixelFormat = PixelFormatFromBits(bits);
  return CPixelFormat;
}

// Setting 0 gives 200 ms and setting 3 gives 800 ms.
int KeyboardDelayInterval(int setting) { return 200 + 200 * setting; }

int KeyboardSpeedInterval(int setting) {
  // Setting 0: 1000 / 2.3 = 434.78, giving 435 ms. Setting 31: 1000 / 73.6 = 13.59, giving 14 ms.
  return static_cast<int>(std::nearbyint(1000.0 / ((setting + 1) * 2.3)));
}

int GetKeyBoardDelayInterval() {
  int setting = 0;
  // If the query fails, setting stays 0, which answers the shortest delay, 200 ms.
  plat::SystemParametersInfoA(plat::SPI_GETKEYBOARDDELAY, 0, &setting, 0);
  return KeyboardDelayInterval(setting);
}

int GetKeyBoardSpeedInterval() {
  int setting = 0;
  // If the query fails, setting stays 0, which answers the longest repeat interval, 435 ms.
  plat::SystemParametersInfoA(plat::SPI_GETKEYBOARDSPEED, 0, &setting, 0);
  return KeyboardSpeedInterval(setting);
}

}  // namespace te
