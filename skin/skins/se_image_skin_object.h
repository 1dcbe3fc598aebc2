// The image objects that draw a whole picture (tiled, stretched or centred) with text but no
// children, and the nine-part "box" objects: TSeBitmapSkinObject and its subclasses. Their links
// point into the skin's images once AfterLoad has resolved them by name.
#pragma once

#include <memory>
#include <string>

#include "skin/graphics/te_bitmap_link.h"
#include "skin/skins/se_image_pieces.h"
#include "skin/skins/se_skin_object.h"

namespace se {

class TSeBitmapSkinObject : public TSeSkinObject {
  Q88_CLASS(TSeBitmapSkinObject, TSeSkinObject)
 public:
  TSeBitmapSkinObject();
  ~TSeBitmapSkinObject() override;

  te::TteBitmapLink* Bitmap() const { return bitmap_.get(); }
  void SetBitmap(const te::TteBitmapLink* value) { if (value != nullptr) bitmap_->Assign(*value); }
  TscTileStyle TileStyle() const { return tile_style_; }
  void SetTileStyle(TscTileStyle value) { tile_style_ = value; }

  void Assign(const fw::TPersistent* source) override;
  void AfterLoad() override;
  void Draw(fw::TCanvas& canvas, const RECT& clip) override;
  plat::HRGN CreateRegion() override;

 protected:
  // Resolves one of the class's links against the image list (whole-image flags).
  void ResolveOwnLink(te::TteBitmapLink& link);
  te::TteBitmapLink* MainLink() const { return main_link_; }
  // Puts another link in place of the main one while it lives, when that link is assigned.
  class MainLinkSwap {
   public:
    MainLinkSwap(TSeBitmapSkinObject& object, te::TteBitmapLink* link) : object_(object), saved_(object.main_link_) {
      if (link != nullptr && LinkAssigned(*link)) object.main_link_ = link;
    }
    ~MainLinkSwap() { object_.main_link_ = saved_; }
    MainLinkSwap(const MainLinkSwap&) = delete;
    MainLinkSwap& operator=(const MainLinkSwap&) = delete;

   private:
    TSeBitmapSkinObject& object_;
    te::TteBitmapLink* saved_;
  };

 private:
  std::unique_ptr<te::TteBitmapLink> bitmap_;
  te::TteBitmapLink* main_link_;
  TscTileStyle tile_style_ = tsTile;
};

// InactiveBitmap while the window is not active.
class TSeFormBitmapSkinObject : public TSeBitmapSkinObject {
  Q88_CLASS(TSeFormBitmapSkinObject, TSeBitmapSkinObject)
 public:
  TSeFormBitmapSkinObject();
  ~TSeFormBitmapSkinObject() override;
  te::TteBitmapLink* InactiveBitmap() const { return inactive_bitmap_.get(); }
  void SetInactiveBitmap(const te::TteBitmapLink* v) { if (v != nullptr) inactive_bitmap_->Assign(*v); }

  void Assign(const fw::TPersistent* source) override;
  void AfterLoad() override;
  void Draw(fw::TCanvas& canvas, const RECT& clip) override;

 private:
  std::unique_ptr<te::TteBitmapLink> inactive_bitmap_;
};

// A caption button drawn from whole pictures; button state 1 shows BitmapHover, 2 BitmapDown.
class TSeSysButtonSkinObject : public TSeBitmapSkinObject {
  Q88_CLASS(TSeSysButtonSkinObject, TSeBitmapSkinObject)
 public:
  TSeSysButtonSkinObject();
  ~TSeSysButtonSkinObject() override;
  TSeAction Action() const { return action_; }
  void SetAction(TSeAction value) { action_ = value; }
  te::TteBitmapLink* BitmapHover() const { return bitmap_hover_.get(); }
  void SetBitmapHover(const te::TteBitmapLink* v) { if (v != nullptr) bitmap_hover_->Assign(*v); }
  te::TteBitmapLink* BitmapDown() const { return bitmap_down_.get(); }
  void SetBitmapDown(const te::TteBitmapLink* v) { if (v != nullptr) bitmap_down_->Assign(*v); }
  // Stored only.
  const std::string& RollPanel() const { return roll_panel_; }
  void SetRollPanel(const std::string& value) { roll_panel_ = value; }
  int ButtonState() const { return button_state_; }
  void SetButtonState(int value) { button_state_ = value; }

