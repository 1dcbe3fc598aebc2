/*
 * Implements the image skin objects: their main link is drawn whole by a tile style or, in the box
 * classes, as nine pieces around margins. Each class registers its streamed properties once in
 * StaticClass. Assign copies the class's own links after the base class. AfterLoad resolves them
 * by name into the skin's Bitmaps list. Draw reads the main link, so each state subclass picks a
 * picture from the object's state and holds it in place with MainLinkSwap only while the base Draw
 * runs; passing nullptr keeps the main link.
 */
#include "skin/skins/se_image_skin_object.h"

#include "framework/classes/prop_list.h"
#include "framework/graphics/canvas.h"
#include "skin/skins/se_caption_button.h"
#include "skin/skins/se_image_object.h"
#include "skin/skins/se_image_pieces.h"

namespace se {

namespace {

// Each link is owned by its object through a unique_ptr and starts empty until AfterLoad resolves
// it.
std::unique_ptr<te::TteBitmapLink> NewLink() { return std::make_unique<te::TteBitmapLink>(); }

}  // namespace

// ---- TSeBitmapSkinObject ----

const fw::TClassInfo& TSeBitmapSkinObject::StaticClass() {
  using O = TSeBitmapSkinObject;
  // The property table is built on the first call and reused; the strings are the names the
  // properties are streamed under.
  static const auto info = fw::MakeClassInfo<O>("TSeBitmapSkinObject", [](auto& p) {
    p.Object("Bitmap", &O::Bitmap, &O::SetBitmap);
    p.Enumeration("TileStyle", &O::TileStyle, &O::SetTileStyle);
  });
  return *info;
}

// main_link_ starts at the object's own Bitmap, which relies on bitmap_ being declared before
// main_link_ so it is initialised first.
TSeBitmapSkinObject::TSeBitmapSkinObject() : bitmap_(NewLink()), main_link_(bitmap_.get()) {}
TSeBitmapSkinObject::~TSeBitmapSkinObject() = default;

void TSeBitmapSkinObject::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  // fw::As yields null for a source of another class, so then only the base part is copied;
  // main_link_ is never copied and keeps pointing at this object's own link.
  if (const auto* src = fw::As<TSeBitmapSkinObject>(source)) {
    bitmap_->Assign(*src->bitmap_);
    tile_style_ = src->tile_style_;
  }
}

void TSeBitmapSkinObject::ResolveOwnLink(te::TteBitmapLink& link) {
  // All-zero margins set the see-through flags for a whole image. Without a Bitmaps list the link
  // is left as it was.
  if (Bitmaps() != nullptr) ResolveImageLink(*Bitmaps(), link, RECT{});
}

void TSeBitmapSkinObject::AfterLoad() {
  inherited::AfterLoad();
  ResolveOwnLink(*bitmap_);
}

// The clip is unused: the whole link rectangle is drawn into the bounds. Because box_rule is true,
// the centred-stretch and centred-tile styles draw nothing here.
void TSeBitmapSkinObject::Draw(fw::TCanvas& canvas, const RECT&) {
  const te::TteBitmapLink& link = *main_link_;
  // Returning here also skips the object's text.
  if (!Visible() || !LinkAssigned(link) || Width() <= 0 || Height() <= 0) return;
  {
    TSeImageFlagRestore flag(link.Bitmap);
    flag.Set(link.Masked);
    const RECT bounds = GetBoundsRect();
    DrawPiece(canvas, *link.Bitmap, tile_style_, bounds, link.Rect(), bounds, /*box_rule=*/true);
  }
  DrawObjectText(canvas);
}

plat::HRGN TSeBitmapSkinObject::CreateRegion() {
  // Tests the object's own Bitmap rather than the main link, so the region does not follow a
  // swapped state picture.
  if (!LinkAssigned(*bitmap_) || Width() <= 0 || Height() <= 0) return nullptr;
  // A client object's region is its plain bounds rectangle; every other kind gets the pixel region
  // of its picture.
  if (Kind() == skClient) {
    const RECT b = GetBoundsRect();
    return plat::CreateRectRgn(b.left, b.top, b.right, b.bottom);
  }
  return PixelRegion(*this);
}

// ---- TSeFormBitmapSkinObject ----

const fw::TClassInfo& TSeFormBitmapSkinObject::StaticClass() {
  using O = TSeFormBitmapSkinObject;
  static const auto info = fw::MakeClassInfo<O>("TSeFormBitmapSkinObject", [](auto& p) {
    p.Object("InactiveBitmap", &O::InactiveBitmap, &O::SetInactiveBitmap);
  });
  return *info;
}

TSeFormBitmapSkinObject::TSeFormBitmapSkinObject() : inactive_bitmap_(NewLink()) {}
TSeFormBitmapSkinObject::~TSeFormBitmapSkinObject() = default;

