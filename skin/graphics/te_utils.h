// The drawing helpers in one include: rectangles, tokens, stream strings, text, shapes and fills
// (on device contexts and on framework canvases), glyphs and regions, processor and display
// probes, mouse capture and window names.
#pragma once

#include "skin/graphics/te_rect.h"
#include "skin/graphics/te_stream_string.h"
#include "skin/graphics/te_token.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/graphics/te_utils_glyph.h"
#include "skin/graphics/te_utils_shapes.h"
#include "skin/graphics/te_utils_system.h"
#include "skin/graphics/te_utils_text.h"
#include "skin/graphics/te_utils_window.h"
