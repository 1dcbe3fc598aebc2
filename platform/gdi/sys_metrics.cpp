/*
 * Holds a single process-wide screen description and answers Win32 metric and parameter queries
 * from it and from fixed classic-look sizes at 96 dots per inch. SetScreenMetrics replaces the
 * screen size and work area; GetSystemMetrics and SystemParametersInfoA read them on every call,
 * so a change is seen by the next query. Until SetScreenMetrics runs, the screen is 1024 by 768
 * with a work area covering all of it.
 */
#include "platform/gdi/sys_metrics.h"

#include <cstring>

namespace plat {

namespace {

struct Screen {
  int width = 1024;
  int height = 768;
  RECT work{0, 0, 1024, 768};
};

// A function-local static, so the screen exists on first use with the 1024 by 768 defaults.
Screen& CurrentScreen() {
  static Screen screen;
  return screen;
}

// Classic-look metrics at 96 dots per inch.
constexpr int kCaption = 18;
constexpr int kSmallCaption = 15;
constexpr int kFrame = 4;
constexpr int kDialogFrame = 3;
constexpr int kEdge = 2;
constexpr int kScroll = 16;

// A negative lfHeight asks for a character height of 11 pixels, not a cell height; the face name
// is copied up to LF_FACESIZE - 1 characters.
LOGFONTA UiFont(LONG weight) {
  LOGFONTA lf;
  lf.lfHeight = -11;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  std::strncpy(lf.lfFaceName, "Tahoma", LF_FACESIZE - 1);
  return lf;
}

}  // namespace

// A zero or negative size falls back to 1024 by 768, and an empty work area becomes the whole
// screen, so the work-area metrics below never come out negative from a bad argument.
void SetScreenMetrics(int width, int height, const RECT& work_area) {
  Screen& s = CurrentScreen();
  s.width = width > 0 ? width : 1024;
  s.height = height > 0 ? height : 768;
  bool empty = work_area.right <= work_area.left || work_area.bottom <= work_area.top;
  s.work = empty ? RECT{0, 0, s.width, s.height} : work_area;
}

int GetSystemMetrics(int index) {
  const Screen& s = CurrentScreen();
  switch (index) {
    case SM_CXSCREEN: return s.width;
    case SM_CYSCREEN: return s.height;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return kScroll;
    case SM_CYCAPTION: return kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME: return kFrame;
    case SM_CXEDGE:
    case SM_CYEDGE: return kEdge;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return 19;
    // Both full-screen metrics measure the work area, not the screen; the height also leaves out
    // one caption, so a work area of 1024 by 740 gives 1024 and 722.
    case SM_CXFULLSCREEN: return s.work.right - s.work.left;
    case SM_CYFULLSCREEN: return s.work.bottom - s.work.top - kCaption;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXSIZE:
    case SM_CYSIZE: return kCaption;
    case SM_CXSMSIZE:
    case SM_CYSMSIZE: return kSmallCaption;
    case SM_CYSMCAPTION: return kSmallCaption;
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE: return kCaption;
    case SM_CXMINTRACK: return 112;
    case SM_CYMINTRACK: return 27;
    // The screen plus both sizing frames and 4 more pixels: 1024 + 8 + 4 = 1036 on the default
    // screen.
    case SM_CXMAXTRACK: return s.width + 2 * kFrame + 4;
    case SM_CYMAXTRACK: return s.height + 2 * kFrame + 4;
    case SM_CXMAXIMIZED: return (s.work.right - s.work.left) + 2 * kFrame;
    case SM_CYMAXIMIZED: return (s.work.bottom - s.work.top) + 2 * kFrame;
    case SM_CXMINIMIZED: return 160;
    case SM_CYMINIMIZED: return 24;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING: return 75;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 13;
    case SM_CMONITORS: return 1;
    // Any index not listed, including unknown ones, reads as 0.
    default: return 0;
  }
}

BOOL SystemParametersInfoA(UINT action, UINT, void* param, UINT) {
  // A null buffer fails for every action, before the action is even looked at.
  if (!param) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  switch (action) {
    case SPI_GETKEYBOARDDELAY:
      *static_cast<int*>(param) = 1;  // 0..3: 250 ms steps past the first
      return TRUE;
    case SPI_GETKEYBOARDSPEED:
      *static_cast<DWORD*>(param) = 31;  // 0..31: fastest repeat
      return TRUE;
    case SPI_GETDRAGFULLWINDOWS:
      *static_cast<BOOL*>(param) = TRUE;
      return TRUE;
    case SPI_GETWORKAREA:
      *static_cast<RECT*>(param) = CurrentScreen().work;
      return TRUE;
    case SPI_GETNONCLIENTMETRICS: {
      auto* m = static_cast<NONCLIENTMETRICSA*>(param);
      // The caller must set cbSize to this structure's size; any other value fails and leaves the
      // rest untouched.
      if (m->cbSize != sizeof(NONCLIENTMETRICSA)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
      }
      m->iBorderWidth = 1;
      m->iScrollWidth = kScroll;
      m->iScrollHeight = kScroll;
      m->iCaptionWidth = kCaption;
      m->iCaptionHeight = kCaption;
      m->lfCaptionFont = UiFont(FW_BOLD);
      // Small caption buttons are 3 pixels narrower than the small caption is tall, 12 by 15.
      m->iSmCaptionWidth = kSmallCaption - 3;
      m->iSmCaptionHeight = kSmallCaption;
      m->lfSmCaptionFont = UiFont(FW_BOLD);
      m->iMenuWidth = kCaption;
      m->iMenuHeight = kCaption;
      m->lfMenuFont = UiFont(FW_NORMAL);
      m->lfStatusFont = UiFont(FW_NORMAL);
      m->lfMessageFont = UiFont(FW_NORMAL);
      return TRUE;
    }
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
  }
}

}  // namespace plat
