/*
 * Answers `q88-skin metrics` by building one window description from a TMetricsRequest and asking
 * the theme for its geometry under the standard window kind and the "default" object name.
 * MetricsWindowInfo turns the request's button names, state and active flag into a TteWindowInfo.
 * MetricsJson then queries, in this fixed order, the client and title rectangles, one rectangle
 * per requested button, the hit-test code at each requested point, and the pixel count of the
 * window region.
 */
#include "tools/skin/skin_metrics.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/gdi/gdi.h"
#include "skin/theme/te_theme.h"
#include "tools/skin/json_text.h"

namespace q88skin {

namespace {

using namespace te;

// Caption-button names accepted in a request, matched by exact, case-sensitive comparison in a
// linear scan.
constexpr std::pair<const char*, TteWindowButtonClass> kButtonNames[] = {
    {"sysmenu", kwbSysMenu},
    {"close", kwbClose},
    {"help", kwbHelp},
    {"min", kwbMin},
    {"minrestore", kwbMinRestore},
    {"max", kwbMax},
    {"maxrestore", kwbMaxRestore},
    {"roll", kwbRoll},
    {"rollrestore", kwbRollRestore},
    {"tray", kwbTray},
};

// Writes a rectangle as [left,top,right,bottom], with a comma before every value after the
// bracket, e.g. {0,0,300,20} gives [0,0,300,20].
std::string RectJson(const RECT& r) {
  std::string out = "[";
  for (int v : {r.left, r.top, r.right, r.bottom}) {
    if (out.size() > 1) out += ',';
    out += std::to_string(v);
  }
  out += ']';
  return out;
}

// The pixels inside the region: the sum of its rectangles, which never overlap.
std::int64_t RegionPixels(plat::HRGN region) {
  if (region == nullptr) return 0;
  // A call with no buffer answers the byte size needed; a size below the header, or a failing
  // second call, counts as no pixels.
  const plat::DWORD size = plat::GetRegionData(region, 0, nullptr);
  if (size < sizeof(plat::RGNDATAHEADER)) return 0;
  std::vector<std::uint8_t> buffer(size);
  auto* data = reinterpret_cast<plat::RGNDATA*>(buffer.data());
  if (plat::GetRegionData(region, size, data) == 0) return 0;
  const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
  std::int64_t pixels = 0;
  for (plat::DWORD i = 0; i < data->rdh.nCount; ++i) {
    const RECT& r = rects[i];
    // Each rectangle adds width times height in 64-bit arithmetic, e.g. {0,0,300,200} adds 60000;
    // widening before subtracting keeps large coordinates from overflowing.
    pixels += (std::int64_t{r.right} - r.left) * (std::int64_t{r.bottom} - r.top);
  }
  return pixels;
}

}  // namespace

// On no match `out` is left as it was and false is returned.
bool ButtonClassOf(const std::string& name, TteWindowButtonClass& out) {
  for (const auto& [text, button_class] : kButtonNames) {
    if (name == text) {
      out = button_class;
      return true;
    }
  }
  return false;
}

TteWindowInfo MetricsWindowInfo(const TMetricsRequest& request) {
  TteWindowButtons buttons;
  // Unknown names are skipped, so they add nothing to the window's button set.
  for (const std::string& name : request.buttons) {
    TteWindowButtonClass button_class;
    if (ButtonClassOf(name, button_class)) buttons.Include(button_class);
  }
  TteWindowDrawStates draw_state;
  // The window is active unless the request asks for an inactive one.
  if (!request.inactive) draw_state.Include(kwdsActive);
  // The state shows in the button set the way the skin's window object reads it.
  if (request.state == "maximized") {
    buttons.Include(kwbMaxRestore);
    draw_state.Include(kwdsMaximized);
  } else if (request.state == "minimized") {
    buttons.Include(kwbMinRestore);
    draw_state.Include(kwdsMinimized);
  } else if (request.state == "rollup") {
    buttons.Include(kwbRollRestore);
    draw_state.Include(kwdsRolled);
  }
  // The window rectangle is always (0, 0, width, height), so every reported rectangle and hit
  // point is relative to the window's top-left corner.
  return WindowInfo(RECT{0, 0, request.width, request.height}, draw_state, RECT{}, buttons, u"", false);
}

std::string MetricsJson(TteTheme& theme, const TMetricsRequest& request) {
  const TteWindowInfo info = MetricsWindowInfo(request);
  std::string out = "{\"client\":";
  out += RectJson(theme.WindowGetClientRect(kwscStandard, info.Rect, "default"));
  out += ",\"title\":";
  out += RectJson(theme.WindowGetTitleRect(kwscStandard, info, "default"));
  out += ",\"buttons\":{";
  for (std::size_t i = 0; i < request.buttons.size(); ++i) {
    // An unknown name keeps this fallback, so it is still reported under its own name, with the
    // rectangle of kwbSysMenu.
    TteWindowButtonClass button_class = kwbSysMenu;
    ButtonClassOf(request.buttons[i], button_class);
    if (i > 0) out += ",";
    out += JsonString(request.buttons[i]);
    out += ':';
    out += RectJson(theme.WindowGetButtonRect(kwscStandard, info, button_class, "default"));
  }
  out += "},\"hits\":[";
  for (std::size_t i = 0; i < request.hits.size(); ++i) {
    const plat::POINT p = request.hits[i];
    const TteWindowHitTest code = theme.WindowGetHitTest(kwscStandard, info, p.x, p.y, "default");
    if (i > 0) out += ",";
    out += "{\"x\":";
    out += std::to_string(p.x);
    out += ",\"y\":";
    out += std::to_string(p.y);
    out += ",\"code\":";
    // The code is reported by its enumeration name, looked up through the enum's type information.
    out += JsonString(EnumInfo(TteWindowHitTest{}).Name(code));
    out += '}';
  }
  plat::HRGN region = theme.WindowGetRegion(kwscStandard, info.Rect, "default");
  // Without a region the window keeps its rectangle.
  const std::int64_t pixels = region != nullptr ? RegionPixels(region) : std::int64_t{request.width} * request.height;
  // The region handle is freed once its pixels have been counted.
  if (region != nullptr) plat::DeleteObject(region);
  out += "],\"region_pixels\":";
  out += std::to_string(pixels);
  out += "}\n";
  return out;
}

}  // namespace q88skin
