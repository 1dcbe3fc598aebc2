// Option holders that bundle a translucency, a shadow and a show animation: TTeFormOptions and
// TTePopupMenuOptions (the look of the form's system and tray menus). Each owns its three objects;
// setting one assigns into the owned object and fires the holder's OnChange.
#pragma once

#include <memory>

#include "framework/classes/method.h"
#include "framework/classes/persistent.h"
#include "skin/controls/te_form_animation.h"
#include "skin/controls/te_form_options.h"

namespace te {

class TTeFormOptions : public fw::TPersistent {
  Q88_CLASS(TTeFormOptions, fw::TPersistent)
 public:
  TTeFormOptions();
  ~TTeFormOptions() override;

  TTeBlending* Blending() const { return blending_.get(); }
  void SetBlending(const TTeBlending* value);
  TTeShadow* Shadow() const { return shadow_.get(); }
  void SetShadow(const TTeShadow* value);
  TTeAnimation* Animation() const { return animation_.get(); }
  void SetAnimation(const TTeAnimation* value);

  void Assign(const fw::TPersistent* source) override;
  fw::TNotifyEvent OnChange;

 private:
  std::unique_ptr<TTeBlending> blending_;
  std::unique_ptr<TTeShadow> shadow_;
  std::unique_ptr<TTeAnimation> animation_;
};

class TTePopupMenuOptions : public TTeFormOptions {
  Q88_CLASS(TTePopupMenuOptions, TTeFormOptions)
};

}  // namespace te
