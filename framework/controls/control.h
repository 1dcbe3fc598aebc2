// TControl: a visual component with bounds inside a parent window control. It receives window
// messages through Perform / WindowProc, reacts to them in Dispatch by message number, and turns
// mouse messages into the mouse events and clicks.
//
// Window-less controls (TGraphicControl) live on their parent's window: the parent paints them and
// passes them the mouse messages over their bounds. TWinControl adds a platform window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/classes/component.h"
#include "framework/classes/method.h"
#include "framework/controls/control_types.h"
#include "framework/controls/notifications.h"
#include "framework/controls/size_constraints.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics_types.h"

namespace fw {

class TWinControl;
class TCustomForm;
class TPopupMenu;

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
using TKeyEvent = TEvent<TObject*, plat::WORD&, TShiftState>;
using TKeyPressEvent = TEvent<TObject*, char&>;

class TControl : public TComponent {
  Q88_CLASS(TControl, TComponent)
 public:
  TControl();
  ~TControl() override;

  // --- the tree
  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  // --- bounds, in the parent's client coordinates
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  // Applies the constraints, moves the control (its window, or its area on the parent) and
  // realigns its children.
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top); }
  virtual TRect ClientRect() const { return Rect(0, 0, width_, height_); }
  int ClientWidth() const { return ClientRect().right; }
  int ClientHeight() const { return ClientRect().bottom; }
  virtual void SetClientSize(int width, int height);
  void SetClientWidth(int v) { SetClientSize(v, ClientHeight()); }
  void SetClientHeight(int v) { SetClientSize(ClientWidth(), v); }
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;
  // The control's client origin in screen coordinates.
  virtual TPoint ClientOrigin() const;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors anchors);
  TSizeConstraints* Constraints() const { return constraints_.get(); }

  // --- state and appearance
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, with every parent visible and the top one showing.
  virtual bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parent_color_; }
  void SetParentColor(bool value);
  TFont* Font() const { return font_.get(); }
  void SetFont(const TFont* font) { font_->Assign(font); }
  bool ParentFont() const { return parent_font_; }
  void SetParentFont(bool value);
  TBiDiMode BiDiMode() const { return bidi_mode_; }
  void SetBiDiMode(TBiDiMode mode) { bidi_mode_ = mode; }

  // The control's text; Caption and Text are the same property under two names.
  virtual std::string Text() const { return text_; }
  void SetText(const std::string& text);
  std::string Caption() const { return Text(); }
  void SetCaption(const std::string& caption) { SetText(caption); }

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint) { hint_ = hint; }
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool show) { show_hint_ = show; }
  TPopupMenu* PopupMenu() const { return popup_menu_; }
  void SetPopupMenu(TPopupMenu* menu);

  TControlStyle ControlStyle() const { return control_style_; }
  void SetControlStyle(TControlStyle style) { control_style_ = style; }
  TControlState ControlState() const { return control_state_; }
  void SetControlState(TControlState state) { control_state_ = state; }

  // --- messages
  // Sends a message straight to the control (through WindowProc) and answers its Result.
  plat::LRESULT Perform(plat::UINT msg, plat::WPARAM wparam = 0, plat::LPARAM lparam = 0);
  // Where Perform and the window deliver messages; WndProc unless someone put itself in between
  // (and then it is expected to call the previous value for what it does not consume).
  std::function<void(TMessage&)> WindowProc;
  virtual void WndProc(TMessage& message);
  // Handles a message by its number; numbers it does not know go to the parent class and finally
  // to DefaultHandler.
  virtual void Dispatch(TMessage& message);
  virtual void DefaultHandler(TMessage& message);

  // --- painting
  virtual void Invalidate();
  // Paints whatever is invalid now.
  virtual void Update();
  virtual void Repaint();

  // --- mouse
  bool MouseCapture() const;
  void SetMouseCapture(bool capture);

  virtual void Click();
  virtual void DblClick();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnResize;

  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void Resize() { OnResize(this); }
  // Told after the text changed.
  virtual void TextChanged() {}
  // Called when the bounds changed (after the window moved).
  virtual void BoundsChanged() {}
  // The parent's font or colour, taken while ParentFont / ParentColor is on.
  void TakeParentFont();
  void TakeParentColor();
  // Records bounds the window system has already applied.
  void SetBoundsFields(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
  }
  // Stops Font changes from clearing ParentFont while the control sets the font itself.
  bool setting_font_ = false;

  std::string text_;
  TControlStyle control_style_;
  TControlState control_state_;

 private:
  void FontChanged();
  void MouseButtonMessage(TMessage& m, TMouseButton button, bool down, bool dbl);

  TWinControl* parent_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  TAlign align_ = alNone;
  TAnchors anchors_{akLeft, akTop};
  std::unique_ptr<TSizeConstraints> constraints_;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clWindow;
  bool parent_color_ = true;
  std::unique_ptr<TFont> font_;
  bool parent_font_ = true;
  TBiDiMode bidi_mode_ = bdLeftToRight;
  std::string hint_;
  bool show_hint_ = false;
  TPopupMenu* popup_menu_ = nullptr;

  friend class TWinControl;
};

// Whether `c` is the accelerator of `caption`: the letter after a single '&', ignoring ASCII case.
bool IsAccel(plat::WPARAM c, std::string_view caption);

// The form a control sits on (the top of its parent chain when that is a form), or null.
TCustomForm* GetParentForm(const TControl* control);

// The shift state of mouse message key flags, with the Alt key read from the keyboard.
TShiftState MouseShiftState(plat::WPARAM key_flags);
// The shift state of the keyboard now (as of the message being handled).
TShiftState KeyboardShiftState();

}  // namespace fw
