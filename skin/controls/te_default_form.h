// TTeDefaultForm: the form skinner. Placed on a form, it hooks the form's window once the form is
// loaded and from then on owns everything outside the client area: it tells the platform how large
// the client is, paints the frame, caption and caption buttons, shapes the window, answers hit
// tests, runs the caption buttons and the system menu, moves and sizes the window by dragging with
// snapping, and keeps the five skinned window states (normal, maximised, minimised, rolled up, in
// the tray). The form's own code knows nothing of it.
//
// This class draws a theme-less classic frame; TTeForm (te_form.h) draws from a theme. The code is
// spread over te_default_form_*.cpp by concern: construction and geometry, messages, mouse and
// dragging, painting, and the window-state actions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/classes/method.h"
#include "framework/controls/control_types.h"
#include "framework/graphics/graphics_types.h"
#include "skin/controls/te_form_animation.h"
#include "skin/controls/te_form_options.h"
#include "skin/controls/te_form_types.h"
#include "skin/controls/te_hook.h"
#include "skin/controls/te_popup_menu_options.h"
#include "skin/controls/te_window_buttons.h"
#include "skin/controls/te_window_states.h"
#include "skin/graphics/te_bitmap.h"

namespace fw {
class TCanvas;
class TCustomForm;
class TIcon;
class TMenuItem;
class TPopupMenu;
class TSizeConstraints;
class TTimer;
}  // namespace fw

namespace te {

// The form skinner's own window messages.
inline constexpr plat::UINT kTrayCallbackMessage = 0x56C;
inline constexpr plat::UINT kUpdateFrameMessage = 0x56D;
inline constexpr plat::UINT kMaximizeMessage = 0x56E;
inline constexpr plat::UINT kStartActionMessage = 0x56F;
// Sent to the form before it goes to the tray; an answer of 1 keeps it out.
inline constexpr plat::UINT kMinToTrayQueryMessage = 0x4514;
// Asks the form to paint its frame and client background into a device context.
inline constexpr plat::UINT kPaintToBitmapMessage = 0xB1C8;

// Sender and a switch that starts true; setting it false cancels the action.
using TTeFormActionEvent = fw::TEvent<fw::TObject*, bool&>;
using TTePaintBackgroundEvent = fw::TEvent<fw::TObject*, plat::HDC, const RECT&>;

class TTeDefaultForm : public TTeHook, private TTeWindowStateHost {
  Q88_CLASS(TTeDefaultForm, TTeHook)
 public:
  TTeDefaultForm();
  ~TTeDefaultForm() override;

  // --- published settings
  void SetActive(bool active) override;
  TTeAnimation* Animation() const { return animation_.get(); }
  void SetAnimation(const TTeAnimation* value) { animation_->Assign(value); }
  TTeBlending* Blending() const { return blending_.get(); }
  void SetBlending(const TTeBlending* value) { blending_->Assign(value); }
  TTeShadow* Shadow() const { return shadow_.get(); }
  void SetShadow(const TTeShadow* value) { shadow_->Assign(value); }
  TTeGravitation* Gravitation() const { return gravitation_.get(); }
  void SetGravitation(const TTeGravitation* value) { gravitation_->Assign(value); }
  TTeDragging* Dragging() const { return dragging_.get(); }
  void SetDragging(const TTeDragging* value) { dragging_->Assign(value); }
  TTePopupMenuOptions* SystemMenuOptions() const { return system_menu_options_.get(); }
  void SetSystemMenuOptions(const TTePopupMenuOptions* value) { system_menu_options_->Assign(value); }
  TTePopupMenuOptions* TrayMenuOptions() const { return tray_menu_options_.get(); }
  void SetTrayMenuOptions(const TTePopupMenuOptions* value) { tray_menu_options_->Assign(value); }
  TTeBorderIcons BorderIcons() const { return border_icons_; }
  void SetBorderIcons(TTeBorderIcons value);
  TTeBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TTeBorderStyle value);
  std::u16string GetCaption() const;
  void SetCaption(const std::u16string& value);
  fw::TSizeConstraints* Constraints() const;
  void SetConstraints(const fw::TSizeConstraints* value);
  fw::TPopupMenu* SystemMenuLink() const { return system_menu_link_; }
  void SetSystemMenuLink(fw::TPopupMenu* value);
  fw::TPopupMenu* TrayMenuLink() const { return tray_menu_link_; }
  void SetTrayMenuLink(fw::TPopupMenu* value);
  bool SystemMenuLinkMerge() const { return merge_; }
  void SetSystemMenuLinkMerge(bool value) { merge_ = value; }
  bool SystemMenuLinkMergeAtFirst() const { return merge_at_first_; }
  void SetSystemMenuLinkMergeAtFirst(bool value) { merge_at_first_ = value; }
  bool MinimizeApplication() const { return minimize_application_; }
  void SetMinimizeApplication(bool value) { minimize_application_ = value; }
  TTeFormPerformance Performance() const { return performance_; }
  void SetPerformance(TTeFormPerformance value);
  bool StayOnTop() const { return stay_on_top_; }
  void SetStayOnTop(bool value);
  bool StretchBackground() const { return stretch_background_; }
  void SetStretchBackground(bool value) { stretch_background_ = value; }
  TTeWindowState WindowState() const { return states_.state; }
  void SetWindowState(TTeWindowState value);
  bool DisabledNCArea() const { return disabled_nc_area_; }
  void SetDisabledNCArea(bool value);

