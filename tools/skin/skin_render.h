// Pictures drawn through a skin theme: one element (`q88-skin render`) and the sheet of every
// element kind in every state (`q88-skin gallery`), and writing them as PNG files.
#pragma once

#include <memory>
#include <string>

#include "skin/graphics/te_bitmap.h"
#include "tools/skin/element_render.h"

namespace q88skin {

// The element on an opaque white picture of `width` x `height`; for a window, the pixels outside
// the theme's window region are fully transparent.
std::unique_ptr<te::TteBitmap> RenderElement(te::TteTheme& theme, const TElementKind& kind, const std::string& state,
                                             int width, int height, const std::u16string& caption,
                                             const std::string& object_name = "default");
// Every kind in every state, each row and picture labelled; kinds the skin does not define are
// marked so and drawn as the theme falls back.
std::unique_ptr<te::TteBitmap> RenderGallery(te::TteTheme& theme, const std::string& title);
// Writes the picture (to a temporary name first); raises std::runtime_error on failure.
void WriteBitmapPng(const te::TteBitmap& bitmap, const std::string& path);

}  // namespace q88skin
