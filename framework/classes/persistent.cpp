/*
 * Gives TPersistent its class record and the default copy path, which raises unless an override of
 * Assign or AssignTo handles the pair.
 */
#include "framework/classes/persistent.h"

#include "framework/classes/exceptions.h"
#include "framework/classes/prop_list.h"

namespace fw {

const TClassInfo& TPersistent::StaticClass() {
  static const auto info = MakeClassInfo<TPersistent>("TPersistent");
  return *info;
}

void TPersistent::Assign(const TPersistent* source) {
  // AssignError never returns, so a null source raises with the name nil and AssignTo is not
  // reached.
  if (source == nullptr) AssignError(nullptr);
  source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) const { dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent* source) const {
  std::string source_name = source != nullptr ? source->ClassName() : "nil";
  throw EConvertError("Cannot assign a " + source_name + " to a " + ClassName());
}

void TPersistent::DefineProperties(TFiler&) {}

}  // namespace fw
