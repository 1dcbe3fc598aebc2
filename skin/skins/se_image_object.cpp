/*
 * Skin objects painted from pictures in the skin's bitmap list: a plain bitmap object, a variant
 * with a picture and font for active states, a caption button and a push button. Each object
 * stores picture links, and AfterLoad rebinds them against the list through ResolveImageLink,
 * reusing mask flags while a skin is being copied. A subclass's Draw picks a state picture,
 * installs it with MainLinkSwap and calls the inherited Draw. That Draw reads the picture through
 * main_link_ and chooses plain, single-piece or nine-part painting. CreateRegion and PixelRegion
 * derive a window region from the drawn pixels.
 */
#include "skin/skins/se_image_object.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "framework/classes/prop_list.h"
#include "framework/graphics/canvas.h"
#include "skin/graphics/te_utils_glyph.h"
#include "skin/skins/se_caption_button.h"
#include "skin/skins/se_image_copy.h"
#include "skin/skins/se_image_pieces.h"

namespace se {

namespace {

// Pixel regions of objects larger than this are not worth a temporary bitmap (and a skin from
// anywhere could ask for any size): such objects answer their bounds rectangle.
constexpr std::int64_t kMaxRegionPixels = 64 * 1024 * 1024;

std::unique_ptr<te::TteBitmapLink> NewLink() { return std::make_unique<te::TteBitmapLink>(); }

void CopyLink(te::TteBitmapLink& to, const te::TteBitmapLink& from) { to.Assign(from); }

// Gives an object its bounds back, also when drawing raises.
class TBoundsRestore {
 public:
  // The bounds are read here at construction, before the caller changes them.
  explicit TBoundsRestore(TSeSkinObject& object) : object_(object), saved_(object.GetBoundsRect()) {}
  ~TBoundsRestore() { object_.SetBoundsRect(saved_); }
  TBoundsRestore(const TBoundsRestore&) = delete;
  TBoundsRestore& operator=(const TBoundsRestore&) = delete;

