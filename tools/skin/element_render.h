// Drawing one element kind of the theme interface in one of its states, as a control would: the
// element's frame and its parts, with a caption where the kind has text. Used by `q88-skin render`
// and `q88-skin gallery`.
#pragma once

#include <string>
#include <vector>

#include "platform/core/types.h"

namespace fw {
class TCanvas;
}
namespace te {
class TteTheme;
}

namespace q88skin {

struct TElementKind {
  std::string name;                 // as the command line names it
  std::vector<std::string> states;  // the first is the default
  int width, height;                // the default size
};

// Every element kind, in gallery order.
const std::vector<TElementKind>& ElementKinds();
// Null for an unknown name.
const TElementKind* FindElementKind(const std::string& name);
// Whether the theme defines the kind for its default subclass (the gallery marks the others).
bool ElementDefined(te::TteTheme& theme, const TElementKind& kind);
// Draws the element into `rect` of the canvas; `state` must be one of the kind's states. The
// theme is asked for the skin object `object_name` ("default": the kind's own).
void DrawElement(te::TteTheme& theme, fw::TCanvas& canvas, const TElementKind& kind, const std::string& state,
                 const plat::RECT& rect, const std::u16string& caption, const std::string& object_name = "default");

}  // namespace q88skin
