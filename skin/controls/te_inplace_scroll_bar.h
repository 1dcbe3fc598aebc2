// TTeInplaceScrollBar: a small window laid exactly over one of a host control's native scroll bars,
// holding a drawn scroll bar (TTeScrollBar). It copies the native bar's place, range, page and
// position into the drawn bar whenever the host paints or scrolls, and turns the drawn bar's
// requests into the host's WM_VSCROLL / WM_HSCROLL. The host keeps its own scrolling; the native
// bar stays underneath, unseen.
//
// Only its own update places it: bounds set from anywhere else (alignment, anchoring, a caller)
// are ignored. It never erases its background; the drawn bar covers all of it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/controls/win_control.h"
#include "skin/controls/te_control_types.h"

namespace te {

class TTeScrollBar;
class TTeSubScrollBar;

// Makes the drawn bar of an in-place bar; `owner` is the in-place bar.
using TTeScrollBarFactory = std::function<std::unique_ptr<TTeScrollBar>(fw::TComponent* owner)>;

class TTeInplaceScrollBar : public fw::TWinControl {
  Q88_CLASS(TTeInplaceScrollBar, fw::TWinControl)
 public:
  // Without a factory the drawn bar is a plain TTeScrollBar.
  explicit TTeInplaceScrollBar(TTeScrollBarFactory factory = nullptr);
  ~TTeInplaceScrollBar() override;

  TTeScrollBar* ScrollBar() const { return scroll_bar_.get(); }
  fw::TWinControl* Control() const { return control_; }
  void SetControl(fw::TWinControl* host) { control_ = host; }
  void SetSubScrollBar(TTeSubScrollBar* sub) { sub_scroll_bar_ = sub; }
  TTeScrollOrientation GetOrientation() const;
  void SetOrientation(TTeScrollOrientation orientation);
  // Set once the bar is being destroyed; a finished bar follows nothing.
  bool Finished() const { return finished_; }
  void SetFinished() { finished_ = true; }
  // While off, an update leaves the drawn bar's position alone.
  bool PositionFollow() const { return position_follow_; }

  void SetBounds(int left, int top, int width, int height) override;

  // Sees every message of the host before the host handles it.
  void ScrollBarWndProc(fw::TMessage& message);
  // Copies the native bar's place and state; hides this bar when the native one is invisible.
  void ScrollBarUpdate();

  void Dispatch(fw::TMessage& message) override;

 protected:
  // New child windows start at the bottom of the z-order; this one has to lie over its host.
  void CreateWnd() override;
  // The drawn bar's OnScroll: sends the request to the host.
  virtual void DoScroll(fw::TObject* sender, TTeScrollCode code, std::int32_t& position);

 private:
  bool Vertical() const;
  bool HostUsable() const;

  std::unique_ptr<TTeScrollBar> scroll_bar_;
  fw::TWinControl* control_ = nullptr;
  TTeSubScrollBar* sub_scroll_bar_ = nullptr;
  bool position_follow_ = true;
  bool bounds_update_ = false;
  bool finished_ = false;
};

}  // namespace te