  TTeFormActionEvent OnClose;
  TTeFormActionEvent OnMinimize;
  TTeFormActionEvent OnMaximize;
  TTeFormActionEvent OnRollup;
  TTeFormActionEvent OnMinToTray;
  fw::TNotifyEvent OnFormShown;
  fw::TNotifyEvent OnCreate;
  fw::TNotifyEvent OnPaint;
  fw::TNotifyEvent OnResize;
  TTePaintBackgroundEvent OnPaintBackground;

  // --- geometry, window coordinates
  int FrameWidth() const { return frame_width_; }
  int FrameHeight() const { return frame_height_; }
  virtual RECT GetClientBounds();
  RECT GetClientRect();
  // A new region owned by the caller.
  virtual plat::HRGN GetRegion();
  virtual TteWindowHitTest GetHitTest(POINT point);
  virtual RECT GetCaptionButtonRect(TTeBorderIcon icon);
  virtual RECT GetRollupRect();
  virtual RECT GetMinimizedRect();
  virtual RECT GetMaximizedRect();
  virtual plat::SIZE GetMaxTrackSize();
  virtual plat::SIZE GetMinTrackSize();
  RECT GetParentRect();

  // --- painting
  virtual void PaintNonClientArea(fw::TCanvas& canvas);
  virtual void PaintClientArea();
  void UpdateNonClientArea();
  void InvalidateNonClientArea() { UpdateNonClientArea(); }
  void DisableDrawing() { drawing_enabled_ = false; }
  void EnableDrawing() { drawing_enabled_ = true; }
  bool DrawingEnabled() const { return drawing_enabled_; }
  void InvalidateRect(const RECT& rect);
  // Paints the client background under one child, `rect` in client coordinates, onto a canvas
  // that takes client coordinates.
  void PaintChildBackground(fw::TCanvas& canvas, const RECT& rect);
  void InvalidateNow();
  // Re-applies the frame after a change of theme, style or icons, keeping the client size.
  void Update();
  fw::TIcon* GetIconFast();

  // --- actions
  void Close();
  void Restore();
  void Maximize();
  void Minimize();
  void Rollup();
  void MinToTray();
  void Help();
  void SysMenu();
  // Moves and sizes the form within the size limits the form reports.
  void MoveWindow(const RECT& bounds);
  void MoveWindow(int dx, int dy);
  RECT ApplyGravitation(const RECT& proposed);
  void UpdateTrayIcon();

  // --- what the frame shows now
  bool FormActive() const { return form_active_; }
  TteWindowHitTest HoverHitCode() const { return hover_; }
  TteWindowHitTest PressedHitCode() const { return pressed_; }
  TteWindowButtonDrawState ButtonDrawState(TteWindowHitTest button) const;
  bool TrayIconShown() const { return tray_icon_shown_; }
  // The hidden window the tray icon's clicks come to.
  plat::HWND TrayWindow() const { return tray_window_; }
  const TTeWindowStateData& StateData() const { return states_; }

