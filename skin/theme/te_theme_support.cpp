/*
 * Decides which theme governs a link and whether a theme defines an object, and paints a control's
 * background from its parent. DrawControlBackground first looks for a painter registered for the
 * parent's class or one of its ancestors. Failing that, it has the parent paint itself. A windowed
 * control gets that paint directly on the surface, and a window-less control gets it through a
 * bitmap. The painter list is process-wide and starts with the group-box entries. Scoped helpers
 * restore the context, the csPaintCopy flag, the in-progress list and the canvas handle on every
 * exit path.
 */
#include "skin/theme/te_theme_support.h"

#include <algorithm>

#include "framework/controls/control.h"
#include "framework/controls/win_control.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_engine_link.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_manager.h"

namespace te {

// A link with its own theme wins; otherwise this answers the current theme, which may be null.
TteTheme* GetThemeLink(const TteCustomThemeLink* link) {
  if (link != nullptr && link->GetTheme() != nullptr) return link->GetTheme();
  return CurrentTheme();
}

namespace {

// A linked theme is asked for the exact object name only. The current theme is asked for the name,
// then for "default". Without a link theme or a current theme, the answer is false.
template <class S>
bool ObjectDefined(bool (TteTheme::*is_defined)(S, const std::string&), S subclass, const std::string& object_name,
                   const TteCustomThemeLink* link) {
  if (link != nullptr && link->GetTheme() != nullptr) return (link->GetTheme()->*is_defined)(subclass, object_name);
  TteTheme* current = CurrentTheme();
  if (current == nullptr) return false;
  return (current->*is_defined)(subclass, object_name) || (current->*is_defined)(subclass, "default");
}

}  // namespace

// Expands to one IsObjectDefined overload per element subclass enumeration, all sharing
// ObjectDefined.
#define Q88_OBJECT_DEFINED(Subclass, Test)                                                                 \
  bool IsObjectDefined(Subclass subclass, const std::string& object_name, const TteCustomThemeLink* link) { \
    return ObjectDefined(&TteTheme::Test, subclass, object_name, link);                                    \
  }
Q88_OBJECT_DEFINED(TteWindowSubclass, IsWindowDefined)
Q88_OBJECT_DEFINED(TteHintSubclass, IsHintDefined)
Q88_OBJECT_DEFINED(TteLabelSubclass, IsLabelDefined)
Q88_OBJECT_DEFINED(TtePanelSubclass, IsPanelDefined)
Q88_OBJECT_DEFINED(TteButtonSubclass, IsButtonDefined)
Q88_OBJECT_DEFINED(TteCheckSubclass, IsCheckDefined)
Q88_OBJECT_DEFINED(TteSplitterSubclass, IsSplitterDefined)
Q88_OBJECT_DEFINED(TteScrollSubclass, IsScrollDefined)
Q88_OBJECT_DEFINED(TteProgressSubclass, IsProgressDefined)
Q88_OBJECT_DEFINED(TteTrackSubclass, IsTrackDefined)
Q88_OBJECT_DEFINED(TteHeaderSubclass, IsHeaderDefined)
Q88_OBJECT_DEFINED(TteStatusSubclass, IsStatusDefined)
Q88_OBJECT_DEFINED(TteEditSubclass, IsEditDefined)
Q88_OBJECT_DEFINED(TteGroupSubclass, IsGroupDefined)
Q88_OBJECT_DEFINED(TteMemoSubclass, IsMemoDefined)
Q88_OBJECT_DEFINED(TteBoxSubclass, IsBoxDefined)
Q88_OBJECT_DEFINED(TteMenuSubclass, IsMenuDefined)
Q88_OBJECT_DEFINED(TteDockSubclass, IsDockDefined)
Q88_OBJECT_DEFINED(TteToolSubclass, IsToolDefined)
Q88_OBJECT_DEFINED(TteBarDockSubclass, IsBarDockDefined)
Q88_OBJECT_DEFINED(TteBarSubclass, IsBarDefined)
Q88_OBJECT_DEFINED(TteTabSubclass, IsTabDefined)
Q88_OBJECT_DEFINED(TteListSubclass, IsListDefined)
Q88_OBJECT_DEFINED(TteTreeSubclass, IsTreeDefined)
Q88_OBJECT_DEFINED(TteGridSubclass, IsGridDefined)
#undef Q88_OBJECT_DEFINED

// --- background painters

void DrawGroupBoxBackground(fw::TCanvas& canvas, const TteBackground& background) {
  // Without a parent there is no colour to copy. Otherwise the rectangle is filled with the
  // parent's colour.
  if (background.Control == nullptr || background.Control->Parent() == nullptr) return;
  FillRect(canvas, background.Rect, background.Control->Parent()->Color());
}

namespace {

// A function-local static, built on first use and shared by every registration and lookup.
std::vector<TteBackgroundDrawing>& Painters() {
  static std::vector<TteBackgroundDrawing> painters = {
      {"TCustomGroupBox", &DrawGroupBoxBackground},
      {"TGroupBox", &DrawGroupBoxBackground},
  };
  return painters;
}

// Restores a device context's saved state when it goes out of scope.
class SavedDC {
 public:
  // SaveDC answers 0 on failure, so the destructor restores only a state that was actually saved.
  explicit SavedDC(plat::HDC dc) : dc_(dc), level_(plat::SaveDC(dc)) {}
  ~SavedDC() {
    if (level_ != 0) plat::RestoreDC(dc_, level_);
  }
  SavedDC(const SavedDC&) = delete;
  SavedDC& operator=(const SavedDC&) = delete;

