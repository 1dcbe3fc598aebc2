#include "skin/controls/te_controls_unit.h"

#include "framework/classes/class_registry.h"
#include "framework/controls/form.h"
#include "framework/graphics/canvas.h"
#include "platform/win/win.h"
#include "skin/controls/te_button.h"
#include "skin/controls/te_control.h"
#include "skin/controls/te_control_metrics.h"
#include "skin/controls/te_hook.h"
#include "skin/controls/te_hook_list.h"
#include "skin/controls/te_memo.h"
#include "skin/controls/te_scroll_bar.h"
#include "skin/controls/te_shared_buffer.h"
#include "skin/controls/te_stock_buttons.h"
#include "skin/controls/te_sysmenu_images.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_support.h"

namespace te {

namespace {

bool& Initialized() {
  static bool done = false;
  return done;
}

// A skinned parent paints itself into the child's background through its erase request.
void DrawTeControlBackground(fw::TCanvas& canvas, const TteBackground& background) {
  if (background.Control == nullptr || background.Control->Parent() == nullptr) return;
  background.Control->Parent()->Perform(plat::WM_ERASEBKGND, reinterpret_cast<plat::WPARAM>(canvas.Handle()), 1);
}

bool InheritsFromName(const fw::TClassInfo& cls, std::string_view name) {
  for (const fw::TClassInfo* c = &cls; c != nullptr; c = c->Parent()) {
    if (c->Name() == name) return true;
  }
  return false;
}

}  // namespace

void InitSkinControls() {
  if (Initialized()) return;
  Initialized() = true;
  fw::RegisterClassesOf<TTeScrollBar, TTeButton, TTeMemo>();
  SetSharedBufferSizeFromScreen();
  SharedBuffer();
  RegisterDrawControlBackground(TTeControl::StaticClass(), &DrawTeControlBackground);
  // The in-place bars over native scroll bars lie on their host; nothing shows through them.
  RegisterDrawControlBackground("TTeInplaceScrollBar", [](fw::TCanvas&, const TteBackground&) {});
  ReadCaptionFonts();
  BuildSysMenuImages();
  ReadControlMetrics();
}

void DoneSkinControls() {
  FreeHookList();
  FreeSharedBuffer();
  FreeCaptionFonts();
  FreeSysMenuImages();
  FreeStockButtonGlyphs();
  UnregisterDrawControlBackground("TTeControl");
  UnregisterDrawControlBackground("TTeInplaceScrollBar");
  Initialized() = false;
}

void UpdateThemeLink(fw::TControl* control, const TteCustomThemeLink* link, const std::string& object_name,
                     bool invalidate) {
  if (control == nullptr) return;
  TteTheme* theme = GetThemeLink(link);
  RECT r = theme != nullptr ? theme->GetBounds(object_name) : RECT{};
  // A theme answers "no bounds" with the zero rectangle; any other answer may leave sides to the
  // control by giving them negative, so it cannot be judged by its area before they are filled in.
  const bool imposed = r.left != 0 || r.top != 0 || r.right != 0 || r.bottom != 0;
  if (imposed) {
    if (r.left < 0) r.left = control->Left();
    if (r.top < 0) r.top = control->Top();
    if (r.right < 0) r.right = control->Left() + control->Width();
    if (r.bottom < 0) r.bottom = control->Top() + control->Height();
  }
  if (imposed && !IsRectEmpty(r)) {
    control->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
  } else if (invalidate) {
    control->Invalidate();
  }
}

TTeHook* GetParentZuForm(const fw::TControl* control) {
  fw::TCustomForm* form = fw::GetParentForm(control);
  if (form == nullptr) return nullptr;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* hook = fw::As<TTeHook>(form->Components(i));
    if (hook != nullptr && InheritsFromName(hook->ClassType(), "TTeDefaultForm") && hook->Active()) return hook;
  }
  return nullptr;
}

}  // namespace te