void TSeFormBitmapSkinObject::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  if (const auto* src = fw::As<TSeFormBitmapSkinObject>(source)) inactive_bitmap_->Assign(*src->inactive_bitmap_);
}

void TSeFormBitmapSkinObject::AfterLoad() {
  inherited::AfterLoad();
  ResolveOwnLink(*inactive_bitmap_);
}

void TSeFormBitmapSkinObject::Draw(fw::TCanvas& canvas, const RECT& clip) {
  // When the form is inactive, InactiveBitmap stands in for Bitmap.
  MainLinkSwap swap(*this, Active() ? nullptr : inactive_bitmap_.get());
  inherited::Draw(canvas, clip);
}

// ---- TSeSysButtonSkinObject ----

const fw::TClassInfo& TSeSysButtonSkinObject::StaticClass() {
  using O = TSeSysButtonSkinObject;
  static const auto info = fw::MakeClassInfo<O>("TSeSysButtonSkinObject", [](auto& p) {
    p.Enumeration("Action", &O::Action, &O::SetAction);
    p.Object("BitmapHover", &O::BitmapHover, &O::SetBitmapHover);
    p.Object("BitmapDown", &O::BitmapDown, &O::SetBitmapDown);
    p.String("RollPanel", &O::RollPanel, &O::SetRollPanel);
  });
  return *info;
}

TSeSysButtonSkinObject::TSeSysButtonSkinObject() : bitmap_hover_(NewLink()), bitmap_down_(NewLink()) {
  SetKind(skSysButton);
}
TSeSysButtonSkinObject::~TSeSysButtonSkinObject() = default;

void TSeSysButtonSkinObject::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  if (const auto* src = fw::As<TSeSysButtonSkinObject>(source)) {
    action_ = src->action_;
    bitmap_hover_->Assign(*src->bitmap_hover_);
    bitmap_down_->Assign(*src->bitmap_down_);
    roll_panel_ = src->roll_panel_;
  }
}

void TSeSysButtonSkinObject::SetSysButtons(TSeSysButtons buttons) {
  inherited::SetSysButtons(buttons);
  // An empty result leaves the visibility as it is; the test uses the current State() together
  // with the new buttons.
  if (auto visible = CaptionButtonVisibleWithButtons(action_, State(), buttons)) SetVisible(*visible);
}

void TSeSysButtonSkinObject::SetState(TSeState state) {
  inherited::SetState(state);
  if (auto visible = CaptionButtonVisibleInState(action_, state)) SetVisible(*visible);
}

void TSeSysButtonSkinObject::AfterLoad() {
  inherited::AfterLoad();
  ResolveOwnLink(*bitmap_hover_);
  ResolveOwnLink(*bitmap_down_);
}

void TSeSysButtonSkinObject::Draw(fw::TCanvas& canvas, const RECT& clip) {
  // Button state 1 draws BitmapHover, 2 draws BitmapDown, and any other value draws the main
  // Bitmap.
  te::TteBitmapLink* picture = button_state_ == 1 ? bitmap_hover_.get() : button_state_ == 2 ? bitmap_down_.get() : nullptr;
  MainLinkSwap swap(*this, picture);
  inherited::Draw(canvas, clip);
}

// ---- TSeBitmapBoxObject ----

const fw::TClassInfo& TSeBitmapBoxObject::StaticClass() {
  using O = TSeBitmapBoxObject;
  static const auto info = fw::MakeClassInfo<O>("TSeBitmapBoxObject", [](auto& p) {
    p.Enumeration("BorderTileStyle", &O::BorderTileStyle, &O::SetBorderTileStyle);
  });
  return *info;
}

void TSeBitmapBoxObject::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  if (const auto* src = fw::As<TSeBitmapBoxObject>(source)) border_tile_style_ = src->border_tile_style_;
}

void TSeBitmapBoxObject::Draw(fw::TCanvas& canvas, const RECT& clip) {
  // Without margins the object draws like a plain bitmap object, with the same tile-style rules.
  if (!HasMargins()) {
    inherited::Draw(canvas, clip);
    return;
  }
  const te::TteBitmapLink& link = *MainLink();
  if (!Visible() || !LinkAssigned(link) || Width() <= 0 || Height() <= 0) return;
  {
    te::TteBitmap& image = *link.Bitmap;
    TSeImageFlagRestore flag(&image);
    flag.Set(link.Masked);
    const RECT bounds = GetBoundsRect();
    // The frame is the whole object, and the pieces come back relative to its top-left, hence the
    // move by Left() and Top(). Example: a 100x40 object at (20,10) with 5-pixel margins draws its
    // top-left corner at (20,10) and its centre into {25,15,115,45}.
    for (const TSeNinePiece& piece : NinePieces(link.Rect(), Margins(), RECT{0, 0, Width(), Height()})) {
      const RECT dest = MovedBy(piece.dest, Left(), Top());
      if (!piece.edge_or_centre) {
        // Corners are drawn unscaled at their destination's top-left, and only when their source
        // has area and lies inside the image.
        if (!te::IsRectEmpty(piece.source) && SourceInside(image, piece.source)) image.Draw(canvas, dest.left, dest.top, piece.source);
        continue;
      }
      // The centre takes TileStyle and the four edges take BorderTileStyle; bounds is passed for
      // the centred style.
      const TscTileStyle style = piece.zone == TSeZone::kCentre ? TileStyle() : border_tile_style_;
      DrawPiece(canvas, image, style, dest, piece.source, bounds, /*box_rule=*/true);
    }
  }
  DrawObjectText(canvas);
}

