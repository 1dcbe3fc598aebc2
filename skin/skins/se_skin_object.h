// TSeSkinObject: one rectangle of a skin's object tree. It has a kind, an alignment rule, a fill
// colour, a font and a text; its children are the components it owns, in the order they were
// added (the stream order). All objects of one tree share one coordinate space: a child's bounds
// are not relative to its parent. The theme sets an object's bounds, state and text, lets it lay
// out its children and asks it to draw onto a canvas; image-drawing subclasses are in
// se_image_object.h and se_image_skin_object.h.
//
// Every published property is declared once in the class record, in stream order; the record
// gives the component reader, the writer and the tools the same list. After the published
// properties each object streams its children as the binary "Objects" value (see
// SetChildRecordStreaming below).
//
// The registry of object classes (RegObjects) is what skin readers create objects from by class
// name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/classes/component.h"
#include "framework/classes/stream.h"
#include "framework/graphics/font.h"
#include "platform/gdi/gdi.h"
#include "skin/graphics/te_bitmap_list.h"
#include "skin/skins/se_skin_object_types.h"

namespace fw {
class TCanvas;
}  // namespace fw

namespace se {

using plat::POINT;
using plat::RECT;

class TSeSkinObject : public fw::TComponent {
  Q88_CLASS(TSeSkinObject, fw::TComponent)
 public:
  TSeSkinObject();
  ~TSeSkinObject() override;

  // ---- children ----
  int GetCount() const { return ComponentCount(); }
  // Null out of range.
  TSeSkinObject* GetObject(int index) const;
  // Appends `child` (which must have no owner) and returns it.
  TSeSkinObject* Add(std::unique_ptr<TSeSkinObject> child);
  // Gives up `child`; the caller owns it afterwards. Null when it is not a child of this one.
  std::unique_ptr<TSeSkinObject> Remove(TSeSkinObject* child);
  // The owning skin object, or null for a top-level object.
  TSeSkinObject* Parent() const;

  // A new object of the same registered class, assigned from this one; null when the class is not
  // registered. The second form appends the copy to `owner`'s children.
  std::unique_ptr<TSeSkinObject> CreateCopy() const;
  TSeSkinObject* CreateCopy(TSeSkinObject& owner) const;
  // Copies the stored properties, the image list reference and copies of every child of `source`
  // (after this object's own children), then source's bounds without re-layout. Visible, Active,
  // State, SysButtons and Text are not copied. Subclasses copy their own properties after it.
  void Assign(const fw::TPersistent* source) override;

  // ---- searches ----
  // Name ignoring case, depth first, this object first. With a backslash in `name`, this object is
  // compared with the whole name and descendants with the part before the first backslash.
  TSeSkinObject* FindObjectByName(std::string_view name);
  TSeSkinObject* FindObjectByKind(TSeKind kind);
  // The first caption button (TSeSystemButton or TSeSysButtonSkinObject) with that action.
  TSeSkinObject* FindObjectByAction(TSeAction action);
  // The deepest visible object under `p`; among overlapping children the last one wins.
  TSeSkinObject* FindObjectByPoint(POINT p);

  // ---- bounds and layout ----
  RECT GetBoundsRect() const { return RECT{left_, top_, left_ + width_, top_ + height_}; }
  // Nothing when `r` equals the bounds; otherwise takes `r` (negative sizes become 0) and lays out
  // the children.
  void SetBoundsRect(const RECT& r);
  void SetLeft(int value);
  void SetTop(int value);
  void SetWidth(int value);
  void SetHeight(int value);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Lays out the children by their Align (se_skin_object_layout.cpp).
  void Aligning();
  // Aligning here, then AligningAll in every child.
  void AligningAll();

