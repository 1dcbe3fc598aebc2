// TPersistent: an object that can be copied from another one (Assign) and streamed through its
// published properties and the properties it defines itself (DefineProperties).
#pragma once

#include "framework/classes/object.h"

namespace fw {

class TFiler;

class TPersistent : public TObject {
  Q88_CLASS(TPersistent, TObject)
 public:
  // Copies `source` into this object. A class that knows `source` overrides Assign; otherwise the
  // source is asked (AssignTo); when neither knows the other this raises "Cannot assign a X to a Y".
  virtual void Assign(const TPersistent* source);
  // Declares the unpublished data this object streams itself (see filer.h).
  virtual void DefineProperties(TFiler& filer);
  virtual TPersistent* GetOwner() const { return nullptr; }

 protected:
  virtual void AssignTo(TPersistent* dest) const;
  [[noreturn]] void AssignError(const TPersistent* source) const;
};

}  // namespace fw
