// TTeSubScrollBar: the drawn replacement of a host control's native scroll bars. It makes one
// in-place bar per direction (vertical first), puts them on the host's parent as the host's
// siblings, and feeds them the host's window messages so they follow its place, visibility,
// z-order and scroll state. The host calls SubWndProc first thing for every message it gets.
#pragma once

#include <memory>

#include "framework/classes/component.h"
#include "skin/controls/te_inplace_scroll_bar.h"

namespace fw {
class TWinControl;
}

namespace te {

class TTeSubScrollBar : public fw::TComponent {
  Q88_CLASS(TTeSubScrollBar, fw::TComponent)
 public:
  TTeSubScrollBar(fw::TWinControl* host, const TTeScrollBarFactory& factory);
  ~TTeSubScrollBar() override;

  fw::TWinControl* Control() const { return control_; }
  // A null host means the host is going: nothing is forwarded any more and both bars leave their
  // parent.
  void SetControl(fw::TWinControl* host);
  // Puts both bars on `parent`; a null parent is ignored.
  void SetParent(fw::TWinControl* parent);
  void SubWndProc(fw::TMessage& message);

  TTeInplaceScrollBar* VertScrollBar() const { return vert_.get(); }
  TTeInplaceScrollBar* HorzScrollBar() const { return horz_.get(); }
  bool Finished() const { return finished_; }
  void SetFinished() { finished_ = true; }

 private:
  fw::TWinControl* control_ = nullptr;
  std::unique_ptr<TTeInplaceScrollBar> vert_;
  std::unique_ptr<TTeInplaceScrollBar> horz_;
  bool finished_ = false;
};

}  // namespace te
