// The graphics objects: include this header to use any of them.
#pragma once

#include "framework/graphics/bitmap.h"
#include "framework/graphics/brush.h"
#include "framework/graphics/callback_canvas.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/clipboard.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphic.h"
#include "framework/graphics/graphics_errors.h"
#include "framework/graphics/graphics_types.h"
#include "framework/graphics/icon.h"
#include "framework/graphics/image_list.h"
#include "framework/graphics/pen.h"
#include "framework/graphics/picture.h"
#include "framework/graphics/register_graphics.h"
#include "framework/graphics/text_format.h"
