// TTeMemo: the framework memo with a skinned look. The platform's edit keeps its editing, caret,
// selection and scrolling; the memo replaces what is seen. Its frame and background come from the
// theme's Memo element (or a plain classic look without one), the text is drawn transparently over
// that background, and every paint is composed off screen and copied onto the client area in one
// piece, so the background never shows without its text.
//
// The native scroll bars stay in place and keep working underneath drawn ones: a TTeSubScrollBar
// puts two in-place bars on the memo's parent, sees every message of the memo first, and keeps the
// bars over the native ones, mirroring their state and scrolling the memo through WM_VSCROLL /
// WM_HSCROLL.
//
// The hot flag follows the mouse entering and leaving, but shows only at the next paint.
#pragma once

#include <memory>
#include <string>

#include "framework/controls/memo.h"
#include "skin/graphics/te_rect.h"
#include "skin/theme/te_theme_kinds.h"

namespace fw {
class TCanvas;
}

namespace te {

class TteCustomThemeLink;
class TTeScrollBar;
class TTeSubScrollBar;

class TTeMemo : public fw::TMemo {
  Q88_CLASS(TTeMemo, fw::TMemo)
 public:
  TTeMemo();
  ~TTeMemo() override;

  // Decides only whether the theme draws the memo; the drawing itself always asks for "default".
  const std::string& ThemeObject() const { return theme_object_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return theme_link_; }
  void SetThemeLink(TteCustomThemeLink* link);
  bool Hot() const { return hot_; }
  TTeSubScrollBar* SubScrollBar() const { return sub_scroll_bar_.get(); }

  void SetParent(fw::TWinControl* parent) override;
  void WndProc(fw::TMessage& message) override;
  void Notification(fw::TComponent* component, fw::TOperation operation) override;

 protected:
  // The drawn bar of each in-place bar; `owner` is the in-place bar.
  virtual std::unique_ptr<TTeScrollBar> CreateScrollBar(fw::TComponent* owner);
  // The background under the text, drawn into `rect` (client coordinates).
  virtual void PaintBuffer(fw::TCanvas& canvas, const RECT& rect);
  // The frame, drawn into `rect` (window coordinates) on a canvas clipped to the frame.
  virtual void PaintBorder(fw::TCanvas& canvas, const RECT& rect);
  // Called after the hot flag changed, for descendants.
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}
  void Change() override;

 private:
  bool Themed() const;
  TteMemoDrawState DrawState() const;
  void ThemeMemo(fw::TCanvas& canvas, const RECT& rect);
  // Composes the whole client picture off screen and copies it onto the window.
  void DoPaint();
  // Takes the update region (painting the frame if it is due) without drawing the client area.
  void ValidateForComposition();
  void PaintFrame();
  void EraseInto(plat::HDC dc);
  void ThemeChanged(int code);

  std::unique_ptr<TTeSubScrollBar> sub_scroll_bar_;
  bool hot_ = false;
  bool painting_ = false;
  bool validating_ = false;
  std::string theme_object_ = "default";
  TteCustomThemeLink* theme_link_ = nullptr;
};

}  // namespace te
