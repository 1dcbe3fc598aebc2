// The option objects of a skinned form: translucency (TTeBlending), drop shadow (TTeShadow),
// snapping while dragging (TTeGravitation) and moving and sizing by dragging (TTeDragging).
//
// Each setter clamps its value first; a setter whose value does not change does nothing. Assign
// from an object of the same class copies that class's copied fields and fires OnChange.
#pragma once

#include "framework/classes/enum_info.h"
#include "framework/classes/method.h"
#include "framework/classes/persistent.h"

namespace te {

Q88_ENUM(TTeFormDragMode, kfdmBorder, kfdmFullDrag, kfdmSystemSettings)
Q88_ENUM(TTeGravitationKind, kgkDock, kgkSite)

class TTeBlending : public fw::TPersistent {
  Q88_CLASS(TTeBlending, fw::TPersistent)
 public:
  static constexpr int kDefaultValue = 150;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // The alpha of the translucent frame, 0 (invisible) to 255 (opaque).
  int Value() const { return value_; }
  void SetValue(int value);
  bool Win2KBlending() const { return win2k_; }
  void SetWin2KBlending(bool value) { win2k_ = value; }

  void Assign(const fw::TPersistent* source) override;
  fw::TNotifyEvent OnChange;

 private:
  bool enabled_ = false;
  int value_ = kDefaultValue;
  bool win2k_ = false;
};

class TTeShadow : public fw::TPersistent {
  Q88_CLASS(TTeShadow, fw::TPersistent)
 public:
  static constexpr int kDefaultSize = 4;
  static constexpr int kMaxSize = 20;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Pixels the shadow reaches right of and below the frame. A size of 0 or less switches the
  // shadow off; the size itself never goes below 0, so geometry that adds it stays sound when
  // the shadow is switched on again later.
  int Size() const { return size_; }
  void SetSize(int value);

  void Assign(const fw::TPersistent* source) override;
  fw::TNotifyEvent OnChange;

 private:
  bool enabled_ = false;
  int size_ = kDefaultSize;
};

class TTeGravitation : public fw::TPersistent {
  Q88_CLASS(TTeGravitation, fw::TPersistent)
 public:
  static constexpr int kDefaultSize = 20;
  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 50;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  // The snapping distance: an edge closer than this (strictly) snaps.
  int Size() const { return size_; }
  void SetSize(int value);
  bool SnapToForms() const { return snap_to_forms_; }
  void SetSnapToForms(bool value) { snap_to_forms_ = value; }
  bool SnapToDesktop() const { return snap_to_desktop_; }
  void SetSnapToDesktop(bool value) { snap_to_desktop_ = value; }
  // Forms docked to this one are dragged along with it.
  bool OwnedForm() const { return owned_form_; }
  void SetOwnedForm(bool value) { owned_form_ = value; }
  TTeGravitationKind Kind() const { return kind_; }
  void SetKind(TTeGravitationKind value) { kind_ = value; }

  // Copies Enabled, the kind and Size; the snapping switches stay.
  void Assign(const fw::TPersistent* source) override;
  fw::TNotifyEvent OnChange;

 private:
  bool enabled_ = true;
  int size_ = kDefaultSize;
  bool snap_to_forms_ = false;
  bool snap_to_desktop_ = true;
  bool owned_form_ = false;
  TTeGravitationKind kind_ = kgkDock;
};

class TTeDragging : public fw::TPersistent {
  Q88_CLASS(TTeDragging, fw::TPersistent)
 public:
  bool Moveable() const { return moveable_; }
  void SetMoveable(bool value) { moveable_ = value; }
  bool Sizeable() const { return sizeable_; }
  void SetSizeable(bool value) { sizeable_ = value; }
  TTeFormDragMode DragMode() const { return drag_mode_; }
  void SetDragMode(TTeFormDragMode value) { drag_mode_ = value; }

  void Assign(const fw::TPersistent* source) override;
  fw::TNotifyEvent OnChange;

 private:
  bool moveable_ = true;
  bool sizeable_ = true;
  TTeFormDragMode drag_mode_ = kfdmFullDrag;
};

}  // namespace te