  // ---- virtual operations ----
  // The font used in the current state.
  virtual fw::TFont* GetFont() const;
  virtual void SetSysButtons(TSeSysButtons buttons);
  virtual void SetState(TSeState state);
  // Runs once the object and its children are read and have their image list: children first;
  // image classes resolve their image links here.
  virtual void AfterLoad();
  // An empty `clip` clips nothing.
  virtual void Draw(fw::TCanvas& canvas, const RECT& clip);
  // The region this object alone covers; the caller owns it. Null for none.
  virtual plat::HRGN CreateRegion();
  virtual void ChangeHue(int delta);
  virtual void ChangeBrightness(int delta);
  virtual void MouseHover() {}
  virtual void MouseLeave() {}
  virtual void MouseDown(int /*x*/, int /*y*/) {}
  virtual void MouseMove(int /*x*/, int /*y*/) {}
  virtual void MouseUp(int /*x*/, int /*y*/) {}
  virtual void MouseDouble(int /*x*/, int /*y*/) {}
  virtual void SetCharset(fw::TFontCharset charset);

  // ---- drawing parts ----
  // Every visible child with an area that meets `clip` (or every one when `clip` is empty).
  void DrawChild(fw::TCanvas& canvas, const RECT& clip);
  void DrawObjectText(fw::TCanvas& canvas);
  // The window region of this subtree (the caller owns it), or null.
  plat::HRGN GetRegion();

  // ---- unpublished state ----
  bool Visible() const { return visible_; }
  void SetVisible(bool value) { visible_ = value; }
  bool Active() const { return active_; }
  // Here and in every descendant; stops at once when the value is unchanged.
  void SetActive(bool value);
  TSeState State() const { return state_; }
  TSeSysButtons SysButtons() const { return sys_buttons_; }
  const std::u16string& Text() const { return text_; }
  void SetText(std::u16string value) { text_ = std::move(value); }
  te::TteBitmapList* Bitmaps() const { return bitmaps_; }
  // Here and in every descendant; the list stays its owner's.
  void SetBitmaps(te::TteBitmapList* list);

  // ---- published properties ----
  TSeAlign Align() const { return align_; }
  void SetAlign(TSeAlign value) { align_ = value; }
  fw::TColor Color() const { return color_; }
  void SetColor(fw::TColor value) { color_ = value; }
  bool DrawIfOwner() const { return draw_if_owner_; }
  void SetDrawIfOwner(bool value) { draw_if_owner_ = value; }
  fw::TFont* Font() const { return font_.get(); }
  void SetFont(const fw::TFont* value) { font_->Assign(value); }
  TSeKind Kind() const { return kind_; }
  void SetKind(TSeKind value) { kind_ = value; }
  bool Masked() const { return masked_; }
  void SetMasked(bool value) { masked_ = value; }
  int MarginLeft() const { return margin_left_; }
  void SetMarginLeft(int value) { margin_left_ = value; }
  int MarginRight() const { return margin_right_; }
  void SetMarginRight(int value) { margin_right_ = value; }
  int MarginTop() const { return margin_top_; }
  void SetMarginTop(int value) { margin_top_ = value; }
  int MarginBottom() const { return margin_bottom_; }
  void SetMarginBottom(int value) { margin_bottom_ = value; }
  // Left, top, right, bottom.
  RECT Margins() const { return RECT{margin_left_, margin_top_, margin_right_, margin_bottom_}; }
  bool HasMargins() const { return margin_left_ != 0 || margin_top_ != 0 || margin_right_ != 0 || margin_bottom_ != 0; }
  TSeTextAlign TextAlign() const { return text_align_; }
  void SetTextAlign(TSeTextAlign value) { text_align_ = value; }
  TSeTextEffect TextEffect() const { return text_effect_; }
  void SetTextEffect(TSeTextEffect value) { text_effect_ = value; }
  int TextMarginLeft() const { return text_margin_left_; }
  void SetTextMarginLeft(int value) { text_margin_left_ = value; }
  bool TextShiftSysIton() const { return text_shift_sys_icon_; }
  void SetTextShiftSysIton(bool value) { text_shift_sys_icon_ = value; }
  int TextMarginRight() const { return text_margin_right_; }
  void SetTextMarginRight(int value) { text_margin_right_ = value; }
  bool TextMarginRightStretch() const { return text_margin_right_stretch_; }
  void SetTextMarginRightStretch(bool value) { text_margin_right_stretch_ = value; }
  int TextMarginTop() const { return text_margin_top_; }
  void SetTextMarginTop(int value) { text_margin_top_ = value; }

