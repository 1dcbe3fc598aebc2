// q88-controls-demo: the updater's window laid out with the standard controls: a label, the
// read-only message area with its instructions and a vertical scroll bar, two push buttons, a
// second label and a progress bar.
//
// Usage: q88-controls-demo [--headless] [--png PATH] [--message-box] [--menu]
// With the headless display (the default without $DISPLAY) it writes a PNG of the screen and
// exits; --message-box opens a message box over the window first, so that the PNG shows it, and
// --menu a popup menu. A right click in the window opens the popup menu on a real display.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/display/display.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls/controls.h"
#include "platform/win/win.h"

using namespace plat;

namespace {

// The child-control ids must be distinct, because WM_COMMAND and GetDlgItem find controls by them.
constexpr int kStartButtonId = 10;
constexpr int kExitButtonId = 11;
constexpr int kEditId = 12;
// The timer ids only need to differ, so that each callback can kill its own timer.
constexpr UINT_PTR kSnapshotTimer = 1;
constexpr UINT_PTR kBoxTimer = 2;

// The rows are joined with CR LF by InstructionText, because a multiline edit control breaks lines
// on CR LF.
const char* const kInstructions[] = {
    "作業系統支援：",
    "Windows 2000 / XP",
    "",
    "軟體說明：",
    "Q88-TAVU-TW-D103-1-V.4.2.0",
    "",
    "執行步驟:",
    "1. 確認手機在關機狀態，而且USB Cable沒插在手機上。",
    "2. 請按下Download按鍵，做\"建立連線\"。",
    "3. 按著手機上的KEY_1，插入USB Cable (別忘了此USB",
    "    Cable必須先插在PC上)會自動找到COM 埠，此時將自",
    "    動執行更新軟體的動作。",
    "4. 如果超過15秒程式沒找到COM 埠，請將手機電池拔起",
    "    後再裝回去，重新執行上述步驟。",
    "5. 看到\"燒錄完成\"，請按下\"Exit\"以關閉程式結束執行。",
    "",
    "注意事項：",
    "1. 請確定手機電池充足，以免影響程式執行。",
    "2. 請勿中斷軟體更新過程，更新過程如果發生中斷，將",
    "    手機電池拔起後再裝回去，重新執行程式。",
    "3. 更新過程約需3-5分鐘，請耐心等候。",
    "",
};

struct Options {
  bool headless = false;
  bool message_box = false;
  bool menu = false;
  std::string png = "controls-demo.png";
};

// Set once by ParseArgs and read later by the timer callbacks, which have no other way to reach
// the options.
Options g_options;
// Non-null only when the headless backend is in use. Snapshot and the key injection do nothing
// without it.
display::HeadlessBackend* g_headless = nullptr;
HWND g_main = nullptr;

std::string InstructionText() {
  // 22 lines, the last one empty: every line but the last ends in CR LF.
  std::string text;
  const std::size_t n = sizeof kInstructions / sizeof kInstructions[0];
  for (std::size_t i = 0; i < n; ++i) {
    text += kInstructions[i];
    if (i + 1 < n) text += "\r\n";
  }
  return text;
}

// Pending window drawing is flushed first so that the PNG shows the latest state of the window.
void Snapshot() {
  if (!g_headless) return;
  FlushWindowDrawing();
  std::string error;
  if (g_headless->SaveScreenPng(g_options.png, &error)) {
    std::printf("wrote %s\n", g_options.png.c_str());
  } else {
    std::fprintf(stderr, "q88-controls-demo: %s\n", error.c_str());
  }
}

// Each call creates a new font object. The negative height asks for a character height of 16
// pixels rather than a cell height.
HFONT LabelFont() {
  LOGFONT lf;
  lf.lfHeight = -16;
  lf.lfCharSet = CHINESEBIG5_CHARSET;
  return CreateFontIndirect(&lf);
}

void CreateChildren(HWND hwnd) {
  // A child window's id goes in the menu-handle slot, hence the cast through uintptr_t.
  auto child = [&](const char* cls, const char* text, DWORD style, DWORD ex, int x, int y, int w, int h, int id) {
    HWND c = CreateWindowEx(ex, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, hwnd,
                            reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
    return c;
  };
  HFONT label_font = LabelFont();
  // The layout fills the 354×370 client area: title at the top, message area from 17 to 290,
  // buttons from 297 to 338, this label at 342, and the progress bar from 361 to 370.
  HWND run = child("STATIC", "執行", SS_LEFT, 0, 0, 342, 36, 19, 0);
  HWND title = child("STATIC", "使用說明及訊息", SS_LEFT, 0, 1, 0, 97, 16, 0);
  SendMessage(run, WM_SETFONT, reinterpret_cast<WPARAM>(label_font), FALSE);
  HWND progress = child("msctls_progress32", "", 0, 0, 1, 361, 338, 9, 0);
  // With a range of 0 to 100, position 40 draws the bar 40% full.
  SendMessage(progress, PBM_SETRANGE32, 0, 100);
  SendMessage(progress, PBM_SETPOS, 40, 0);
  HWND edit = child("EDIT", "", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 1,
                    17, 353, 273, kEditId);
  SetWindowText(edit, InstructionText().c_str());
  HFONT button_font = LabelFont();
  HWND start = child("BUTTON", "開始更新", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 1, 297, 169, 41, kStartButtonId);
  HWND exit = child("BUTTON", "結束程式", BS_PUSHBUTTON | WS_TABSTOP, 0, 185, 297, 169, 41, kExitButtonId);
  SendMessage(start, WM_SETFONT, reinterpret_cast<WPARAM>(button_font), FALSE);
  SendMessage(exit, WM_SETFONT, reinterpret_cast<WPARAM>(button_font), FALSE);
  (void)title;
}

// Declared ahead because SnapshotTimer installs BoxTimer before BoxTimer's definition.
void BoxTimer(HWND, UINT, UINT_PTR, DWORD);

// With TPM_RETURNCMD, the chosen id (1, 3 or 4, since 2 is greyed) comes back as the return value
// instead of a WM_COMMAND message. Dismissing the menu returns 0.
int ShowMenu(HWND hwnd, POINT screen) {
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING, 1, "&Copy\tCtrl+C");
  AppendMenu(menu, MF_STRING | MF_GRAYED, 2, "&Paste\tCtrl+V");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING | MF_CHECKED, 3, "&Word wrap");
  AppendMenu(menu, MF_STRING, 4, "Select &all");
  const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD, screen.x, screen.y, 0, hwnd, nullptr);
  DestroyMenu(menu);
  return chosen;
}

