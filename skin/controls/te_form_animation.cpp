/*
 * Registers TTeAnimation's streamed properties and maps its direction onto the record's rotation;
 * every setting lives in one TteAnimationRec, so Record() hands the effect player exactly what the
 * properties set.
 */
#include "skin/controls/te_form_animation.h"

#include "framework/classes/prop_list.h"

namespace te {

const fw::TClassInfo& TTeAnimation::StaticClass() {
  // Built once, on the first call; each property reads and writes the record through the
  // accessors, with defaults matching the record's initial values.
  static const auto info = fw::MakeClassInfo<TTeAnimation>("TTeAnimation", [](auto& p) {
    p.Enumeration("Direction", &TTeAnimation::Direction, &TTeAnimation::SetDirection).Default(kdNone);
    // The constructor sets the random effect, so the name is written only when it differs from
    // that.
    p.String("EffectKind", &TTeAnimation::EffectKind, &TTeAnimation::SetEffectKind)
        .StoredIf([](const TTeAnimation& a) { return a.EffectKind() != kRandomEffect; });
    p.Boolean("Enabled", &TTeAnimation::Enabled, &TTeAnimation::SetEnabled).Default(false);
    p.Integer("Resolution", &TTeAnimation::Resolution, &TTeAnimation::SetResolution).Default(1);
    p.Integer("TileCount", &TTeAnimation::TileCount, &TTeAnimation::SetTileCount).Default(1);
    p.Integer("Time", &TTeAnimation::Time, &TTeAnimation::SetTime).Default(400);
  });
  return *info;
}

TTeAnimation::TTeAnimation() { record_.EffectName = kRandomEffect; }

TTeDirection TTeAnimation::Direction() const {
  switch (record_.Rotate) {
    case TteAnimationRec::Rotation::k90: return kdRotate90;
    case TteAnimationRec::Rotation::k180: return kdRotate180;
    case TteAnimationRec::Rotation::k270: return kdRotate270;
    case TteAnimationRec::Rotation::kNone: break;
  }
  return kdNone;
}

void TTeAnimation::SetDirection(TTeDirection value) {
  switch (value) {
    case kdRotate90: record_.Rotate = TteAnimationRec::Rotation::k90; break;
    case kdRotate180: record_.Rotate = TteAnimationRec::Rotation::k180; break;
    case kdRotate270: record_.Rotate = TteAnimationRec::Rotation::k270; break;
    // kdNone, kdNoRotate and any other value all end up here as no rotation.
    default: record_.Rotate = TteAnimationRec::Rotation::kNone; break;
  }
}

void TTeAnimation::Assign(const fw::TPersistent* source) {
  // Another animation is copied as a whole record, and OnChange fires even when nothing differed;
  // any other source goes to the base class.
  if (const auto* other = fw::As<TTeAnimation>(source)) {
    record_ = other->record_;
    OnChange(this);
    return;
  }
  TPersistent::Assign(source);
}

}  // namespace te
