// q88-demo: one window with the classic frame, run by its own message loop.
//
// With the headless display it lets a timer tick a few times, writes a PNG of the screen and
// closes the window, which ends the loop.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/display/display.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

using namespace plat;

namespace {

constexpr UINT_PTR kTickTimer = 1;
constexpr int kTicksBeforeSnapshot = 3;
int g_ticks = 0;

void FillColor(HDC dc, RECT r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void PaintClient(HWND hwnd, HDC dc) {
  RECT client;
  GetClientRect(hwnd, &client);
  // A banner, three colour swatches and a line of text.
  FillColor(dc, RECT{0, 0, client.right, 48}, RGB(0x1F, 0x4E, 0x8C));
  const COLORREF swatches[] = {RGB(0xD9, 0x3B, 0x3B), RGB(0x3B, 0xA5, 0x5C), RGB(0xF2, 0xB1, 0x34)};
  for (int i = 0; i < 3; ++i) {
    FillColor(dc, RECT{16 + i * 72, 64, 16 + i * 72 + 56, 120}, swatches[i]);
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  RECT banner{12, 0, client.right - 12, 48};
  const char* title = "Q88 \xE9\x9F\x8C\xE9\xAB\x94\xE6\x9B\xB4\xE6\x96\xB0 (firmware updater)";  // 韌體更新
  DrawText(dc, title, -1, &banner, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  std::string line = "Window system demo, timer ticks: " + std::to_string(g_ticks);
  RECT text{16, 136, client.right - 16, 160};
  DrawText(dc, line.c_str(), -1, &text, DT_SINGLELINE | DT_LEFT | DT_NOPREFIX);
}

LRESULT DemoProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_CREATE:
      SetTimer(hwnd, kTickTimer, 50, nullptr);
      return 0;
    case WM_TIMER:
      if (wparam == kTickTimer) {
        ++g_ticks;
        RECT text{0, 130, 2000, 170};
        InvalidateRect(hwnd, &text, TRUE);
      }
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      PaintClient(hwnd, dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_DESTROY:
      KillTimer(hwnd, kTickTimer);
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wparam, lparam);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string png_path = "q88-demo.png";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
      png_path = argv[++i];
    } else {
      std::fprintf(stderr, "usage: q88-demo [--png PATH]\n");
      return 2;
    }
  }

  WNDCLASSEX wc;
  wc.lpfnWndProc = DemoProc;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
  wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  wc.lpszClassName = "Q88Demo";
  if (!RegisterClassEx(&wc)) {
    std::fprintf(stderr, "q88-demo: cannot register the window class\n");
    return 1;
  }
  HWND hwnd = CreateWindowEx(0, "Q88Demo", "Q88 Demo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 60, 480, 240, nullptr,
                             nullptr, nullptr, nullptr);
  if (!hwnd) {
    std::fprintf(stderr, "q88-demo: cannot create the window\n");
    return 1;
  }
  auto* headless = dynamic_cast<display::HeadlessBackend*>(&display::Backend());

  MSG msg;
  BOOL got;
  while ((got = GetMessage(&msg, nullptr, 0, 0)) > 0) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    if (headless && g_ticks >= kTicksBeforeSnapshot && IsWindow(hwnd)) {
      UpdateWindow(hwnd);
      FlushWindowDrawing();
      std::string error;
      if (!headless->SaveScreenPng(png_path, &error)) {
        std::fprintf(stderr, "q88-demo: %s\n", error.c_str());
        DestroyWindow(hwnd);
        return 1;
      }
      std::printf("q88-demo: wrote a snapshot of the screen to %s (no X display answered, so "
                  "the window ran on the in-memory display)\n",
                  png_path.c_str());
      PostMessage(hwnd, WM_CLOSE, 0, 0);
    }
  }
  return got < 0 ? 1 : static_cast<int>(msg.wParam);
}