 private:
  plat::HDC dc_;
  int level_;
};

// Marks a control as painted as a copy (csPaintCopy) while it lives.
class PaintingCopy {
 public:
  // Recording whether the flag was already set lets the destructor clear only a flag it added
  // itself. Nested guards therefore leave the outer one's flag in place.
  explicit PaintingCopy(fw::TControl* control) : control_(control), had_(control->ControlState().Contains(fw::csPaintCopy)) {
    control_->SetControlState(control_->ControlState().Include(fw::csPaintCopy));
  }
  ~PaintingCopy() {
    if (!had_) control_->SetControlState(control_->ControlState().Exclude(fw::csPaintCopy));
  }
  PaintingCopy(const PaintingCopy&) = delete;
  PaintingCopy& operator=(const PaintingCopy&) = delete;

 private:
  fw::TControl* control_;
  bool had_;
};

// The controls whose background is being painted now. A parent that paints its window-less
// children while painting itself would otherwise paint this control again, and the control
// would ask for its background again, without end.
class BackgroundInProgress {
 public:
  // When the control is already in the list, Entered is false and the caller must stop. Only the
  // instance that added the entry removes it.
  explicit BackgroundInProgress(const fw::TControl* control) : control_(control) {
    entered_ = std::find(Active().begin(), Active().end(), control) == Active().end();
    if (entered_) Active().push_back(control);
  }
  ~BackgroundInProgress() {
    if (entered_) Active().erase(std::find(Active().begin(), Active().end(), control_));
  }
  BackgroundInProgress(const BackgroundInProgress&) = delete;
  BackgroundInProgress& operator=(const BackgroundInProgress&) = delete;
  bool Entered() const { return entered_; }

 private:
  static std::vector<const fw::TControl*>& Active() {
    static std::vector<const fw::TControl*> active;
    return active;
  }
  const fw::TControl* control_;
  bool entered_ = false;
};

// A framework canvas borrowing a context for a while; gives it back, also on error.
class BorrowedCanvas {
 public:
  explicit BorrowedCanvas(plat::HDC dc) { canvas_.SetHandle(dc); }
  ~BorrowedCanvas() { canvas_.SetHandle(nullptr); }
  BorrowedCanvas(const BorrowedCanvas&) = delete;
  BorrowedCanvas& operator=(const BorrowedCanvas&) = delete;
  fw::TCanvas& Canvas() { return canvas_; }

