// Test helper: a window class whose procedure records every message, a fixture that gives each
// test a fresh headless display with virtual time, and helpers to compare message sequences.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/headless/headless_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

namespace plat::test {

struct Recorded {
  HWND hwnd;
  UINT msg;
  WPARAM wparam;
  LPARAM lparam;
  std::string tag;  // "" for the class procedure, or the tag a subclass procedure gave
};

// Every message that reaches RecordingProc (and every procedure that calls Record).
class MessageLog {
 public:
  static MessageLog& Get();
  void Record(HWND hwnd, UINT msg, WPARAM w, LPARAM l, std::string tag = {});
  void Clear() { entries_.clear(); }
  const std::vector<Recorded>& Entries() const { return entries_; }
  // The message numbers sent to `hwnd` (all windows when null), keeping only those in `keep`
  // when it is not empty.
  std::vector<UINT> Messages(HWND hwnd = nullptr, const std::vector<UINT>& keep = {}) const;
  // Pairs of (window, message) for several windows, limited to `keep`.
  std::vector<std::pair<HWND, UINT>> Sequence(const std::vector<UINT>& keep) const;
  const Recorded* Last(HWND hwnd, UINT msg) const;
  int Count(HWND hwnd, UINT msg) const;

 private:
  std::vector<Recorded> entries_;
};

// The answer a test wants for one message; std::nullopt leaves it to DefWindowProc.
using Override = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

LRESULT RecordingProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l);

// Readable message names for failure output.
std::string MessageName(UINT msg);
std::string Describe(const std::vector<UINT>& msgs);

class WinTest : public ::testing::Test {
 protected:
  static constexpr const char* kClass = "Q88TestRecorder";

  void SetUp() override;
  void TearDown() override;

  // A visible overlapped window with the classic frame.
  HWND CreateTop(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT r = {100, 100, 400, 300}, DWORD ex = 0,
                 const char* title = "Test");
  HWND CreateChild(HWND parent, RECT r, DWORD style = WS_CHILD | WS_VISIBLE, LONG_PTR id = 0);
  // Retrieves and dispatches everything that is ready (posted, input, paint, due timers).
  void Pump();
  // Sets the answer for one message of one window (null: every window).
  void SetOverride(HWND hwnd, UINT msg, Override fn);

  display::HeadlessBackend* display_ = nullptr;
};

}  // namespace plat::test
