// A test fixture with a private Xvfb, the X11 back end on it, a second client connection for
// checking what the server shows and for injecting input (XTest), and a sink that records input.
#pragma once

// gtest first: Xlib's bare macros (None, Bool) would break its templates.
#include <gtest/gtest.h>

#include "platform/display/x11/xlib.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/x11/x11_backend.h"
#include "xvfb_server.h"

namespace q88::test {

using plat::display::MouseButton;
using plat::display::NativeWindow;

struct InputRecord {
  enum Kind { kMotion, kButton, kWheel, kCrossing, kKey, kFocus, kClose, kConfigured, kIconic, kTrayButton, kTray };
  InputRecord(Kind k, NativeWindow w, plat::POINT p = {}) : kind(k), window(w), point(p) {}

  Kind kind;
  NativeWindow window = 0;
  plat::POINT point{};
  MouseButton button = MouseButton::kLeft;
  bool down = false;  // button or key down, pointer entered, focus gained
  int delta = 0;
  plat::UINT virtual_key = 0;
  bool repeat = false;
  std::string text;
  plat::RECT rect{};
  plat::display::TrayIcon tray = 0;
};

class RecordingSink : public plat::display::InputSink {
 public:
  std::vector<InputRecord> records;

  void OnPointerMotion(NativeWindow w, plat::POINT p, plat::DWORD) override { Add(InputRecord(InputRecord::kMotion, w, p)); }
  void OnPointerButton(NativeWindow w, plat::POINT p, MouseButton b, bool down, plat::DWORD) override {
    InputRecord r(InputRecord::kButton, w, p);
    r.button = b;
    r.down = down;
    Add(r);
  }
  void OnPointerWheel(NativeWindow w, plat::POINT p, int delta, plat::DWORD) override {
    InputRecord r(InputRecord::kWheel, w, p);
    r.delta = delta;
    Add(r);
  }
  void OnPointerCrossing(NativeWindow w, bool entered, plat::DWORD) override {
    InputRecord r(InputRecord::kCrossing, w);
    r.down = entered;
    Add(r);
  }
  void OnKey(NativeWindow w, plat::UINT vk, bool down, bool repeat, const std::string& text, plat::DWORD) override {
    InputRecord r(InputRecord::kKey, w);
    r.virtual_key = vk;
    r.down = down;
    r.repeat = repeat;
    r.text = text;
    Add(r);
  }
  void OnFocusChange(NativeWindow w, bool focused) override {
    InputRecord r(InputRecord::kFocus, w);
    r.down = focused;
    Add(r);
  }
  void OnCloseRequest(NativeWindow w) override { Add(InputRecord(InputRecord::kClose, w)); }
  void OnConfigured(NativeWindow w, const plat::RECT& rect) override {
    InputRecord r(InputRecord::kConfigured, w);
    r.rect = rect;
    Add(r);
  }

  void OnIconicChange(NativeWindow w, bool iconic) override {
    InputRecord r(InputRecord::kIconic, w);
    r.down = iconic;
    Add(r);
  }
  void OnTrayIconButton(plat::display::TrayIcon icon, MouseButton b, bool down, plat::POINT p, plat::DWORD) override {
    InputRecord r(InputRecord::kTrayButton, 0, p);
    r.tray = icon;
    r.button = b;
    r.down = down;
    Add(r);
  }
  void OnTrayAvailability(bool available) override {
    InputRecord r(InputRecord::kTray, 0);
    r.down = available;
    Add(r);
  }

  std::vector<InputRecord> OfKind(InputRecord::Kind kind) const {
    std::vector<InputRecord> out;
    for (const auto& r : records) {
      if (r.kind == kind) out.push_back(r);
    }
    return out;
  }

 private:
  void Add(const InputRecord& r) { records.push_back(r); }
};

// A top-down 32-bit backing store filled with one colour.
struct TestSurface {
  std::vector<std::uint32_t> pixels;
  plat::Surface surface;

  TestSurface(int width, int height, std::uint32_t argb) : pixels(static_cast<std::size_t>(width) * height, argb) {
    surface.top_row = reinterpret_cast<std::uint8_t*>(pixels.data());
    surface.stride = width * 4;
    surface.width = width;
    surface.height = height;
  }
  void Fill(std::uint32_t argb) { std::fill(pixels.begin(), pixels.end(), argb); }
};

class X11Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the back end on the private server (again, with other options).
  void OpenBackend(const plat::display::x11::X11Options& options);

  // Dispatches the back end's events until `done` holds or two seconds pass.
  bool PumpUntil(const std::function<bool()>& done);
  // A mapped, viewable window at `rect`, its whole surface presented.
  NativeWindow ShowWindow(const plat::RECT& rect, TestSurface& surface);

  // Waits until the server has handled every request of the back end, then of the test's own
  // connection (the server interleaves clients freely).
  void SyncClients();
  // The 0xRRGGBB of a screen pixel, as the server shows it.
  std::uint32_t ScreenPixel(int x, int y);
  void ClickAt(int x, int y, unsigned button);

  XvfbServer server_;
  Display* client_ = nullptr;  // the test's own connection
  Display* backend_display_ = nullptr;  // the back end's connection, also after the back end moved on
  std::unique_ptr<plat::display::x11::X11Backend> backend_;
  RecordingSink sink_;
};

}  // namespace q88::test
