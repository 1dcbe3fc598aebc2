/*
 * Keeps the frame sizes and the two caption fonts the form skinner uses as process-wide values.
 * The integers hold their built-in defaults until ReadControlMetrics replaces them with the
 * platform's metrics. The fonts live in function-local slots that CaptionFont and SmCaptionFont
 * fill on first use through ReadCaptionFonts; FreeCaptionFonts empties both, and the next accessor
 * call makes and reads them again.
 */
#include "skin/controls/te_control_metrics.h"

#include <memory>

#include "framework/graphics/font.h"
#include "platform/gdi/gdi.h"

namespace te {

int DefaultBorderWidth = 4;
int DefaultCaptionHeight = 19;
int DefaultToolCaptionHeight = 15;
int DefaultButtonWidth = 18;
int DefaultButtonHeight = 14;

void ReadControlMetrics() {
  DefaultBorderWidth = plat::GetSystemMetrics(plat::SM_CXFRAME);
  DefaultCaptionHeight = plat::GetSystemMetrics(plat::SM_CYCAPTION);
  DefaultToolCaptionHeight = plat::GetSystemMetrics(plat::SM_CYSMCAPTION);
  DefaultButtonWidth = plat::GetSystemMetrics(plat::SM_CXSIZE);
  DefaultButtonHeight = plat::GetSystemMetrics(plat::SM_CYSIZE);
}

namespace {

std::unique_ptr<fw::TFont>& CaptionSlot() {
  static std::unique_ptr<fw::TFont> font;
  return font;
}
std::unique_ptr<fw::TFont>& SmCaptionSlot() {
  static std::unique_ptr<fw::TFont> font;
  return font;
}

fw::TFont& Ensure(std::unique_ptr<fw::TFont>& slot) {
  if (slot == nullptr) {
    slot = std::make_unique<fw::TFont>();
    // ReadCaptionFonts makes and fills both slots, so asking for one font also makes the other.
    ReadCaptionFonts();
  }
  return *slot;
}

}  // namespace

fw::TFont& CaptionFont() { return Ensure(CaptionSlot()); }
fw::TFont& SmCaptionFont() { return Ensure(SmCaptionSlot()); }

void ReadCaptionFonts() {
  if (CaptionSlot() == nullptr) CaptionSlot() = std::make_unique<fw::TFont>();
  if (SmCaptionSlot() == nullptr) SmCaptionSlot() = std::make_unique<fw::TFont>();
  plat::NONCLIENTMETRICS metrics;
  // If the query fails, the fonts keep whatever settings they already had.
  if (!plat::SystemParametersInfo(plat::SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return;
  CaptionSlot()->SetLogFont(metrics.lfCaptionFont);
  SmCaptionSlot()->SetLogFont(metrics.lfSmCaptionFont);
}

void FreeCaptionFonts() {
  CaptionSlot().reset();
  SmCaptionSlot().reset();
}

}  // namespace te
