// TWinControl: a control with a platform window of its own, made when first needed (Handle). The
// window's messages arrive in WndProc; what the framework does not handle goes on to the window
// class's own procedure (DefaultHandler), so a control over a standard class ("EDIT", "BUTTON")
// keeps that class's behaviour.
//
// A parent reflects the notifications of its child windows back to them (WM_COMMAND as
// CN_COMMAND, the colour requests as CN_CTLCOLOREDIT / CN_CTLCOLORSTATIC), and keys that the
// focused control does not want (Tab, Enter, Esc, arrows) go to its form as CM_DIALOGKEY.
#pragma once

#include <string>
#include <vector>

#include "framework/controls/control.h"
#include "framework/graphics/brush.h"
#include "platform/core/types.h"
#include "platform/win/win_types.h"

namespace fw {

// What CreateWnd passes to the window system.
struct TCreateParams {
  std::string caption;
  plat::DWORD style = 0;
  plat::DWORD ex_style = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  plat::HWND wnd_parent = nullptr;
  // The window class: a standard class, or a class of ours registered on first use.
  std::string win_class_name;
  plat::UINT window_class_style = 0;
};

// The window procedure of every control window: hands the message to the control's WindowProc.
plat::LRESULT ControlWindowProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam);

class TWinControl : public TControl {
  Q88_CLASS(TWinControl, TControl)
 public:
  TWinControl();
  ~TWinControl() override;

  // The window, created (with the parents' windows) when there is none yet.
  plat::HWND Handle();
  plat::HWND WindowHandle() const { return handle_; }
  bool HandleAllocated() const { return handle_ != nullptr; }
  void HandleNeeded() { Handle(); }
  // Destroys the window and makes a new one from fresh CreateParams (keeping the text).
  void RecreateWnd();

  // --- children
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // The visible, enabled window-less child at a client point (the topmost), or null.
  TControl* ControlAtPos(TPoint p, bool allow_disabled = false) const;
  // Sends `message` to each child until one gives a non-zero Result.
  void Broadcast(TMessage& message);
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

  // --- focus and tab order
  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool stop);
  bool CanFocus() const;
  bool Focused() const;
  virtual void SetFocus();
  // The child window controls in tab order, nested containers' children after their container.
  std::vector<TWinControl*> TabOrderList() const;
  // The next (or previous) control after `current` that can take the focus (with a tab stop when
  // `check_tab_stop`), wrapping around; null when there is none.
  TWinControl* FindNextControl(TWinControl* current, bool forward, bool check_tab_stop) const;
  void SelectNext(TWinControl* current, bool forward, bool check_tab_stop);

  // Paints the control and its children into `dc` with the control's top-left corner at (x, y).
  void PaintTo(plat::HDC dc, int x, int y);

  TRect ClientRect() const override;
  TPoint ClientOrigin() const override;
  void SetBounds(int left, int top, int width, int height) override;
  bool Showing() const override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  std::string Text() const override;
  void SetParent(TWinControl* parent) override;
  void Invalidate() override;
  void Update() override;

  TBrush* Brush() const { return brush_.get(); }

  // Places aligned and anchored children after the client area went from `old_size`.
  void AlignControls(plat::SIZE old_size);

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;

  // The control whose window this is, or null.
  static TWinControl* FromHandle(plat::HWND hwnd);
  // The control of this window or of its nearest ancestor window that has one.
  static TWinControl* FindControl(plat::HWND hwnd);

 protected:
  virtual void CreateParams(TCreateParams& params);
  virtual void CreateWnd();
  virtual void DestroyWnd();
  // Sets up the fresh window (font, text) and makes the children's windows.
  virtual void CreateHandle();
  void DestroyHandle();
  // Paints the client area of one of our own classes; TCustomControl paints its canvas here.
  virtual void PaintWindow(plat::HDC dc);
  void PaintControls(plat::HDC dc);
  void TextChanged() override;
  virtual void DoEnter() { OnEnter(this); }
  virtual void DoExit() { OnExit(this); }
  virtual void KeyDown(plat::WORD& key, TShiftState shift) { OnKeyDown(this, key, shift); }
  virtual void KeyUp(plat::WORD& key, TShiftState shift) { OnKeyUp(this, key, shift); }
  virtual void KeyPress(char& key) { OnKeyPress(this, key); }
  // Shows or hides the window after Visible changed.
  virtual void UpdateShowing();
  // True while the window belongs to one of our own classes (we paint and erase it).
  bool OwnsPainting() const { return owns_painting_; }
  plat::SIZE LastClientSize() const { return last_client_size_; }

 private:
  friend plat::LRESULT ControlWindowProc(plat::HWND, plat::UINT, plat::WPARAM, plat::LPARAM);
  void Bind(plat::HWND hwnd, plat::WNDPROC default_proc, bool owns_painting);
  void Unbind();
  void PaintHandler(TMessage& m);
  void KeyDownHandler(TMessage& m);
  bool IsControlMouseMsg(TMessage& m);
  void ReflectToChild(TMessage& m, plat::UINT reflected);
  void ControlColor(TMessage& m);
  void SyncWindowText();
  void BrushFollowColor();

  plat::HWND handle_ = nullptr;
  plat::WNDPROC default_proc_ = nullptr;
  bool owns_painting_ = false;
  std::vector<TControl*> controls_;    // creation order, the z-order of window-less children
  std::vector<TWinControl*> tab_list_;  // tab order of the window children
  bool tab_stop_ = false;
  std::unique_ptr<TBrush> brush_;
  plat::SIZE last_client_size_{0, 0};
};

}  // namespace fw
