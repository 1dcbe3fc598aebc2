/*
 * Builds the skin object tree: each object owns its children as components, copies itself and its
 * subtree by class name, and finds descendants by name, kind or point. Bounds are kept as left,
 * top, width and height, with width and height clamped so right and bottom edges stay within int.
 * Each effective bounds change keeps the old bounds while Aligning runs, then resets them. State,
 * system buttons, activity, image list, charset, AfterLoad and colour shifts are passed down
 * recursively through the whole subtree. Child records travel in the "Objects" binary property
 * through hooks from SetChildRecordStreaming; without hooks, only an empty child list passes.
 */
#include "skin/skins/se_skin_object.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "framework/classes/exceptions.h"
#include "framework/classes/prop_list.h"
#include "framework/classes/text_utils.h"
#include "framework/streaming/filer.h"
#include "skin/graphics/te_color.h"
#include "skin/skins/se_skin_object_color.h"

namespace se {

namespace {

// The hook pair shared by all objects; it stays empty until SetChildRecordStreaming is called.
TSeChildRecordStreaming g_child_streaming;

// The count word of an empty "Objects" value: zero children, binary records.
constexpr std::uint8_t kEmptyChildList[4] = {0x00, 0x00, 0x0F, 0x00};

// Case is ignored only for ASCII A–Z; other bytes must match exactly, and names of different
// lengths never match.
bool NameEquals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// A rectangle's width limited so that left + width stays representable.
int ClampedExtent(int origin, std::int64_t extent) {
  // A negative origin counts as 0, and a negative extent gives 0. With origin 100 and extent
  // INT_MAX, the result is INT_MAX - 100.
  const std::int64_t limit = INT_MAX - std::int64_t{std::max(origin, 0)};
  return static_cast<int>(std::clamp<std::int64_t>(extent, 0, limit));
}

}  // namespace

const fw::TClassInfo& TSeSkinObject::StaticClass() {
  using O = TSeSkinObject;
  // These strings are the stored property keys. Left, Top, Width and Height load through their
  // setters, so loaded bounds pass through SetBoundsRect and Aligning.
  static const auto info = fw::MakeClassInfo<O>("TSeSkinObject", [](auto& p) {
    p.Enumeration("Align", &O::Align, &O::SetAlign);
    p.Color("Color", &O::Color, &O::SetColor);
    p.Boolean("DrawIfOwner", &O::DrawIfOwner, &O::SetDrawIfOwner);
    p.Object("Font", &O::Font, &O::SetFont);
    p.Enumeration("Kind", &O::Kind, &O::SetKind);
    p.Boolean("Masked", &O::Masked, &O::SetMasked);
    p.Integer("Left", &O::Left, &O::SetLeft);
    p.Integer("Top", &O::Top, &O::SetTop);
    p.Integer("Height", &O::Height, &O::SetHeight);
    p.Integer("Width", &O::Width, &O::SetWidth);
    p.Integer("MarginLeft", &O::MarginLeft, &O::SetMarginLeft);
    p.Integer("MarginRight", &O::MarginRight, &O::SetMarginRight);
    p.Integer("MarginTop", &O::MarginTop, &O::SetMarginTop);
    p.Integer("MarginBottom", &O::MarginBottom, &O::SetMarginBottom);
    p.Enumeration("TextAlign", &O::TextAlign, &O::SetTextAlign);
    p.Enumeration("TextEffect", &O::TextEffect, &O::SetTextEffect);
    p.Integer("TextMarginLeft", &O::TextMarginLeft, &O::SetTextMarginLeft);
    p.Boolean("TextShiftSysIton", &O::TextShiftSysIton, &O::SetTextShiftSysIton);
    p.Integer("TextMarginRight", &O::TextMarginRight, &O::SetTextMarginRight);
    p.Boolean("TextMarginRightStretch", &O::TextMarginRightStretch, &O::SetTextMarginRightStretch);
    p.Integer("TextMarginTop", &O::TextMarginTop, &O::SetTextMarginTop);
  });
  return *info;
}

// New objects start white with an 8-point Tahoma font.
TSeSkinObject::TSeSkinObject() : color_(fw::clWhite), font_(std::make_unique<fw::TFont>()) {
  font_->SetName("Tahoma");
  font_->SetSize(8);
}

TSeSkinObject::~TSeSkinObject() = default;

// ---- children ----

TSeSkinObject* TSeSkinObject::GetObject(int index) const {
  // An out-of-range index gives null, as does a component that is not a skin object.
  if (index < 0 || index >= ComponentCount()) return nullptr;
  return fw::As<TSeSkinObject>(Components(index));
}

TSeSkinObject* TSeSkinObject::Add(std::unique_ptr<TSeSkinObject> child) {
  if (!child) return nullptr;
  return static_cast<TSeSkinObject*>(InsertComponent(std::move(child)));
}

std::unique_ptr<TSeSkinObject> TSeSkinObject::Remove(TSeSkinObject* child) {
  // Only a direct child can be removed, and the caller then owns it; any other pointer gives null.
  if (child == nullptr || child->Owner() != this) return nullptr;
  std::unique_ptr<fw::TComponent> removed = RemoveComponent(child);
  return std::unique_ptr<TSeSkinObject>(static_cast<TSeSkinObject*>(removed.release()));
}

TSeSkinObject* TSeSkinObject::Parent() const { return fw::As<TSeSkinObject>(Owner()); }

std::unique_ptr<TSeSkinObject> TSeSkinObject::CreateCopy() const {
  // The copy is created through the class registry under this object's class name, so an
  // unregistered class yields null instead of a copy.
  const fw::TClassInfo* cls = GetSkinObjectClass(ClassName());
  if (cls == nullptr) return nullptr;
  std::unique_ptr<TSeSkinObject> copy = CreateSkinObject(*cls);
  if (copy) copy->Assign(this);
  return copy;
}

TSeSkinObject* TSeSkinObject::CreateCopy(TSeSkinObject& owner) const {
  const fw::TClassInfo* cls = GetSkinObjectClass(ClassName());
  if (cls == nullptr) return nullptr;
  // The copy joins `owner` before Assign so its own children attach beneath it. If Assign throws,
  // the partly built copy is freed and the exception passes on.
  TSeSkinObject* copy = owner.Add(CreateSkinObject(*cls));
  if (copy == nullptr) return nullptr;
  try {
    copy->Assign(this);
  } catch (...) {
    copy->Free();
    throw;
  }
  return copy;
}

void TSeSkinObject::Assign(const fw::TPersistent* source) {
  const auto* src = fw::As<TSeSkinObject>(source);
  if (src == nullptr) {
    inherited::Assign(source);
    return;
  }
  // Returning early on self-assignment keeps the child loop from copying children into the list it
  // is walking.
  if (src == this) return;
  SetName(src->Name());
  masked_ = src->masked_;
  align_ = src->align_;
  kind_ = src->kind_;
  // The image-list pointer is shared, not duplicated.
  bitmaps_ = src->bitmaps_;
  color_ = src->color_;
  draw_if_owner_ = src->draw_if_owner_;
  font_->Assign(src->font_.get());
  text_align_ = src->text_align_;
  text_effect_ = src->text_effect_;
  text_margin_left_ = src->text_margin_left_;
  text_shift_sys_icon_ = src->text_shift_sys_icon_;
  text_margin_right_ = src->text_margin_right_;
  text_margin_right_stretch_ = src->text_margin_right_stretch_;
  text_margin_top_ = src->text_margin_top_;
  margin_left_ = src->margin_left_;
  margin_right_ = src->margin_right_;
  margin_top_ = src->margin_top_;
  margin_bottom_ = src->margin_bottom_;
  // Copied children are added after any existing ones; this object's children are not cleared
  // first.
  for (int i = 0; i < src->GetCount(); ++i) {
    if (const TSeSkinObject* child = src->GetObject(i)) child->CreateCopy(*this);
  }
  // Bounds are set without Aligning, and the previous bounds are made equal to the new ones.
  SetBoundsDirect(src->GetBoundsRect());
  ClearPreviousBounds();
}

// ---- searches ----

TSeSkinObject* TSeSkinObject::FindObjectByName(std::string_view name) {
  if (NameEquals(Name(), name)) return this;
  // Children are searched with only the part before the first backslash. Searching "text\x"
  // therefore returns the first depth-first descendant named "text".
  const std::string_view first = name.substr(0, name.find('\\'));
  for (int i = 0; i < GetCount(); ++i) {
    if (TSeSkinObject* hit = GetObject(i)->FindObjectByName(first)) return hit;
  }
  return nullptr;
}

TSeSkinObject* TSeSkinObject::FindObjectByKind(TSeKind kind) {
  // Depth-first, this object first, then children in index order; the first match wins.
  if (kind_ == kind) return this;
  for (int i = 0; i < GetCount(); ++i) {
    if (TSeSkinObject* hit = GetObject(i)->FindObjectByKind(kind)) return hit;
  }
  return nullptr;
}

TSeSkinObject* TSeSkinObject::FindObjectByPoint(POINT p) {
  // Hidden objects and skTranparent objects are never hit, and neither is anything in their
  // subtrees.
  if (!visible_ || kind_ == skTranparent) return nullptr;
  const RECT r = GetBoundsRect();
  // The right and bottom edges are exclusive.
  if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) return nullptr;
  TSeSkinObject* found = nullptr;
  for (int i = 0; i < GetCount(); ++i) {
    // The last child containing the point wins, so later children act as lying on top. This object
    // is returned when no child holds the point.
    if (TSeSkinObject* hit = GetObject(i)->FindObjectByPoint(p)) found = hit;
  }
  return found != nullptr ? found : this;
}