LRESULT MainProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_CREATE: CreateChildren(hwnd); return 0;
    case WM_COMMAND:
      if (LOWORD(wparam) == kExitButtonId && HIWORD(wparam) == BN_CLICKED) {
        DestroyWindow(hwnd);
      } else if (LOWORD(wparam) == kStartButtonId && HIWORD(wparam) == BN_CLICKED) {
        HWND edit = GetDlgItem(hwnd, kEditId);
        // EM_SETSEL with -1 drops the selection. The caret then goes to the end, so EM_REPLACESEL
        // appends one line per click.
        SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(-1), -1);
        SendMessage(edit, EM_SETSEL, GetWindowTextLength(edit), GetWindowTextLength(edit));
        SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("開啟檔案完成\r\n"));
      }
      return 0;
    case WM_RBUTTONUP: {
      // Mouse coordinates are signed client coordinates. The menu needs screen coordinates.
      POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      ClientToScreen(hwnd, &p);
      std::printf("menu answered %d\n", ShowMenu(hwnd, p));
      return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
  }
}

// Headless: with the window drawn, optionally open the message box, take the picture, and end.
void SnapshotTimer(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  // Killing the timer first makes this callback fire once.
  KillTimer(hwnd, id);
  if (g_options.menu) {
    // Down once to highlight the first item, then the picture, then Esc.
    SetTimer(hwnd, kBoxTimer, 100, BoxTimer);
    if (g_headless) {
      g_headless->InjectKey(VK_DOWN, true);
      g_headless->InjectKey(VK_DOWN, false);
    }
    RECT r{};
    GetWindowRect(hwnd, &r);
    // The menu opens 120 pixels right and below the window's top-left corner.
    std::printf("menu answered %d\n", ShowMenu(hwnd, POINT{r.left + 120, r.top + 120}));
  } else if (g_options.message_box) {
    SetTimer(hwnd, kBoxTimer, 100, BoxTimer);
    const int answer = MessageBox(hwnd, "找不到檔案 Q88-TAVU-TW-D103-1-V4_2_0.bin\nThe image file is missing.", "Tavu Q88",
                                  MB_OK | MB_ICONERROR);
    std::printf("message box answered %d\n", answer);
  } else {
    Snapshot();
  }
  // Runs only after the menu or the message box has closed. WM_DESTROY then posts the quit that
  // ends main's loop.
  DestroyWindow(hwnd);
}

