// How controls reach a theme: the theme of a link or the current theme, whether an element is
// defined for an object name, and painting a parent's background under a control whose element
// leaves parts of its rectangle unpainted.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/classes/object.h"
#include "platform/core/types.h"
#include "skin/theme/te_theme_kinds.h"

namespace fw {
class TCanvas;
class TControl;
}  // namespace fw

namespace te {

class TteTheme;
class TteCustomThemeLink;

// The theme of `link` when the link exists and has one, else the current theme (may be null).
TteTheme* GetThemeLink(const TteCustomThemeLink* link);

// Whether the theme a control would use draws that element. Through a link with a theme: that
// theme's answer for the name as given. Otherwise the current theme's answer for the name, or
// failing that for "default"; false when there is no theme at all.
bool IsObjectDefined(TteWindowSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteHintSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteLabelSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TtePanelSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteButtonSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteCheckSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteSplitterSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteScrollSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteProgressSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteTrackSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteHeaderSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteStatusSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteEditSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteGroupSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteMemoSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteBoxSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteMenuSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteDockSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteToolSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteBarDockSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteBarSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteTabSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteListSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteTreeSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);
bool IsObjectDefined(TteGridSubclass subclass, const std::string& object_name, const TteCustomThemeLink* link);

// Paints what a parent of some class shows under one of its children. `background.Rect` is the
// child's bounds in the parent's coordinates, which the canvas is set up to take.
using TteBackgroundPainter = std::function<void(fw::TCanvas& canvas, const TteBackground& background)>;

struct TteBackgroundDrawing {
  std::string ClassName;  // the parent class the painter serves, with every class derived from it
  TteBackgroundPainter Painter;
};

// The registered painters. It starts with the group-box painter (for parents whose class is, or
// derives from, TCustomGroupBox or TGroupBox): a fill in the group box's colour.
const std::vector<TteBackgroundDrawing>& CustomBackroundDrawing();
// Registers (or replaces) the painter for `control_class`; among the registered classes a parent
// belongs to, the most derived one is used.
void RegisterDrawControlBackground(const fw::TClassInfo& control_class, TteBackgroundPainter painter);
void RegisterDrawControlBackground(const std::string& class_name, TteBackgroundPainter painter);
void UnregisterDrawControlBackground(const std::string& class_name);
// The painter for a parent of that class, or null.
const TteBackgroundPainter* FindDrawControlBackground(const fw::TClassInfo& parent_class);

// The group-box painter: fills the child's bounds with its parent's colour.
void DrawGroupBoxBackground(fw::TCanvas& canvas, const TteBackground& background);

// Paints the control's parent under the control onto the control's canvas or surface (whose
// origin is the control's top-left corner), clipped to the control's area. Nothing for a null
// control, one without a parent or one without area. The surface's state is restored afterwards,
// also on error; a control whose background is already being painted (the parent painting its
// children again) is left alone.
void DrawControlBackground(fw::TControl* control, fw::TCanvas& canvas);
void DrawControlBackground(fw::TControl* control, plat::HDC surface);
// The same for a bare window: its parent window erases and paints itself onto the canvas's
// surface, shifted by the window's position in the parent and clipped to the window's size.
void DrawControlBackground(plat::HWND window, fw::TCanvas& canvas);

}  // namespace te