// ---- TSeActiveBitmapBoxObject ----

const fw::TClassInfo& TSeActiveBitmapBoxObject::StaticClass() {
  using O = TSeActiveBitmapBoxObject;
  static const auto info = fw::MakeClassInfo<O>("TSeActiveBitmapBoxObject", [](auto& p) {
    p.Object("FocusedBitmap", &O::FocusedBitmap, &O::SetFocusedBitmap);
  });
  return *info;
}

TSeActiveBitmapBoxObject::TSeActiveBitmapBoxObject() : focused_bitmap_(NewLink()) {}
TSeActiveBitmapBoxObject::~TSeActiveBitmapBoxObject() = default;

void TSeActiveBitmapBoxObject::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  if (const auto* src = fw::As<TSeActiveBitmapBoxObject>(source)) focused_bitmap_->Assign(*src->focused_bitmap_);
}

void TSeActiveBitmapBoxObject::AfterLoad() {
  inherited::AfterLoad();
  ResolveOwnLink(*focused_bitmap_);
}

void TSeActiveBitmapBoxObject::Draw(fw::TCanvas& canvas, const RECT& clip) {
  // A hot object also draws FocusedBitmap.
  const bool focused = State() == ssFocused || State() == ssHot;
  MainLinkSwap swap(*this, focused ? focused_bitmap_.get() : nullptr);
  inherited::Draw(canvas, clip);
}

// ---- TSeButtonBitmapBoxObject ----

const fw::TClassInfo& TSeButtonBitmapBoxObject::StaticClass() {
  using O = TSeButtonBitmapBoxObject;
  static const auto info = fw::MakeClassInfo<O>("TSeButtonBitmapBoxObject", [](auto& p) {
    p.Object("HotBitmap", &O::HotBitmap, &O::SetHotBitmap);
    p.Object("FocusedBitmap", &O::FocusedBitmap, &O::SetFocusedBitmap);
    p.Object("PressedBitmap", &O::PressedBitmap, &O::SetPressedBitmap);
    p.Object("DisabledBitmap", &O::DisabledBitmap, &O::SetDisabledBitmap);
  });
  return *info;
}

TSeButtonBitmapBoxObject::TSeButtonBitmapBoxObject()
    : hot_bitmap_(NewLink()), focused_bitmap_(NewLink()), pressed_bitmap_(NewLink()), disabled_bitmap_(NewLink()) {}
TSeButtonBitmapBoxObject::~TSeButtonBitmapBoxObject() = default;

void TSeButtonBitmapBoxObject::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  if (const auto* src = fw::As<TSeButtonBitmapBoxObject>(source)) {
    hot_bitmap_->Assign(*src->hot_bitmap_);
    focused_bitmap_->Assign(*src->focused_bitmap_);
    pressed_bitmap_->Assign(*src->pressed_bitmap_);
    disabled_bitmap_->Assign(*src->disabled_bitmap_);
  }
}

void TSeButtonBitmapBoxObject::AfterLoad() {
  inherited::AfterLoad();
  // Each of the four state links is resolved the same way; the main Bitmap was already resolved by
  // the inherited AfterLoad.
  for (te::TteBitmapLink* link : {focused_bitmap_.get(), hot_bitmap_.get(), pressed_bitmap_.get(), disabled_bitmap_.get()}) {
    ResolveOwnLink(*link);
  }
}

void TSeButtonBitmapBoxObject::Draw(fw::TCanvas& canvas, const RECT& clip) {
  te::TteBitmapLink* picture = nullptr;
  switch (State()) {
    case ssFocused: picture = focused_bitmap_.get(); break;
    case ssHot: picture = hot_bitmap_.get(); break;
    case ssDisabled: picture = disabled_bitmap_.get(); break;
    case ssPressed: picture = pressed_bitmap_.get(); break;
    // Any other state, such as normal, keeps the main Bitmap.
    default: break;
  }
  MainLinkSwap swap(*this, picture);
  inherited::Draw(canvas, clip);
}

}  // namespace se
