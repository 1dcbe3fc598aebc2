// TTeForm: the form skinner that draws from a theme. Every geometry and drawing step first asks
// whether the theme (the ThemeLink's, else the current one) defines the Window element for the
// frame's subclass and ThemeObject; when it does not, the theme-less frame of TTeDefaultForm is
// used, so a theme without a window frame still gives a working window.
#pragma once

#include <string>

#include "skin/controls/te_default_form.h"
#include "skin/theme/te_theme_manager.h"

namespace te {

class TteCustomThemeLink;
class TteTheme;

class TTeForm : public TTeDefaultForm, public TteThemeSubscriber {
  Q88_CLASS(TTeForm, TTeDefaultForm)
 public:
  TTeForm();
  ~TTeForm() override;

  TteCustomThemeLink* ThemeLink() const { return theme_link_; }
  void SetThemeLink(TteCustomThemeLink* link);
  const std::string& ThemeObject() const { return theme_object_; }
  void SetThemeObject(const std::string& name);

  // The theme that draws this frame now, or null for the theme-less frame.
  TteTheme* FrameTheme() const;

  RECT GetClientBounds() override;
  plat::HRGN GetRegion() override;
  TteWindowHitTest GetHitTest(POINT point) override;
  RECT GetCaptionButtonRect(TTeBorderIcon icon) override;
  RECT GetMaximizedRect() override;
  void PaintNonClientArea(fw::TCanvas& canvas) override;
  void PaintClientArea() override;

  void DispatchThemeMessage(fw::TMessage& message) override;
  void Notification(fw::TComponent* component, fw::TOperation operation) override;

 private:
  void PaintThemedFrame(TteTheme& theme, fw::TCanvas& canvas);
  void PaintCaptionAndButtons(TteTheme& theme, fw::TCanvas& canvas, const TteWindowInfo& info);

  TteCustomThemeLink* theme_link_ = nullptr;
  std::string theme_object_ = "default";
};

}  // namespace te
