// Geometry of the classic window frame, as pure functions of the styles and the window size, so
// the client rectangle, the frame parts and the hit test can be checked from a table.
#pragma once

#include "platform/core/types.h"
#include "platform/win/messages.h"

namespace plat::win {

// Sizes in pixels, from the system metrics of the classic look.
struct FrameMetrics {
  int border = 1;          // SM_CXBORDER
  int dlg_frame = 3;       // SM_CXDLGFRAME
  int size_frame = 4;      // SM_CXFRAME
  int edge = 2;            // SM_CXEDGE
  int caption = 19;        // SM_CYCAPTION (with the line under it)
  int small_caption = 15;  // SM_CYSMCAPTION
  int button_w = 18;       // SM_CXSIZE
  int button_h = 18;       // SM_CYSIZE
  int small_button_w = 12; // SM_CXSMSIZE
  int small_button_h = 15; // SM_CYSMSIZE
  int vscroll = 16;        // SM_CXVSCROLL
  int hscroll = 16;        // SM_CYHSCROLL

  // The metrics of the drawing layer.
  static FrameMetrics FromSystem();
};

// Where each part of the frame lies, in window coordinates (0, 0 is the window's top-left corner).
struct FrameLayout {
  RECT window;             // (0, 0, width, height)
  RECT client;
  int frame = 0;           // outer frame thickness (sizing or dialog frame or border)
  bool sizable = false;    // thick frame, and not maximized
  bool caption = false;
  RECT caption_rect;       // caption band without the line below it
  RECT close_button;       // empty when absent
  RECT max_button;
  RECT min_button;
  RECT sys_menu;
  RECT client_edge;        // the rectangle that the client edge surrounds (empty without one)
  RECT vscroll;
  RECT hscroll;
  RECT size_box;           // corner between the two scroll bars
};

FrameLayout ComputeFrameLayout(DWORD style, DWORD ex_style, int width, int height, bool maximized,
                               const FrameMetrics& m);

// The classic answer to WM_NCHITTEST for a point in window coordinates.
LRESULT FrameHitTest(const FrameLayout& layout, POINT pt, const FrameMetrics& m);

}  // namespace plat::win