// ---- bounds ----

void TSeSkinObject::SetBoundsDirect(const RECT& r) {
  left_ = r.left;
  top_ = r.top;
  // The difference is taken in 64 bits, so right INT_MAX minus left INT_MIN cannot overflow before
  // clamping.
  width_ = ClampedExtent(left_, std::int64_t{r.right} - r.left);
  height_ = ClampedExtent(top_, std::int64_t{r.bottom} - r.top);
}

void TSeSkinObject::SetTopDirect(int top) {
  top_ = top;
  // Height is clamped again against the new top, with no Aligning and no change to the previous
  // bounds.
  height_ = ClampedExtent(top_, height_);
}

void TSeSkinObject::ClearPreviousBounds() {
  prev_left_ = left_;
  prev_top_ = top_;
  prev_width_ = width_;
  prev_height_ = height_;
}

void TSeSkinObject::SetBoundsRect(const RECT& r) {
  const RECT current = GetBoundsRect();
  if (r.left == current.left && r.top == current.top && r.right == current.right && r.bottom == current.bottom) {
    return;
  }
  // The old bounds stay in the prev_ fields while Aligning runs and are reset to the new bounds
  // afterwards.
  prev_left_ = left_;
  prev_top_ = top_;
  prev_width_ = width_;
  prev_height_ = height_;
  SetBoundsDirect(r);
  Aligning();
  ClearPreviousBounds();
}