  // The active skinner placed on a form, or null.
  static TTeDefaultForm* FindOn(fw::TCustomForm* form);
  // From the tray icon's window: a mouse message on the icon, and the session ending.
  void TrayCallback(plat::LPARAM mouse_message);
  void TrayLogOff();

  void Loaded() override;
  void Notification(fw::TComponent* component, fw::TOperation operation) override;
  void DoAfterMessage(fw::TMessage& message, bool& handled) override;
  void DoBeforeDestruction() override;

 protected:
  void Dispatch(fw::TMessage& message) override;

  virtual void ChangeSize();
  virtual void NCMouseDown(fw::TMouseButton button, fw::TShiftState shift, int x, int y);
  virtual void NCMouseMove(fw::TShiftState shift, int x, int y);
  virtual void NCMouseUp(fw::TMouseButton button, fw::TShiftState shift, int x, int y);
  // The theme-less pieces, for TTeForm's fallback.
  void PaintDefaultFrame(fw::TCanvas& canvas);
  RECT DefaultClientBounds() const;
  TteWindowHitTest DefaultGetHitTest(POINT point);
  // The window information every theme call gets.
  TteWindowInfo FormWindowInfo();
  fw::TCustomForm* Form() const;
  bool Loading() const;
  bool Designing() const;
  bool Destroying() const;
  bool ShadowShown() const;
  int ShadowSize() const { return ShadowShown() ? shadow_->Size() : 0; }
  // The canvas bound to the form's client device context.
  fw::TCanvas& ClientCanvas() { return *canvas_; }
  bool Dragging_() const { return drag_; }

 private:
  friend class TTeDefaultFormTestAccess;

  // --- messages (te_default_form_messages.cpp)
  void WMNCCalcSize(fw::TMessage& m);
  void WMNCActivate(fw::TMessage& m);
  void WMNCHitTest(fw::TMessage& m);
  void WMNCButton(fw::TMessage& m);
  void WMClientMouse(fw::TMessage& m);
  void WMActivate(fw::TMessage& m);
  void WMPaint(fw::TMessage& m);
  void WMEraseBkgnd(fw::TMessage& m);
  void WMWindowPosChanging(fw::TMessage& m);
  void WMSysCommand(fw::TMessage& m);
  void WMGetMinMaxInfo(fw::TMessage& m);
  void CMPaintToBitmap(fw::TMessage& m);
  void StartAction(TTeWindowState state);
  POINT ScreenToWindow(POINT screen) const;

  // --- mouse (te_default_form_mouse.cpp)
  void HoverTimer(fw::TObject* sender);
  void SetHover(TteWindowHitTest hit);
  void DragTo(int x, int y);
  void FinishDrag(int x, int y);
  void DrawDragFrame(const RECT& screen_rect);
  void DockOwnedForms(const RECT& from, const RECT& to);

  // --- painting (te_default_form_paint.cpp)
  void PaintClassicCaption(fw::TCanvas& canvas, const RECT& band);
  void PaintClassicButton(fw::TCanvas& canvas, TTeBorderIcon icon);
  void PaintShadow(TteBitmap& target);
  // Keeps what the screen shows under the window's new rectangle (screen coordinates), for the
  // shadow to lie over.
  void CopyScreen(const RECT& screen_rect, bool refresh);
  // Blending without a compositor: the window blends itself over its screen copy.
  bool BlendsOverScreenCopy() const;
  // Gives `area` of `target` the blending alpha and lays the screen copy behind it; `copy_origin`
  // is where the area's corner lies in window coordinates.
  void BlendOverScreenCopy(TteBitmap& target, const RECT& area, POINT copy_origin);
  void PaintBackground(plat::HDC dc, const RECT* partial);
  void CopyFrameStrips(TteBitmap& source, plat::HDC dc);

