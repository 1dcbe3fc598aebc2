// Pictures that come in the five control states, stacked in one column (normal, focused, pressed,
// hot, disabled), and the objects that show them.
#pragma once

#include <functional>
#include <string>

#include "skin/skins/se_image_object.h"
#include "skin/skins/se_image_skin_object.h"
#include "skin/skins/se_skin_object_classes.h"
#include "tools/aqua/aqua_builder.h"
#include "tools/aqua/aqua_material.h"

namespace aqua {

// A canvas of five w x h pictures, one under the other; `paint` draws the picture of one look
// whose top row is `top`.
TAquaCanvas PaintStates(int w, int h, const std::function<void(TAquaCanvas&, int top, TLook)>& paint);

// The rectangle of `look`'s picture in a column whose normal picture is `normal` and whose
// pictures are `pitch` rows apart (0: the picture's own height).
RECT StateRect(RECT normal, TLook look, int pitch = 0);

// A rounded light face in `look` over (0, top, w, top + h); focused adds a 2-pixel accent ring
// inside the outline.
void PaintControlFace(TAquaCanvas& canvas, int top, int w, int h, double radius, TLook look);

// A TSeButtonObject showing the column of state pictures that starts at `normal` of `image`,
// drawn nine-part with `margins` (left, top, right, bottom) when they are not all 0; both tile
// styles stretch.
se::TSeButtonObject* AddStateFace(se::TSeSkinObject& parent, const std::string& name, se::TSeAlign align, RECT bounds,
                                  const std::string& image, RECT normal, RECT margins = {}, int pitch = 0);

// A TSeButtonBitmapBoxObject showing the state column unscaled in its middle.
se::TSeButtonBitmapBoxObject* AddStateGlyph(se::TSeSkinObject& parent, const std::string& name, se::TSeAlign align,
                                            RECT bounds, const std::string& image, RECT normal, int pitch = 0);

// A TSeBitmapObject drawing one picture nine-part (or whole, stretched, without margins).
se::TSeBitmapObject* AddPicture(se::TSeSkinObject& parent, const std::string& name, se::TSeAlign align, RECT bounds,
                                const std::string& image, RECT piece, RECT margins = {},
                                se::TscTileStyle style = se::tsStretch);

// A TSeBitmapSkinObject drawing one picture unscaled in its middle (grips, arrows).
se::TSeBitmapSkinObject* AddCentred(se::TSeSkinObject& parent, const std::string& name, se::TSeAlign align, RECT bounds,
                                    const std::string& image, RECT piece);

// A centred TSeTextObject in the control text colour, grey when disabled.
se::TSeTextObject* AddText(se::TSeSkinObject& parent, const std::string& name, se::TSeAlign align, RECT bounds);

}  // namespace aqua