void TSeSkinObject::SetLeft(int value) {
  // The right edge is computed in 64 bits and clamped. The plain top + height stays in range
  // because height was already clamped against top.
  SetBoundsRect(RECT{value, top_, static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + width_, INT_MIN, INT_MAX)),
                     top_ + height_});
}
void TSeSkinObject::SetTop(int value) {
  SetBoundsRect(RECT{left_, value, left_ + width_,
                     static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + height_, INT_MIN, INT_MAX))});
}
void TSeSkinObject::SetWidth(int value) {
  SetBoundsRect(RECT{left_, top_, static_cast<int>(std::clamp<std::int64_t>(std::int64_t{left_} + value, INT_MIN, INT_MAX)),
                     top_ + height_});
}
void TSeSkinObject::SetHeight(int value) {
  SetBoundsRect(RECT{left_, top_, left_ + width_,
                     static_cast<int>(std::clamp<std::int64_t>(std::int64_t{top_} + value, INT_MIN, INT_MAX))});
}

void TSeSkinObject::AligningAll() {
  // Parent first, then each child's subtree, depth-first.
  Aligning();
  for (int i = 0; i < GetCount(); ++i) GetObject(i)->AligningAll();
}

// ---- state ----

fw::TFont* TSeSkinObject::GetFont() const { return font_.get(); }

void TSeSkinObject::SetSysButtons(TSeSysButtons buttons) {
  sys_buttons_ = buttons;
  for (int i = 0; i < GetCount(); ++i) GetObject(i)->SetSysButtons(buttons);
}