// Runs inside the loop of the message box or the menu: picture first, then Enter (the box) or
// Esc (the menu) closes it.
void BoxTimer(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  // The picture is taken while the menu or the box is still open, before the key closes it. Enter
  // carries the text "\r", while Esc carries none.
  KillTimer(hwnd, id);
  Snapshot();
  if (g_headless) {
    const UINT vk = g_options.menu ? VK_ESCAPE : VK_RETURN;
    g_headless->InjectKey(vk, true, g_options.menu ? "" : "\r");
    g_headless->InjectKey(vk, false);
  }
}

bool ParseArgs(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--headless")) {
      g_options.headless = true;
    } else if (!std::strcmp(argv[i], "--message-box")) {
      g_options.message_box = true;
    } else if (!std::strcmp(argv[i], "--menu")) {
      g_options.menu = true;
    } else if (!std::strcmp(argv[i], "--png") && i + 1 < argc) {
      g_options.png = argv[++i];
    } else {
      std::fprintf(stderr, "usage: q88-controls-demo [--headless] [--png PATH] [--message-box] [--menu]\n");
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!ParseArgs(argc, argv)) return 2;
  // The headless display is used when asked for or when $DISPLAY is unset. Virtual time lets the
  // 200 ms and 100 ms timers run without real waiting.
  if (g_options.headless || !std::getenv("DISPLAY")) {
    display::HeadlessBackend::Options options;
    options.virtual_time = true;
    auto backend = std::make_unique<display::HeadlessBackend>(options);
    g_headless = backend.get();
    display::InstallBackend(std::move(backend));
  } else {
    // On a real display the cast yields null unless the installed backend is headless. That leaves
    // snapshots and key injection off.
    g_headless = dynamic_cast<display::HeadlessBackend*>(&display::Backend());
  }
  RegisterStandardControls();

  WNDCLASSEX wc;
  wc.lpfnWndProc = MainProc;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // A system colour index plus one is the convention for asking for that system colour's brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
  wc.lpszClassName = "Q88ControlsDemo";
  if (!RegisterClassEx(&wc)) return 1;
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  // The client area is 354×370, and AdjustWindowRectEx grows the rectangle to the outer size that
  // the frame and caption need.
  RECT frame{0, 0, 354, 370};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  g_main = CreateWindowEx(0, "Q88ControlsDemo", "Tavu Q88  軟體更新程式", style, 380, 116, frame.right - frame.left,
                          frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
  if (!g_main) return 1;
  ShowWindow(g_main, SW_SHOW);
  UpdateWindow(g_main);
  // Only the headless path takes a picture. On a real display, --message-box opens the box before
  // the loop starts, and the menu opens only on a right click.
  if (g_headless) {
    SetTimer(g_main, kSnapshotTimer, 200, SnapshotTimer);
  } else if (g_options.message_box) {
    MessageBox(g_main, "找不到檔案 Q88-TAVU-TW-D103-1-V4_2_0.bin\nThe image file is missing.", "Tavu Q88",
               MB_OK | MB_ICONERROR);
  }
  MSG msg;
  // GetMessage returns 0 on WM_QUIT and -1 on error, and both end the loop.
  while (GetMessage(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return 0;
}