  // --- window-state host (te_default_form_actions.cpp)
  void ActionStarting() override;
  bool MayRun(TTeWindowAction action) override;
  RECT Bounds() override;
  RECT MaximizedRect() override { return GetMaximizedRect(); }
  RECT MinimizedRect() override { return GetMinimizedRect(); }
  RECT RollupRect() override { return GetRollupRect(); }
  void MoveTo(const RECT& bounds) override { MoveWindow(bounds); }
  bool HasOwnerWindow() override;
  bool AppWideMinimize() override { return minimize_application_; }
  bool HasShadow() override { return ShadowShown(); }
  void PostMinimizeCommand() override;
  void MinimizeWholeApplication() override;
  void UnminimizeWindow() override;
  void HideToTray() override;
  void ShowFromTray() override;
  void Repaint() override;
  void RunAction(TTeWindowAction action);
  bool FireAction(const TTeFormActionEvent& event);
  void BuildSystemMenu(fw::TPopupMenu& menu);
  void SystemMenuItemClick(fw::TObject* sender);
  void ApplyStayOnTop();
  void ChainApplicationEvents();
  void ApplicationMinimize(fw::TObject* sender);
  void ApplicationRestore(fw::TObject* sender);
  void RemoveTrayIcon();
  void OptionChanged(fw::TObject* sender);
  // Makes the whole window translucent while Blending is on and a compositor runs; without one
  // the painting blends over the screen copy and the window stays opaque.
  void ApplyBlending();

  std::unique_ptr<TTeAnimation> animation_;
  std::unique_ptr<TTeBlending> blending_;
  std::unique_ptr<TTeShadow> shadow_;
  std::unique_ptr<TTeGravitation> gravitation_;
  std::unique_ptr<TTeDragging> dragging_;
  std::unique_ptr<TTePopupMenuOptions> system_menu_options_;
  std::unique_ptr<TTePopupMenuOptions> tray_menu_options_;
  std::unique_ptr<fw::TSizeConstraints> own_constraints_;
  std::unique_ptr<fw::TCanvas> canvas_;
  std::unique_ptr<TteBitmap> persistent_buffer_;
  std::unique_ptr<TteBitmap> screen_copy_;
  RECT screen_copy_rect_{};
  std::unique_ptr<fw::TTimer> hover_timer_;
  std::unique_ptr<fw::TIcon> icon_;
  std::unique_ptr<fw::TPopupMenu> system_menu_;

  TTeBorderIcons border_icons_ = kDefaultBorderIcons;
  TTeBorderStyle border_style_ = kbsStandard;
  TTeFormPerformance performance_ = zufpNoBuffer;
  fw::TPopupMenu* system_menu_link_ = nullptr;
  fw::TPopupMenu* tray_menu_link_ = nullptr;
  bool merge_ = false;
  bool merge_at_first_ = false;
  bool minimize_application_ = true;
  bool stay_on_top_ = false;
  bool stretch_background_ = false;
  bool disabled_nc_area_ = false;
  std::u16string loaded_caption_;

  // Working state of the frame.
  TTeWindowStateData states_;
  bool form_active_ = false;
  TteWindowHitTest pressed_ = kwhtClient;
  TteWindowHitTest hover_ = kwhtClient;
  int button_state_ = 0;  // 8 left, 16 right, 0 none
  POINT press_point_{};
  POINT last_point_{};
  int frame_width_ = 0;
  int frame_height_ = 0;
  int full_width_ = 0;
  int full_height_ = 0;
  bool drawing_enabled_ = true;
  bool form_shown_ = false;
  std::u16string last_caption_;
  bool partial_background_ = false;
  RECT partial_rect_{};
  bool drag_ = false;
  bool border_drag_ = false;
  RECT drag_outline_{};
  RECT last_drag_rect_{};
  bool pump_paints_ = true;
  POINT popup_point_{};
  bool in_update_ = false;
  bool destroying_ = false;
  bool in_start_action_ = false;
  bool app_events_chained_ = false;
  fw::TNotifyEvent previous_app_minimize_;
  fw::TNotifyEvent previous_app_restore_;
  plat::HDC client_dc_ = nullptr;
  plat::HWND client_dc_window_ = nullptr;
  plat::HWND tray_window_ = nullptr;
  bool tray_icon_shown_ = false;
  std::string tray_tip_;
};

}  // namespace te
