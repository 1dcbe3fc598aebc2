#include "skin/controls/te_form_registration.h"

#include "framework/classes/class_registry.h"
#include "framework/controls/form.h"
#include "framework/graphics/canvas.h"
#include "skin/controls/te_form.h"
#include "skin/controls/te_popup_menu_options.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_theme_support.h"

namespace te {

namespace {

// What a form shows under one of its children: the skinner's client background, or the form's
// colour on a form without one.
void DrawFormBackground(fw::TCanvas& canvas, const TteBackground& background) {
  fw::TControl* child = background.Control;
  auto* form = child != nullptr ? fw::As<fw::TCustomForm>(child->Parent()) : nullptr;
  if (form == nullptr) return;
  TTeDefaultForm* skinner = TTeDefaultForm::FindOn(form);
  if (skinner == nullptr || form->ComponentState().Contains(fw::csDesigning)) {
    FillRect(canvas, background.Rect, form->Color());
    return;
  }
  skinner->PaintChildBackground(canvas, background.Rect);
}

}  // namespace

void RegisterFormSkinner() {
  static bool done = false;
  if (done) return;
  done = true;
  fw::RegisterClassesOf<TTeDefaultForm, TTeForm, TTeBlending, TTeShadow, TTeGravitation, TTeDragging, TTeAnimation,
                        TTeFormOptions, TTePopupMenuOptions>();
  RegisterDrawControlBackground(fw::TCustomForm::StaticClass(), &DrawFormBackground);
}

}  // namespace te
