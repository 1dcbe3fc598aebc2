/*
 * Registers the streamed properties of both option holders and implements the setters and Assign
 * of TTeFormOptions. TTePopupMenuOptions registers no properties of its own and takes all its
 * behaviour from TTeFormOptions.
 */
#include "skin/controls/te_popup_menu_options.h"

#include "framework/classes/prop_list.h"

namespace te {

const fw::TClassInfo& TTeFormOptions::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeFormOptions>("TTeFormOptions", [](auto& p) {
    p.Object("Animation", &TTeFormOptions::Animation, &TTeFormOptions::SetAnimation);
    p.Object("Blending", &TTeFormOptions::Blending, &TTeFormOptions::SetBlending);
    p.Object("Shadow", &TTeFormOptions::Shadow, &TTeFormOptions::SetShadow);
  });
  return *info;
}

const fw::TClassInfo& TTePopupMenuOptions::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTePopupMenuOptions>("TTePopupMenuOptions");
  return *info;
}

TTeFormOptions::TTeFormOptions()
    : blending_(std::make_unique<TTeBlending>()),
      shadow_(std::make_unique<TTeShadow>()),
      animation_(std::make_unique<TTeAnimation>()) {}

TTeFormOptions::~TTeFormOptions() = default;

void TTeFormOptions::SetBlending(const TTeBlending* value) {
  // The value is copied into the owned object and its pointer is not kept; OnChange fires even
  // when nothing differed.
  blending_->Assign(value);
  OnChange(this);
}

void TTeFormOptions::SetShadow(const TTeShadow* value) {
  shadow_->Assign(value);
  OnChange(this);
}

void TTeFormOptions::SetAnimation(const TTeAnimation* value) {
  animation_->Assign(value);
  OnChange(this);
}

void TTeFormOptions::Assign(const fw::TPersistent* source) {
  // From another TTeFormOptions, all three objects are copied and OnChange fires once; any other
  // source goes to TPersistent::Assign.
  if (const auto* other = fw::As<TTeFormOptions>(source)) {
    blending_->Assign(other->blending_.get());
    shadow_->Assign(other->shadow_.get());
    animation_->Assign(other->animation_.get());
    OnChange(this);
    return;
  }
  TPersistent::Assign(source);
}

}  // namespace te
