// A skinned test form run on a given display back end, behind an interface free of the skin's
// and the framework's headers, so that a test can also include Xlib (whose macros clash with
// them).
#pragma once

#include <memory>

#include "platform/display/backend.h"

namespace formtest {

class SkinnedFormRun {
 public:
  static constexpr const char* kCaption = "Skinned on X";

  SkinnedFormRun();
  ~SkinnedFormRun();

  // Installs the back end, makes the application and shows the form with a TTeForm over a theme
  // with a 30-pixel caption and cut top corners.
  void Start(std::unique_ptr<plat::display::DisplayBackend> backend);
  // Frees the form and the application and gives the back end back.
  std::unique_ptr<plat::display::DisplayBackend> Stop();

  void ProcessMessages();
  int FrameWidth() const;
  int FrameHeight() const;
  int Left() const;
  int ClientWidth() const;
  int ClientHeight() const;
  void Minimize();
  void Restore();
  bool Normal() const;
  // The platform's window is minimised.
  bool Iconic() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace formtest
