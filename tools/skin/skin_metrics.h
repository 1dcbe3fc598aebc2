// `q88-skin metrics`: the window geometry a skin gives a window of one size, as one JSON object.
#pragma once

#include <string>
#include <vector>

#include "platform/core/types.h"
#include "skin/theme/te_theme_kind_window.h"

namespace te {
class TteTheme;
}

namespace q88skin {

struct TMetricsRequest {
  int width = 0, height = 0;
  std::vector<std::string> buttons;  // caption-button names, in the order they are reported
  std::string state = "normal";      // normal, maximized, minimized or rollup
  bool inactive = false;
  std::vector<plat::POINT> hits;
};

// The window button class of a caption-button name ("close", "maxrestore", ...); false for an
// unknown name.
bool ButtonClassOf(const std::string& name, te::TteWindowButtonClass& out);
// The window information of the request (rectangle (0, 0, W, H), caption buttons with the
// state's restore button added, draw states).
te::TteWindowInfo MetricsWindowInfo(const TMetricsRequest& request);
// {"client", "title", "buttons", "hits", "region_pixels"}, followed by a newline.
std::string MetricsJson(te::TteTheme& theme, const TMetricsRequest& request);

}  // namespace q88skin