 private:
  TSeSkinObject& object_;
  RECT saved_;
};

}  // namespace

// Rebinds `link` by its name and source rectangle. On a match it takes the found link's data, then
// either keeps its earlier mask flags or scans the picture again. On no match it is left with no
// picture and no mask.
void ResolveImageLink(const te::TteBitmapList& list, te::TteBitmapLink& link, const RECT& margins) {
  // A copied object's link still points at the source skin's picture, with the flags scanned
  // there; while the skin is being copied they hold for the copy of that picture as well.
  const te::TteBitmap* copy = link.ScannedWith(margins) ? TSeImageCopyScope::CopyOf(link.Bitmap) : nullptr;
  // Saved first, because Assign overwrites the link's flags with those of the found link.
  const bool border = link.MaskedBorder, angles = link.MaskedAngles, masked = link.Masked;
  std::unique_ptr<te::TteBitmapLink> found = list.GetBitmapLink(link.Name, link.Rect());
  if (found && found->Bitmap != nullptr) {
    link.Assign(*found);
    // The flags are taken over only when the lookup landed on exactly the copy of the picture they
    // were scanned on; any other picture is scanned.
    if (copy != nullptr && copy == found->Bitmap) {
      link.SetScannedFlags(border, angles, masked, margins);
    } else {
      link.CheckingMasked(margins);
    }
  } else {
    // Without a picture, flags carried over from the source skin must not survive.
    link.Bitmap = nullptr;
    link.Masked = link.MaskedBorder = link.MaskedAngles = false;
  }
}

// Paints the object on its own into a key-coloured bitmap of its size. The pixels that are not the
// key colour become a region, placed at the object's position.
plat::HRGN PixelRegion(TSeSkinObject& object) {
  const int w = object.Width();
  const int h = object.Height();
  // The product is taken in 64 bits. 8192 by 8192 is exactly 67,108,864 pixels and still gets a
  // pixel region; 8193 by 8192 gets its bounds; 50,000 by 50,000 cannot wrap around.
  if (std::int64_t{w} * h > kMaxRegionPixels) {
    const RECT b = object.GetBoundsRect();
    return plat::CreateRectRgn(b.left, b.top, b.right, b.bottom);
  }
  // Read before the bounds move to the origin, so the region is shifted back to where the object
  // sits.
  const int x = object.Left();
  const int y = object.Top();
  te::TteBitmap work;
  work.SetSize(w, h);
  work.Clear(te::teTransparent);
  {
    TBoundsRestore restore(object);
    // Moves the object to the origin so it draws into the work bitmap's top left. The empty clip
    // means the whole object is drawn.
    object.SetBoundsRect(RECT{0, 0, w, h});
    object.Draw(*work.GetCanvas(), RECT{});
  }
  return te::CreateRegionFromBitmap(work, x, y);
}

// ---- TSeBitmapObject ----

const fw::TClassInfo& TSeBitmapObject::StaticClass() {
  using O = TSeBitmapObject;
  // Built once, on the first call; each entry binds a property name to its getter and setter.
  static const auto info = fw::MakeClassInfo<O>("TSeBitmapObject", [](auto& p) {
    p.Object("Bitmap", &O::Bitmap, &O::SetBitmap);
    p.Enumeration("BorderTileStyle", &O::BorderTileStyle, &O::SetBorderTileStyle);
    p.Boolean("MaskedBorder", &O::MaskedBorder, &O::SetMaskedBorder);
    p.Boolean("MaskedAngles", &O::MaskedAngles, &O::SetMaskedAngles);
    p.Enumeration("TileStyle", &O::TileStyle, &O::SetTileStyle);
  });
  return *info;
}

// main_link_ starts at the object's own picture; derived Draw methods redirect it through
// MainLinkSwap.
TSeBitmapObject::TSeBitmapObject() : bitmap_(NewLink()), main_link_(bitmap_.get()) {}
TSeBitmapObject::~TSeBitmapObject() = default;

// The base part is copied first. The links and styles are copied only when the source is a
// TSeBitmapObject or derives from one. main_link_ is not copied and keeps pointing at this
// object's own link.
void TSeBitmapObject::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  if (const auto* src = fw::As<TSeBitmapObject>(source)) {
    CopyLink(*bitmap_, *src->bitmap_);
    border_tile_style_ = src->border_tile_style_;
    masked_border_ = src->masked_border_;
    masked_angles_ = src->masked_angles_;
    tile_style_ = src->tile_style_;
  }
}

void TSeBitmapObject::AfterLoad() {
  inherited::AfterLoad();
  // Without a bitmap list, the link keeps whatever state it was loaded with.
  if (Bitmaps() != nullptr) ResolveImageLink(*Bitmaps(), *bitmap_, Margins());
}

void TSeBitmapObject::Draw(fw::TCanvas& canvas, const RECT& clip) {
  const te::TteBitmapLink& link = *main_link_;
  // Nothing is drawn, children included, when the object is hidden, has no picture or has no area.
  if (!Visible() || !LinkAssigned(link) || Width() <= 0 || Height() <= 0) return;
  if (!HasMargins()) {
    // This path returns straight after DrawPlain. The text, alignment and child steps below run
    // only for the single-piece and nine-part paths.
    if (Color() == fw::clNone) {
      DrawPlain(canvas, clip);
      return;
    }
    DrawNormal(canvas, clip, link);
  } else {
    DrawNinePart(canvas, link);
  }
  DrawObjectText(canvas);
  Aligning();
  DrawChild(canvas, clip);
}