 private:
  fw::TCanvas canvas_;
};

// The context travels in wParam; erase runs before paint so the parent's background lies under
// what it draws.
void PaintParentOn(fw::TWinControl* parent, plat::HDC dc) {
  parent->Perform(plat::WM_ERASEBKGND, reinterpret_cast<plat::WPARAM>(dc), 0);
  parent->Perform(plat::WM_PAINT, reinterpret_cast<plat::WPARAM>(dc), 0);
}

}  // namespace

const std::vector<TteBackgroundDrawing>& CustomBackroundDrawing() { return Painters(); }

// A class name that is already registered has its painter replaced in place; a new one is
// appended.
void RegisterDrawControlBackground(const std::string& class_name, TteBackgroundPainter painter) {
  auto& painters = Painters();
  auto it = std::find_if(painters.begin(), painters.end(),
                         [&](const TteBackgroundDrawing& d) { return d.ClassName == class_name; });
  if (it != painters.end()) {
    it->Painter = std::move(painter);
  } else {
    painters.push_back(TteBackgroundDrawing{class_name, std::move(painter)});
  }
}

void RegisterDrawControlBackground(const fw::TClassInfo& control_class, TteBackgroundPainter painter) {
  RegisterDrawControlBackground(control_class.Name(), std::move(painter));
}

// Removes every entry with that name, including the built-in group-box ones; an unknown name
// changes nothing.
void UnregisterDrawControlBackground(const std::string& class_name) {
  auto& painters = Painters();
  painters.erase(std::remove_if(painters.begin(), painters.end(),
                                [&](const TteBackgroundDrawing& d) { return d.ClassName == class_name; }),
                 painters.end());
}

const TteBackgroundPainter* FindDrawControlBackground(const fw::TClassInfo& parent_class) {
  // Walking from the class itself towards its ancestors finds the most derived registration first.
  for (const fw::TClassInfo* cls = &parent_class; cls != nullptr; cls = cls->Parent()) {
    for (const TteBackgroundDrawing& d : Painters()) {
      // Entries with an empty painter are skipped, so the search goes on to the ancestors.
      if (d.ClassName == cls->Name() && d.Painter) return &d.Painter;
    }
  }
  return nullptr;
}

void DrawControlBackground(fw::TControl* control, plat::HDC surface) {
  if (control == nullptr || surface == nullptr) return;
  fw::TWinControl* parent = control->Parent();
  // A control of zero or negative size, or one without a parent, gets nothing drawn.
  if (parent == nullptr || control->Width() <= 0 || control->Height() <= 0) return;
  BackgroundInProgress guard(control);
  if (!guard.Entered()) return;
  const RECT bounds = control->BoundsRect();
  SavedDC saved(surface);
  // For bounds {10, 20, 110, 70}, the parent's point (10, 20) lands at the surface's (0, 0). The
  // clip then limits drawing to that 100 by 50 area.
  plat::OffsetWindowOrgEx(surface, bounds.left, bounds.top, nullptr);
  // What the parent paints beyond the control would land on whatever shares the surface.
  plat::IntersectClipRect(surface, bounds.left, bounds.top, bounds.right, bounds.bottom);
  // The painter gets the bounds, in parent coordinates, as both the rectangle and the clip. The
  // control stays marked csPaintCopy for the duration.
  if (const TteBackgroundPainter* painter = FindDrawControlBackground(parent->ClassType())) {
    PaintingCopy copy(control);
    BorrowedCanvas canvas(surface);
    (*painter)(canvas.Canvas(), BackgroundInfo(bounds, control, bounds));
    return;
  }
  // A windowed control has its own surface, so the parent can paint straight into it.
  if (control->Is<fw::TWinControl>()) {
    PaintParentOn(parent, surface);
    return;
  }
  // A window-less control draws on its parent's own context, so the parent paints into a bitmap
  // of the control's size first and that is copied under the control.
  fw::TBitmap buffer;
  buffer.SetSize(control->Width(), control->Height());
  plat::HDC buffer_dc = buffer.Canvas()->Handle();
  {
    SavedDC buffer_saved(buffer_dc);
    // The same offset as on the surface makes the parent's area under the control start at the
    // bitmap's (0, 0).
    plat::OffsetWindowOrgEx(buffer_dc, bounds.left, bounds.top, nullptr);
    PaintParentOn(parent, buffer_dc);
  }
  // The destination is in the surface's offset logical coordinates, so the copy lands at the
  // control's own top-left.
  plat::BitBlt(surface, bounds.left, bounds.top, control->Width(), control->Height(), buffer_dc, 0, 0, plat::SRCCOPY);
}

void DrawControlBackground(fw::TControl* control, fw::TCanvas& canvas) {
  if (control == nullptr) return;
  DrawControlBackground(control, canvas.Handle());
}

// The window form does no painter lookup and has no recursion guard; it always sends the parent
// its erase and paint messages.
void DrawControlBackground(plat::HWND window, fw::TCanvas& canvas) {
  if (window == nullptr) return;
  plat::HWND parent = plat::GetParent(window);
  if (parent == nullptr) return;
  RECT window_rect{};
  if (!plat::GetWindowRect(window, &window_rect)) return;
  POINT origin{window_rect.left, window_rect.top};
  // GetWindowRect answers screen coordinates; converting makes the origin relative to the parent's
  // client area.
  plat::ScreenToClient(parent, &origin);
  plat::HDC dc = canvas.Handle();
  SavedDC saved(dc);
  plat::OffsetWindowOrgEx(dc, origin.x, origin.y, nullptr);
  // Clips to the window's own size, so the parent's painting outside it is discarded.
  plat::IntersectClipRect(dc, origin.x, origin.y, origin.x + RectWidth(window_rect), origin.y + RectHeight(window_rect));
  plat::SendMessage(parent, plat::WM_ERASEBKGND, reinterpret_cast<plat::WPARAM>(dc), 0);
  plat::SendMessage(parent, plat::WM_PAINT, reinterpret_cast<plat::WPARAM>(dc), 0);
}

}  // namespace te
