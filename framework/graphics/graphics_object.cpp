/*
 * Changed drops the cached handle before firing OnChange, so a listener asking for Handle gets a
 * rebuilt one.
 */
#include "framework/graphics/graphics_object.h"

#include "framework/classes/prop_list.h"

namespace fw {

const TClassInfo& TGraphicsObject::StaticClass() {
  static const auto info = MakeClassInfo<TGraphicsObject>("TGraphicsObject");
  return *info;
}

void TGraphicsObject::Changed() {
  DropHandle();
  OnChange(this);
}

}  // namespace fw
