// What the skinned controls set up once per program and what they offer every control: start-up
// and shut-down of the process-wide parts (shared buffer, fonts, system-menu pictures, metrics,
// background painters, the hook list), bounds a theme imposes, and the form skinner of a control's
// form.
#pragma once

#include <string>

namespace fw {
class TControl;
}

namespace te {

class TteCustomThemeLink;
class TTeHook;

// Sets up the process-wide parts; runs once (later calls do nothing). The control bases call it
// on construction, so a program only needs it to have the parts ready earlier.
void InitSkinControls();
// Frees the hook list with its control hooks, the shared buffer, the fonts and the image list.
void DoneSkinControls();

// Sets the control's bounds to those the theme (of `link`, else the current theme) gives for the
// object name; a negative side keeps the control's own. Without such bounds (or when they leave
// no area), invalidates the control when asked to.
void UpdateThemeLink(fw::TControl* control, const TteCustomThemeLink* link, const std::string& object_name,
                     bool invalidate);

// The active form skinner (a TTeDefaultForm) owned by the form at the top of the control's parent
// chain, or null.
TTeHook* GetParentZuForm(const fw::TControl* control);

}  // namespace te
