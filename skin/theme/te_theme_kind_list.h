// Element kinds of item views: List (list boxes), Tree (tree and tree-list controls) and Grid.
#pragma once

#include "framework/classes/enum_info.h"
#include "skin/theme/te_theme_records.h"

namespace te {

Q88_ENUM(TteListSubclass, klscListBox)
Q88_ENUM(TteListItemDrawState, klidsNormal, klidsHot, klidsSelected, klidsFocused, klidsDisabled)
Q88_ENUM(TteListGlyph, klgChecked, klgUnchecked, klgMixed, klgCustom)

struct TteListInfo {
  RECT Rect{};
};
struct TteListColumnInfo {
  RECT Rect{};
};
struct TteListItemInfo {
  RECT Rect{};
  TteListItemDrawState DrawState = klidsNormal;
};
struct TteListGlyphInfo {
  RECT Rect{};
  TteGlyphAlign Align = kgfaCenter;
  const TteBitmap* Glyph = nullptr;  // not owned
  TteListGlyph ListGlyph = klgCustom;
};

TteListInfo ListInfo(const RECT& rect);
TteListColumnInfo ListColumnInfo(const RECT& rect);
TteListItemInfo ListItemInfo(const RECT& rect, TteListItemDrawState draw_state);
TteListGlyphInfo ListGlyphInfo(const RECT& rect, const TteBitmap* glyph, TteGlyphAlign align,
                               TteListGlyph list_glyph);
TteListGlyphInfo ListGlyphInfo(const RECT& rect, TteListGlyph list_glyph);
// The picture forms use the glyph scratch bitmap (see GlyphInfo) and answer klgCustom; the
// image-list form always centres.
TteListGlyphInfo ListGlyphInfo(const RECT& rect, const fw::TGraphic* graphic, TteGlyphAlign align);
TteListGlyphInfo ListGlyphInfo(const RECT& rect, const fw::TImageList* images, int index, TteGlyphAlign align);

Q88_ENUM(TteTreeSubclass, ktscTreeList)
Q88_ENUM(TteTreeItemDrawState, kridsNormal, kridsHot, kridsSelected, kridsFocused, kridsDisabled)

struct TteTreeInfo {
  RECT Rect{};
};
struct TteTreeItemInfo {
  RECT Rect{};
  TteTreeItemDrawState DrawState = kridsNormal;
};
TteTreeInfo TreeInfo(const RECT& rect);
TteTreeItemInfo TreeItemInfo(const RECT& rect, TteTreeItemDrawState draw_state);

Q88_ENUM(TteGridSubclass, kgscGrid)
Q88_ENUM(TteGridItemClass, kgicNormal, kgicFixed)
Q88_ENUM(TteGridItemDrawState, kgidsNormal, kgidsHot, kgidsSelected, kgidsFocused, kgidsDisabled)

struct TteGridInfo {
  RECT Rect{};
};
struct TteGridItemInfo {
  RECT Rect{};
  TteGridItemDrawState DrawState = kgidsNormal;
  TteGridItemClass ItemClass = kgicNormal;  // a normal or a fixed cell
};
TteGridInfo GridInfo(const RECT& rect);
TteGridItemInfo GridItemInfo(const RECT& rect, TteGridItemDrawState draw_state, TteGridItemClass item_class);

}  // namespace te
