/*
 * Registers the graphics classes with the class registry on the first call only: the
 * function-local static's initializer runs once, and later calls just read its flag.
 */
#include "framework/graphics/register_graphics.h"

#include "framework/classes/class_registry.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/brush.h"
#include "framework/graphics/font.h"
#include "framework/graphics/icon.h"
#include "framework/graphics/image_list.h"
#include "framework/graphics/pen.h"
#include "framework/graphics/picture.h"

namespace fw {

void RegisterGraphicsClasses() {
  static const bool registered = [] {
    RegisterClassesOf<TFont, TPen, TBrush, TBitmap, TIcon, TPicture, TImageList>();
    return true;
  }();
  (void)registered;
}

}  // namespace fw
