// What `q88-skin info` prints: the variant and layout, the header texts, every image with its
// flags and the SHA-256 of its pixel bytes, the object tree with each object's stored
// properties, and the three tables; as indented text or as one JSON object.
#pragma once

#include <string>

#include "tools/skin/skin_file.h"

namespace q88skin {

std::string InfoText(const TLoadedSkin& loaded);
std::string InfoJson(const TLoadedSkin& loaded);

// SHA-256 (lower-case hex) of an image's pixel bytes as stored: blue, green, red, alpha, rows
// top to bottom.
std::string PixelDigest(const te::TteBitmap& image);

}  // namespace q88skin