void TSeBitmapObject::DrawNormal(fw::TCanvas& canvas, const RECT& clip, const te::TteBitmapLink& link) {
  te::TteBitmap& image = *link.Bitmap;
  // Sets the picture's masked flag from the link for this drawing.
  TSeImageFlagRestore flag(&image);
  flag.Set(link.Masked);
  const RECT bounds = GetBoundsRect();
  const RECT src = link.Rect();
  // A source rectangle that reaches outside the picture draws nothing.
  if (!SourceInside(image, src)) return;
  const int lw = src.right - src.left;
  const int lh = src.bottom - src.top;
  switch (tile_style_) {
    case tsTile:
      // An empty clip tiles over the whole bounds; otherwise tiling is limited to the clip.
      if (te::IsRectEmpty(clip)) {
        image.Tile(canvas, bounds, src);
      } else {
        image.TileClip(canvas, bounds, src, clip);
      }
      break;
    case tsStretch:
      image.Draw(canvas, bounds, src);
      break;
    case tsCenter:
      DrawPiece(canvas, image, tsCenter, bounds, src, bounds);
      break;
    // The remaining styles place the picture in a frame from NinePartFrame, moved to the object's
    // position. The two centre-stretch styles stretch the picture there; the rest tile it.
    default: {
      const RECT frame = MovedBy(NinePartFrame(tile_style_, lw, lh, Width(), Height()), Left(), Top());
      const bool stretch = tile_style_ == tsVertCenterStretch || tile_style_ == tsHorzCenterStretch;
      DrawPiece(canvas, image, stretch ? tsStretch : tsTile, frame, src, bounds);
      break;
    }
  }
}

void TSeBitmapObject::DrawNinePart(fw::TCanvas& canvas, const te::TteBitmapLink& link) {
  te::TteBitmap& image = *link.Bitmap;
  TSeImageFlagRestore flag(&image);
  const RECT src = link.Rect();
  auto extent = [](int from, int to) {
    // The width is computed in 64 bits and clamped, so left -2,000,000,000 and right 2,000,000,000
    // give INT_MAX instead of a wrapped negative.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{to} - from, INT_MIN, INT_MAX));
  };
  const RECT frame = NinePartFrame(tile_style_, extent(src.left, src.right), extent(src.top, src.bottom), Width(), Height());
  const RECT bounds = GetBoundsRect();
  for (const TSeNinePiece& piece : NinePieces(src, Margins(), frame)) {
    // Each piece switches the masked flag to the one scanned for its zone before it is drawn.
    flag.Set(ZoneMasked(link, piece.zone));
    const RECT dest = MovedBy(piece.dest, Left(), Top());
    // Corners are copied one to one, and only when they are non-empty and inside the picture.
    if (!piece.edge_or_centre) {
      if (!te::IsRectEmpty(piece.source) && SourceInside(image, piece.source)) image.Draw(canvas, dest.left, dest.top, piece.source);
      continue;
    }
    // The centre uses the object's tile style; the four edges use border_tile_style_.
    const TscTileStyle style = piece.zone == TSeZone::kCentre ? tile_style_ : border_tile_style_;
    DrawPiece(canvas, image, style, dest, piece.source, bounds);
  }
}

// Null when there is nothing to draw. Client objects and unmasked ones get their bounds rectangle;
// the others get the shape of their drawn pixels. The test reads the object's own link, not one
// installed by a state swap.
plat::HRGN TSeBitmapObject::CreateRegion() {
  if (!LinkAssigned(*bitmap_) || Width() <= 0 || Height() <= 0) return nullptr;
  if (Kind() != skClient && Masked()) return PixelRegion(*this);
  const RECT b = GetBoundsRect();
  return plat::CreateRectRgn(b.left, b.top, b.right, b.bottom);
}

// ---- TSeActiveBitmap ----

const fw::TClassInfo& TSeActiveBitmap::StaticClass() {
  using O = TSeActiveBitmap;
  static const auto info = fw::MakeClassInfo<O>("TSeActiveBitmap", [](auto& p) {
    p.Object("ActiveBitmap", &O::ActiveBitmap, &O::SetActiveBitmap);
    p.Object("ActiveFont", &O::ActiveFont, &O::SetActiveFont);
  });
  return *info;
}

TSeActiveBitmap::TSeActiveBitmap() : active_bitmap_(NewLink()), active_font_(std::make_unique<fw::TFont>()) {}
TSeActiveBitmap::~TSeActiveBitmap() = default;