  void Assign(const fw::TPersistent* source) override;
  void SetSysButtons(TSeSysButtons buttons) override;
  void SetState(TSeState state) override;
  void AfterLoad() override;
  void Draw(fw::TCanvas& canvas, const RECT& clip) override;

 private:
  TSeAction action_ = sbaNone;
  std::unique_ptr<te::TteBitmapLink> bitmap_hover_;
  std::unique_ptr<te::TteBitmapLink> bitmap_down_;
  std::string roll_panel_;
  int button_state_ = 0;
};

// A nine-part picture (when it has margins) with one style for the centre and one for the edges;
// every piece takes its transparency from the link's Masked flag.
class TSeBitmapBoxObject : public TSeBitmapSkinObject {
  Q88_CLASS(TSeBitmapBoxObject, TSeBitmapSkinObject)
 public:
  TscTileStyle BorderTileStyle() const { return border_tile_style_; }
  void SetBorderTileStyle(TscTileStyle value) { border_tile_style_ = value; }

  void Assign(const fw::TPersistent* source) override;
  void Draw(fw::TCanvas& canvas, const RECT& clip) override;

 private:
  TscTileStyle border_tile_style_ = tsTile;
};

// FocusedBitmap when focused or hot.
class TSeActiveBitmapBoxObject : public TSeBitmapBoxObject {
  Q88_CLASS(TSeActiveBitmapBoxObject, TSeBitmapBoxObject)
 public:
  TSeActiveBitmapBoxObject();
  ~TSeActiveBitmapBoxObject() override;
  te::TteBitmapLink* FocusedBitmap() const { return focused_bitmap_.get(); }
  void SetFocusedBitmap(const te::TteBitmapLink* v) { if (v != nullptr) focused_bitmap_->Assign(*v); }

  void Assign(const fw::TPersistent* source) override;
  void AfterLoad() override;
  void Draw(fw::TCanvas& canvas, const RECT& clip) override;

 private:
  std::unique_ptr<te::TteBitmapLink> focused_bitmap_;
};

// A picture for each of the focused, hot, disabled and pressed states.
class TSeButtonBitmapBoxObject : public TSeBitmapBoxObject {
  Q88_CLASS(TSeButtonBitmapBoxObject, TSeBitmapBoxObject)
 public:
  TSeButtonBitmapBoxObject();
  ~TSeButtonBitmapBoxObject() override;
  te::TteBitmapLink* HotBitmap() const { return hot_bitmap_.get(); }
  void SetHotBitmap(const te::TteBitmapLink* v) { if (v != nullptr) hot_bitmap_->Assign(*v); }
  te::TteBitmapLink* FocusedBitmap() const { return focused_bitmap_.get(); }
  void SetFocusedBitmap(const te::TteBitmapLink* v) { if (v != nullptr) focused_bitmap_->Assign(*v); }
  te::TteBitmapLink* PressedBitmap() const { return pressed_bitmap_.get(); }
  void SetPressedBitmap(const te::TteBitmapLink* v) { if (v != nullptr) pressed_bitmap_->Assign(*v); }
  te::TteBitmapLink* DisabledBitmap() const { return disabled_bitmap_.get(); }
  void SetDisabledBitmap(const te::TteBitmapLink* v) { if (v != nullptr) disabled_bitmap_->Assign(*v); }

  void Assign(const fw::TPersistent* source) override;
  void AfterLoad() override;
  void Draw(fw::TCanvas& canvas, const RECT& clip) override;

 private:
  std::unique_ptr<te::TteBitmapLink> hot_bitmap_, focused_bitmap_, pressed_bitmap_, disabled_bitmap_;
};

}  // namespace se
