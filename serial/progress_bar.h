// The progress bar that CComport moves during port discovery, erase and transfer. The updater's
// window implements it over its own bar control.
#pragma once

namespace q88 {

class ComportProgressBar {
 public:
  virtual ~ComportProgressBar() = default;
  virtual int Position() const = 0;
  virtual int Max() const = 0;
  virtual void SetMin(int value) = 0;
  virtual void SetMax(int value) = 0;
  virtual void SetPosition(int value) = 0;
};

}  // namespace q88