void TSeActiveBitmap::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  if (const auto* src = fw::As<TSeActiveBitmap>(source)) {
    CopyLink(*active_bitmap_, *src->active_bitmap_);
    active_font_->Assign(src->active_font_.get());
  }
}

fw::TFont* TSeActiveBitmap::GetFont() const {
  // Hot and focused use the active font. Pressed uses the base font, even though Draw shows the
  // active picture for it.
  return State() == ssHot || State() == ssFocused ? active_font_.get() : inherited::GetFont();
}

void TSeActiveBitmap::AfterLoad() {
  inherited::AfterLoad();
  // The inherited AfterLoad resolves the main link; this adds the active one.
  if (Bitmaps() != nullptr) ResolveImageLink(*Bitmaps(), *active_bitmap_, Margins());
}

void TSeActiveBitmap::Draw(fw::TCanvas& canvas, const RECT& clip) {
  // Active, hot, pressed and focused select the active picture; every other state passes null.
  const bool active = Active() || State() == ssHot || State() == ssPressed || State() == ssFocused;
  MainLinkSwap swap(*this, active ? active_bitmap_.get() : nullptr);
  inherited::Draw(canvas, clip);
}

void TSeActiveBitmap::SetCharset(fw::TFontCharset charset) {
  // Both fonts get the charset, so the font switch between states keeps it.
  active_font_->SetCharset(charset);
  inherited::SetCharset(charset);
}

// ---- TSeSystemButton ----

const fw::TClassInfo& TSeSystemButton::StaticClass() {
  using O = TSeSystemButton;
  static const auto info = fw::MakeClassInfo<O>("TSeSystemButton", [](auto& p) {
    p.Enumeration("Action", &O::Action, &O::SetAction);
    p.Object("BitmapHot", &O::BitmapHot, &O::SetBitmapHot);
    p.Object("BitmapPressed", &O::BitmapPressed, &O::SetBitmapPressed);
  });
  return *info;
}

// Every system button has kind skSysButton from construction.
TSeSystemButton::TSeSystemButton() : bitmap_hot_(NewLink()), bitmap_pressed_(NewLink()) { SetKind(skSysButton); }
TSeSystemButton::~TSeSystemButton() = default;

void TSeSystemButton::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  if (const auto* src = fw::As<TSeSystemButton>(source)) {
    action_ = src->action_;
    CopyLink(*bitmap_hot_, *src->bitmap_hot_);
    CopyLink(*bitmap_pressed_, *src->bitmap_pressed_);
  }
}

void TSeSystemButton::SetSysButtons(TSeSysButtons buttons) {
  // Inherited handling runs first, then visibility by action; an empty answer leaves the current
  // visibility.
  inherited::SetSysButtons(buttons);
  if (auto visible = CaptionButtonVisibleWithButtons(action_, State(), buttons)) SetVisible(*visible);
}

void TSeSystemButton::SetState(TSeState state) {
  inherited::SetState(state);
  // Inherited handling runs first; states with no rule leave visibility as it was.
  if (auto visible = CaptionButtonVisibleInState(action_, state)) SetVisible(*visible);
}

void TSeSystemButton::AfterLoad() {
  inherited::AfterLoad();
  if (Bitmaps() == nullptr) return;
  ResolveImageLink(*Bitmaps(), *bitmap_hot_, Margins());
  ResolveImageLink(*Bitmaps(), *bitmap_pressed_, Margins());
}

namespace {

// Sets the children's state for one drawing and a final state afterwards, also on error.
class TChildStateScope {
 public:
  // Children take `during` now and `after` when the scope ends, also if drawing throws.
  TChildStateScope(TSeSkinObject& object, TSeState during, TSeState after) : object_(object), after_(after) {
    SetChildren(during);
  }
  ~TChildStateScope() { SetChildren(after_); }
  TChildStateScope(const TChildStateScope&) = delete;
  TChildStateScope& operator=(const TChildStateScope&) = delete;

