// TCustomForm / TForm: a top-level window owned by the application's hidden window. A form class
// reads its controls, properties and event bindings from the window description embedded under
// its class name in upper case (CreateFromResource); the events name published methods of the
// form class.
//
// Closing asks OnCloseQuery, then OnClose with the default action (the main form: free, others:
// hide), and carries out the action; closing the main form ends the application.
#pragma once

#include <memory>

#include "framework/controls/win_control.h"
#include "framework/graphics/icon.h"

namespace fw {

using TCloseEvent = TEvent<TObject*, TCloseAction&>;
using TCloseQueryEvent = TEvent<TObject*, bool&>;

class TCustomForm : public TWinControl {
  Q88_CLASS(TCustomForm, TWinControl)
 public:
  TCustomForm();
  ~TCustomForm() override;

  // Reads the form's window description (the resource named after its class in upper case) and
  // then runs OnCreate. A TForm without a description of its own is left empty; any other class
  // without one raises EResNotFound.
  void CreateFromResource();

  // --- appearance
  TFormBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return border_icons_; }
  void SetBorderIcons(TBorderIcons value);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition value) { position_ = value; }
  // On: the client area takes the extent of the visible controls once the form is loaded.
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool value);
  // Kept for the window description; the client area does not scroll.
  bool AutoScroll() const { return auto_scroll_; }
  void SetAutoScroll(bool value) { auto_scroll_ = value; }
  TIcon* Icon() const { return icon_.get(); }
  void SetIcon(const TIcon* icon) { icon_->Assign(icon); }
  TWindowState WindowState() const { return window_state_; }
  void SetWindowState(TWindowState state);

  TRect ClientRect() const override;
  void SetClientSize(int width, int height) override;
  int FormClientWidth() const { return ClientWidth(); }
  int FormClientHeight() const { return ClientHeight(); }

  // --- showing and closing
  void Close();
  bool CloseQuery();
  // Shows the form and runs messages until ModalResult is set (or the application ends); the
  // program's other forms are disabled meanwhile. Answers the ModalResult.
  TModalResult ShowModal();
  bool Modal() const { return modal_; }
  TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult value) { modal_result_ = value; }
  // Frees the form once the messages queued before now are handled.
  void Release();

  // --- focus
  TWinControl* ActiveControl() const { return active_control_; }
  void SetActiveControl(TWinControl* control);
  // Gives `control` the focus now when the form is active, else when it becomes active.
  void FocusControl(TWinControl* control);
  // Told by a control of the form that received the focus: sends CM_EXIT / CM_ENTER and
  // CM_FOCUSCHANGED to the form's controls.
  void SetFocusedControl(TWinControl* control);
  // Told when a control leaves the form's tree.
  void ControlRemoved(TControl* control);

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  void Loaded() override;
  // The stream lists the form's non-visual components first, then its controls.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandle() override;
  void UpdateShowing() override;
  virtual void DoCreate() { OnCreate(this); }
  virtual void DoClose(TCloseAction& action) { OnClose(this, action); }

 private:
  void ApplyPosition();
  void ApplyAutoSize();
  plat::SIZE FrameSize() const;
  void FreeSelf();

  TFormBorderStyle border_style_ = bsSizeable;
  TBorderIcons border_icons_{biSystemMenu, biMinimize, biMaximize};
  TPosition position_ = poDesigned;
  bool auto_size_ = false;
  bool auto_scroll_ = false;
  std::unique_ptr<TIcon> icon_;
  TWindowState window_state_ = wsNormal;
  TModalResult modal_result_ = mrNone;
  bool modal_ = false;
  bool positioned_ = false;
  TWinControl* active_control_ = nullptr;
  TWinControl* focused_control_ = nullptr;
  // A client size read from the window description, applied once loading is done.
  bool pending_client_size_ = false;
  int pending_client_width_ = 0;
  int pending_client_height_ = 0;
};

class TForm : public TCustomForm {
  Q88_CLASS(TForm, TCustomForm)
};

}  // namespace fw
