// The image objects that draw nine-part pictures with separate styles for centre and borders,
// per-zone transparency, text and children: TSeBitmapObject and its state-picture subclasses.
// Their links point into the skin's images (the object's Bitmaps list) once AfterLoad has
// resolved them by name; an image is never copied to be drawn.
#pragma once

#include <memory>

#include "skin/graphics/te_bitmap_link.h"
#include "skin/skins/se_image_pieces.h"
#include "skin/skins/se_skin_object.h"

namespace se {

class TSeBitmapObject : public TSeSkinObject {
  Q88_CLASS(TSeBitmapObject, TSeSkinObject)
 public:
  TSeBitmapObject();
  ~TSeBitmapObject() override;

  te::TteBitmapLink* Bitmap() const { return bitmap_.get(); }
  void SetBitmap(const te::TteBitmapLink* value) { if (value != nullptr) bitmap_->Assign(*value); }
  TscTileStyle BorderTileStyle() const { return border_tile_style_; }
  void SetBorderTileStyle(TscTileStyle value) { border_tile_style_ = value; }
  // Stored and copied only: drawing uses the link's flags of the same names.
  bool MaskedBorder() const { return masked_border_; }
  void SetMaskedBorder(bool value) { masked_border_ = value; }
  bool MaskedAngles() const { return masked_angles_; }
  void SetMaskedAngles(bool value) { masked_angles_ = value; }
  TscTileStyle TileStyle() const { return tile_style_; }
  void SetTileStyle(TscTileStyle value) { tile_style_ = value; }

  void Assign(const fw::TPersistent* source) override;
  void AfterLoad() override;
  void Draw(fw::TCanvas& canvas, const RECT& clip) override;
  plat::HRGN CreateRegion() override;

 protected:
  // The link drawn as the main picture; state classes put another one in place for one drawing.
  te::TteBitmapLink* MainLink() const { return main_link_; }
  class MainLinkSwap;

 private:
  void DrawNormal(fw::TCanvas& canvas, const RECT& clip, const te::TteBitmapLink& link);
  void DrawNinePart(fw::TCanvas& canvas, const te::TteBitmapLink& link);

  std::unique_ptr<te::TteBitmapLink> bitmap_;
  te::TteBitmapLink* main_link_;
  TscTileStyle border_tile_style_ = tsTile;
  bool masked_border_ = true;
  bool masked_angles_ = true;
  TscTileStyle tile_style_ = tsTile;
};

// Puts another link in place of the main one while it lives, when that link is assigned.
class TSeBitmapObject::MainLinkSwap {
 public:
  MainLinkSwap(TSeBitmapObject& object, te::TteBitmapLink* link) : object_(object), saved_(object.main_link_) {
    if (link != nullptr && LinkAssigned(*link)) object.main_link_ = link;
  }
  ~MainLinkSwap() { object_.main_link_ = saved_; }
  MainLinkSwap(const MainLinkSwap&) = delete;
  MainLinkSwap& operator=(const MainLinkSwap&) = delete;

 private:
  TSeBitmapObject& object_;
  te::TteBitmapLink* saved_;
};

// ActiveBitmap when Active or hot, pressed or focused.
class TSeActiveBitmap : public TSeBitmapObject {
  Q88_CLASS(TSeActiveBitmap, TSeBitmapObject)
 public:
  TSeActiveBitmap();
  ~TSeActiveBitmap() override;
  te::TteBitmapLink* ActiveBitmap() const { return active_bitmap_.get(); }
  void SetActiveBitmap(const te::TteBitmapLink* value) { if (value != nullptr) active_bitmap_->Assign(*value); }
  fw::TFont* ActiveFont() const { return active_font_.get(); }
  void SetActiveFont(const fw::TFont* value) { active_font_->Assign(value); }