 private:
  void SetChildren(TSeState state) {
    // Direct children only.
    for (int i = 0; i < object_.GetCount(); ++i) object_.GetObject(i)->SetState(state);
  }
  TSeSkinObject& object_;
  TSeState after_;
};

}  // namespace

void TSeSystemButton::Draw(fw::TCanvas& canvas, const RECT& clip) {
  // The system-menu button is never painted here.
  if (Width() <= 0 || Height() <= 0 || action_ == sbaSysMenu) return;
  if (!Active()) {
    // An inactive button draws its children disabled and then leaves them normal.
    TChildStateScope children(*this, ssDisabled, ssNormal);
    inherited::Draw(canvas, clip);
    return;
  }
  // button_state_ 1 is hot and 2 is pressed; any other value draws the ordinary picture.
  if (button_state_ != 1 && button_state_ != 2) {
    inherited::Draw(canvas, clip);
    return;
  }
  const bool hot = button_state_ == 1;
  MainLinkSwap swap(*this, hot ? bitmap_hot_.get() : bitmap_pressed_.get());
  // The button was active on entry, as checked above, so storing true afterwards gives that back,
  // even when drawing throws.
  struct ActiveRestore {
    TSeSystemButton& b;
    ~ActiveRestore() { b.StoreActive(true); }
  } restore{*this};
  StoreActive(false);
  // Declared last, so it ends first: the children return to normal before active is stored back
  // and before the link swap's scope ends.
  TChildStateScope children(*this, hot ? ssHot : ssPressed, ssNormal);
  inherited::Draw(canvas, clip);
}

// ---- TSeButtonObject ----

const fw::TClassInfo& TSeButtonObject::StaticClass() {
  using O = TSeButtonObject;
  static const auto info = fw::MakeClassInfo<O>("TSeButtonObject", [](auto& p) {
    p.Object("BitmapHot", &O::BitmapHot, &O::SetBitmapHot);
    p.Object("BitmapFocused", &O::BitmapFocused, &O::SetBitmapFocused);
    p.Object("BitmapPressed", &O::BitmapPressed, &O::SetBitmapPressed);
    p.Object("BitmapDisabled", &O::BitmapDisabled, &O::SetBitmapDisabled);
  });
  return *info;
}

TSeButtonObject::TSeButtonObject()
    : bitmap_hot_(NewLink()), bitmap_focused_(NewLink()), bitmap_pressed_(NewLink()), bitmap_disabled_(NewLink()) {}
TSeButtonObject::~TSeButtonObject() = default;

void TSeButtonObject::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  if (const auto* src = fw::As<TSeButtonObject>(source)) {
    CopyLink(*bitmap_hot_, *src->bitmap_hot_);
    CopyLink(*bitmap_focused_, *src->bitmap_focused_);
    CopyLink(*bitmap_pressed_, *src->bitmap_pressed_);
    CopyLink(*bitmap_disabled_, *src->bitmap_disabled_);
  }
}

void TSeButtonObject::AfterLoad() {
  inherited::AfterLoad();
  if (Bitmaps() == nullptr) return;
  // The inherited AfterLoad resolves the ordinary picture; these four are the state pictures.
  for (te::TteBitmapLink* link : {bitmap_focused_.get(), bitmap_hot_.get(), bitmap_pressed_.get(), bitmap_disabled_.get()}) {
    ResolveImageLink(*Bitmaps(), *link, Margins());
  }
}

void TSeButtonObject::Draw(fw::TCanvas& canvas, const RECT& clip) {
  te::TteBitmapLink* picture = nullptr;
  switch (State()) {
    case ssFocused: picture = bitmap_focused_.get(); break;
    case ssHot: picture = bitmap_hot_.get(); break;
    case ssDisabled: picture = bitmap_disabled_.get(); break;
    case ssPressed: picture = bitmap_pressed_.get(); break;
    // Normal and every other state pass null.
    default: break;
  }
  MainLinkSwap swap(*this, picture);
  inherited::Draw(canvas, clip);
}

}  // namespace se
