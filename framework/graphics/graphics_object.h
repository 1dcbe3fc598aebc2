// TGraphicsObject: the common base of fonts, pens and brushes. Each holds attributes, makes the
// drawing layer's object from them when asked for its Handle, and drops that object whenever an
// attribute changes, telling its owner (a canvas or a control) through OnChange.
#pragma once

#include "framework/classes/method.h"
#include "framework/classes/persistent.h"

namespace fw {

class TGraphicsObject : public TPersistent {
  Q88_CLASS(TGraphicsObject, TPersistent)
 public:
  TNotifyEvent OnChange;

 protected:
  // Drops the cached handle (DropHandle) and fires OnChange.
  void Changed();
  virtual void DropHandle() = 0;
};

}  // namespace fw
