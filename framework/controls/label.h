// TLabel: a line (or, with WordWrap, a block) of text on its parent, without a window.
#pragma once

#include "framework/controls/graphic_control.h"

namespace fw {

class TLabel : public TGraphicControl {
  Q88_CLASS(TLabel, TGraphicControl)
 public:
  TLabel();

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  // On: the label takes the size of its text whenever the text or the font changes.
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool value);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout value);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  // Off: the background shows through (nothing is filled behind the text).
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  // On: '&' marks an accelerator letter (drawn underlined) and "&&" stands for '&'.
  bool ShowAccelChar() const { return show_accel_char_; }
  void SetShowAccelChar(bool value);

  void Dispatch(TMessage& message) override;
  void Loaded() override;

 protected:
  void Paint() override;
  // The draw-text flags of the current settings.
  plat::UINT TextFlags() const;
  void AdjustBounds();

 private:
  TAlignment alignment_ = taLeftJustify;
  bool auto_size_ = true;
  TTextLayout layout_ = tlTop;
  bool word_wrap_ = false;
  bool transparent_ = false;
  bool show_accel_char_ = true;
};

}  // namespace fw