  void Assign(const fw::TPersistent* source) override;
  fw::TFont* GetFont() const override;
  void AfterLoad() override;
  void Draw(fw::TCanvas& canvas, const RECT& clip) override;
  void SetCharset(fw::TFontCharset charset) override;

 private:
  std::unique_ptr<te::TteBitmapLink> active_bitmap_;
  std::unique_ptr<fw::TFont> active_font_;
};

// A caption button drawn from pictures: its button state (0 normal, 1 hot, 2 pressed) picks the
// picture; the window state and button set decide whether it shows.
class TSeSystemButton : public TSeActiveBitmap {
  Q88_CLASS(TSeSystemButton, TSeActiveBitmap)
 public:
  TSeSystemButton();
  ~TSeSystemButton() override;
  TSeAction Action() const { return action_; }
  void SetAction(TSeAction value) { action_ = value; }
  te::TteBitmapLink* BitmapHot() const { return bitmap_hot_.get(); }
  void SetBitmapHot(const te::TteBitmapLink* value) { if (value != nullptr) bitmap_hot_->Assign(*value); }
  te::TteBitmapLink* BitmapPressed() const { return bitmap_pressed_.get(); }
  void SetBitmapPressed(const te::TteBitmapLink* value) { if (value != nullptr) bitmap_pressed_->Assign(*value); }
  int ButtonState() const { return button_state_; }
  void SetButtonState(int value) { button_state_ = value; }

  void Assign(const fw::TPersistent* source) override;
  void SetSysButtons(TSeSysButtons buttons) override;
  void SetState(TSeState state) override;
  void AfterLoad() override;
  void Draw(fw::TCanvas& canvas, const RECT& clip) override;

 private:
  TSeAction action_ = sbaNone;
  std::unique_ptr<te::TteBitmapLink> bitmap_hot_;
  std::unique_ptr<te::TteBitmapLink> bitmap_pressed_;
  int button_state_ = 0;
};

// A picture for each of the focused, hot, disabled and pressed states.
class TSeButtonObject : public TSeBitmapObject {
  Q88_CLASS(TSeButtonObject, TSeBitmapObject)
 public:
  TSeButtonObject();
  ~TSeButtonObject() override;
  te::TteBitmapLink* BitmapHot() const { return bitmap_hot_.get(); }
  void SetBitmapHot(const te::TteBitmapLink* v) { if (v != nullptr) bitmap_hot_->Assign(*v); }
  te::TteBitmapLink* BitmapFocused() const { return bitmap_focused_.get(); }
  void SetBitmapFocused(const te::TteBitmapLink* v) { if (v != nullptr) bitmap_focused_->Assign(*v); }
  te::TteBitmapLink* BitmapPressed() const { return bitmap_pressed_.get(); }
  void SetBitmapPressed(const te::TteBitmapLink* v) { if (v != nullptr) bitmap_pressed_->Assign(*v); }
  te::TteBitmapLink* BitmapDisabled() const { return bitmap_disabled_.get(); }
  void SetBitmapDisabled(const te::TteBitmapLink* v) { if (v != nullptr) bitmap_disabled_->Assign(*v); }

  void Assign(const fw::TPersistent* source) override;
  void AfterLoad() override;
  void Draw(fw::TCanvas& canvas, const RECT& clip) override;

 private:
  std::unique_ptr<te::TteBitmapLink> bitmap_hot_, bitmap_focused_, bitmap_pressed_, bitmap_disabled_;
};

// Points `link` at the first image of its name in `list` (ignoring case), keeping its rectangle,
// and sets its see-through flags for `margins` (left, top, right, bottom; all 0 for a whole
// image). A name the list lacks leaves the link without an image.
void ResolveImageLink(const te::TteBitmapList& list, te::TteBitmapLink& link, const RECT& margins);

// The pixel region of an image object drawn at (0, 0) into a key-coloured bitmap, placed at the
// object's bounds; shared by both image families.
plat::HRGN PixelRegion(TSeSkinObject& object);

}  // namespace se