  // Children travel in "Objects", not in the component stream's child list.
  void DefineProperties(fw::TFiler& filer) override;
  void GetChildren(const TGetChildProc& proc, fw::TComponent* root) override;

 protected:
  // State without telling the children (the caption buttons decide their visibility after it).
  void StoreState(TSeState state) { state_ = state; }
  void StoreSysButtons(TSeSysButtons buttons) { sys_buttons_ = buttons; }
  void StoreActive(bool value) { active_ = value; }
  // Draws as a plain object: fill, text and children (the base Draw).
  void DrawPlain(fw::TCanvas& canvas, const RECT& clip);

 private:
  void SetBoundsDirect(const RECT& r);
  // Moves the top edge without laying out the children (bottom-anchored children).
  void SetTopDirect(int top);
  void ClearPreviousBounds();

  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int prev_left_ = 0, prev_top_ = 0, prev_width_ = 0, prev_height_ = 0;
  TSeAlign align_ = saNone;
  fw::TColor color_;
  bool draw_if_owner_ = false;
  std::unique_ptr<fw::TFont> font_;
  TSeKind kind_ = skNone;
  bool masked_ = true;
  int margin_left_ = 0, margin_right_ = 0, margin_top_ = 0, margin_bottom_ = 0;
  TSeTextAlign text_align_ = taLeft;
  TSeTextEffect text_effect_ = teNone;
  int text_margin_left_ = 0;
  bool text_shift_sys_icon_ = false;
  int text_margin_right_ = 0;
  bool text_margin_right_stretch_ = false;
  int text_margin_top_ = 0;

  bool visible_ = true;
  bool active_ = false;
  TSeState state_ = ssNormal;
  TSeSysButtons sys_buttons_;
  std::u16string text_;
  te::TteBitmapList* bitmaps_ = nullptr;  // not owned
};

// ---- the class registry ----

// The registered skin object classes in registration order. The standard classes are registered
// on first use, in this order: TSeSkinObject, TSeActiveObject, TSeBitmapObject, TSeActiveBitmap,
// TSeSystemButton, TSeButtonObject, TSeTextObject, TSeLinkSkinObject, TSeBitmapSkinObject,
// TSeFormBitmapSkinObject, TSeSysButtonSkinObject, TSeActiveSkinObject, TSeColorButtonObject,
// TSeBitmapBoxObject, TSeActiveBitmapBoxObject, TSeButtonBitmapBoxObject, TSeRollPanelObject.
const std::vector<const fw::TClassInfo*>& RegObjects();
// Appends a class (a TSeSkinObject descendant) after the standard ones.
void RegisterSkinObject(const fw::TClassInfo& cls);
// The first registered class whose name equals `name` exactly (case-sensitive), or null.
const fw::TClassInfo* GetSkinObjectClass(std::string_view name);
// A new unowned object of a registered class, or null.
std::unique_ptr<TSeSkinObject> CreateSkinObject(const fw::TClassInfo& cls);

// ---- children in the stream ----

// An object's children are stored in its "Objects" binary value: a count word and one object
// record per child. The record format (class name, size, component stream; or the text form) is
// the skin file unit's, which installs its reader and writer of the whole value here before
// reading or writing skins. Without them, an object without children writes the empty count
// word (00 00 0F 00) and reads only that; anything else raises EReadError / EWriteError.
struct TSeChildRecordStreaming {
  // `data` holds the whole value; children are created owned by `parent`, in order.
  void (*read)(fw::TStream& data, TSeSkinObject& parent) = nullptr;
  void (*write)(fw::TStream& data, const TSeSkinObject& parent) = nullptr;
};
void SetChildRecordStreaming(const TSeChildRecordStreaming& streaming);

}  // namespace se