void TSeSkinObject::SetState(TSeState state) {
  state_ = state;
  for (int i = 0; i < GetCount(); ++i) GetObject(i)->SetState(state);
}

void TSeSkinObject::SetActive(bool value) {
  // An unchanged value stops the recursion here, so children are not visited even if their own
  // flag differs.
  if (active_ == value) return;
  active_ = value;
  for (int i = 0; i < GetCount(); ++i) GetObject(i)->SetActive(value);
}

void TSeSkinObject::SetBitmaps(te::TteBitmapList* list) {
  bitmaps_ = list;
  for (int i = 0; i < GetCount(); ++i) GetObject(i)->SetBitmaps(list);
}

// The base class only passes AfterLoad down the tree.
void TSeSkinObject::AfterLoad() {
  for (int i = 0; i < GetCount(); ++i) GetObject(i)->AfterLoad();
}

void TSeSkinObject::SetCharset(fw::TFontCharset charset) {
  font_->SetCharset(charset);
  for (int i = 0; i < GetCount(); ++i) GetObject(i)->SetCharset(charset);
}

// ---- colour shifting ----

namespace {

// Converts with alpha 255, shifts, then converts back.
fw::TColor ShiftedHue(fw::TColor color, int delta) {
  return te::teColorToColor(te::ChangeHue(te::teColor(color, 255), delta));
}
fw::TColor ShiftedBrightness(fw::TColor color, int delta) {
  return te::teColorToColor(te::ChangeBrightness(te::teColor(color, 255), delta));
}

}  // namespace

fw::TColor HueShiftedColor(fw::TColor color, int delta) { return ShiftedHue(color, delta); }
fw::TColor BrightnessShiftedColor(fw::TColor color, int delta) { return ShiftedBrightness(color, delta); }

void ShiftFontHue(fw::TFont& font, int delta) {
  // A font coloured clNone keeps clNone.
  if (font.Color() != fw::clNone) font.SetColor(ShiftedHue(font.Color(), delta));
}
void ShiftFontBrightness(fw::TFont& font, int delta) {
  if (font.Color() != fw::clNone) font.SetColor(ShiftedBrightness(font.Color(), delta));
}

void TSeSkinObject::ChangeHue(int delta) {
  // clNone is left as it is. The shift reaches this object's colour, its font colour and every
  // descendant.
  if (color_ != fw::clNone) color_ = ShiftedHue(color_, delta);
  ShiftFontHue(*font_, delta);
  for (int i = 0; i < GetCount(); ++i) GetObject(i)->ChangeHue(delta);
}

void TSeSkinObject::ChangeBrightness(int delta) {
  if (color_ != fw::clNone) color_ = ShiftedBrightness(color_, delta);
  ShiftFontBrightness(*font_, delta);
  for (int i = 0; i < GetCount(); ++i) GetObject(i)->ChangeBrightness(delta);
}

// ---- streaming ----

void TSeSkinObject::DefineProperties(fw::TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "Objects",
      [this](fw::TStream& data) {
        if (g_child_streaming.read != nullptr) {
          g_child_streaming.read(data, *this);
          return;
        }
        std::uint8_t word[4] = {};
        // Without a hook, only the exact four-byte empty list is accepted; any other size or
        // content throws EReadError.
        if (data.Size() != 4 || data.Read(word, 4) != 4 || std::memcmp(word, kEmptyChildList, 4) != 0) {
          throw fw::EReadError("skin object records cannot be read here");
        }
      },
      [this](fw::TStream& data) {
        if (g_child_streaming.write != nullptr) {
          g_child_streaming.write(data, *this);
          return;
        }
        // Without a hook, an object that has children cannot be written; a childless one writes
        // the empty-list word.
        if (GetCount() != 0) throw fw::EWriteError("skin object records cannot be written here");
        data.WriteBuffer(kEmptyChildList, sizeof kEmptyChildList);
      },
      true);
}

// Children are not reported here; they travel in the "Objects" property instead.
void TSeSkinObject::GetChildren(const TGetChildProc&, fw::TComponent*) {}

// Copies the hook pair; installing empty hooks brings back the empty-list-only behaviour.
void SetChildRecordStreaming(const TSeChildRecordStreaming& streaming) { g_child_streaming = streaming; }

}  // namespace se
