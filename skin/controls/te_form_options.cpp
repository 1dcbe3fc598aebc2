/*
 * Implements four option objects of a skinned form: blending, shadow, gravitation and dragging.
 * Each registers its streamed properties once, and each Assign copies from an object of its own
 * class and fires OnChange, handing any other source to the base class.
 */
#include "skin/controls/te_form_options.h"

#include <algorithm>

#include "framework/classes/prop_list.h"

namespace te {

const fw::TClassInfo& TTeBlending::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeBlending>("TTeBlending", [](auto& p) {
    p.Boolean("Enabled", &TTeBlending::Enabled, &TTeBlending::SetEnabled).Default(false);
    p.Integer("Value", &TTeBlending::Value, &TTeBlending::SetValue).Default(kDefaultValue);
  });
  return *info;
}

// OnChange fires only on a real change.
void TTeBlending::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  OnChange(this);
}

void TTeBlending::SetValue(int value) {
  // Out-of-range values are clamped first, so 300 is stored as 255, and setting the value already
  // stored fires nothing.
  value = std::clamp(value, 0, 255);
  if (value == value_) return;
  value_ = value;
  OnChange(this);
}

void TTeBlending::Assign(const fw::TPersistent* source) {
  if (const auto* other = fw::As<TTeBlending>(source)) {
    enabled_ = other->enabled_;
    value_ = other->value_;
    // win2k_ is copied along with the published properties.
    win2k_ = other->win2k_;
    OnChange(this);
    return;
  }
  TPersistent::Assign(source);
}

const fw::TClassInfo& TTeShadow::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeShadow>("TTeShadow", [](auto& p) {
    p.Boolean("Enabled", &TTeShadow::Enabled, &TTeShadow::SetEnabled).Default(false);
    p.Integer("Size", &TTeShadow::Size, &TTeShadow::SetSize).Default(kDefaultSize);
  });
  return *info;
}

void TTeShadow::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  OnChange(this);
}

void TTeShadow::SetSize(int value) {
  // A request of 0 or less while enabled must still go through, even if size_ is already 0, so
  // that the shadow is switched off.
  const bool switch_off = value <= 0 && enabled_;
  value = std::clamp(value, 0, kMaxSize);
  if (value == size_ && !switch_off) return;
  size_ = value;
  // A size of 0 disables the shadow: SetSize(-5) on an enabled shadow stores 0, clears enabled_
  // and fires OnChange.
  if (value == 0) enabled_ = false;
  OnChange(this);
}

void TTeShadow::Assign(const fw::TPersistent* source) {
  if (const auto* other = fw::As<TTeShadow>(source)) {
    enabled_ = other->enabled_;
    size_ = other->size_;
    OnChange(this);
    return;
  }
  TPersistent::Assign(source);
}

const fw::TClassInfo& TTeGravitation::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeGravitation>("TTeGravitation", [](auto& p) {
    // Gravitation starts enabled and snapping to the desktop but not to forms, matching
    // TTeSnapping's defaults.
    p.Boolean("Enabled", &TTeGravitation::Enabled, &TTeGravitation::SetEnabled).Default(true);
    p.Integer("Size", &TTeGravitation::Size, &TTeGravitation::SetSize).Default(kDefaultSize);
    p.Boolean("SnapToForms", &TTeGravitation::SnapToForms, &TTeGravitation::SetSnapToForms).Default(false);
    p.Boolean("SnapToDesktop", &TTeGravitation::SnapToDesktop, &TTeGravitation::SetSnapToDesktop).Default(true);
    // Written whatever its value: there is deliberately no default.
    p.Boolean("OwnedForm", &TTeGravitation::OwnedForm, &TTeGravitation::SetOwnedForm);
  });
  return *info;
}

// Clamped to the range kMinSize to kMaxSize; unlike the blending and shadow setters, this fires no
// OnChange.
void TTeGravitation::SetSize(int value) { size_ = std::clamp(value, kMinSize, kMaxSize); }

void TTeGravitation::Assign(const fw::TPersistent* source) {
  if (const auto* other = fw::As<TTeGravitation>(source)) {
    enabled_ = other->enabled_;
    kind_ = other->kind_;
    size_ = other->size_;
    OnChange(this);
    return;
  }
  TPersistent::Assign(source);
}

const fw::TClassInfo& TTeDragging::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeDragging>("TTeDragging", [](auto& p) {
    p.Boolean("Moveable", &TTeDragging::Moveable, &TTeDragging::SetMoveable).Default(true);
    p.Boolean("Sizeable", &TTeDragging::Sizeable, &TTeDragging::SetSizeable).Default(true);
    p.Enumeration("DragMode", &TTeDragging::DragMode, &TTeDragging::SetDragMode).Default(kfdmFullDrag);
  });
  return *info;
}

void TTeDragging::Assign(const fw::TPersistent* source) {
  if (const auto* other = fw::As<TTeDragging>(source)) {
    moveable_ = other->moveable_;
    sizeable_ = other->sizeable_;
    drag_mode_ = other->drag_mode_;
    OnChange(this);
    return;
  }
  TPersistent::Assign(source);
}

}  // namespace te
