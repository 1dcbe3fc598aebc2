// The message queue: posted messages, input messages, the raw input not yet turned into
// messages, and the quit request.
//
// Posted messages come before input messages, as in Win32; WM_PAINT and WM_TIMER are made on
// demand by the window system when neither queue has anything that matches.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/display/backend.h"
#include "platform/win/win_types.h"

namespace plat::win {

// Raw input as the display delivered it, turned into messages when the queue gets to it.
struct RawInput {
  enum class Kind { kMotion, kButton, kWheel, kCrossing, kKey, kFocus, kClose, kConfigure, kIconic, kTrayButton, kTrayAvailability, kScreen };
  Kind kind = Kind::kMotion;
  display::NativeWindow native = 0;
  POINT pt;
  display::MouseButton button = display::MouseButton::kLeft;
  bool down = false;  // button or key pressed; crossing entered; focus gained; iconic; tray there
  display::TrayIcon tray = 0;
  bool repeat = false;
  int delta = 0;
  UINT vk = 0;
  std::string text;
  RECT rect;
  WPARAM keys = 0;  // MK_ flags at the time of the event
  bool alt = false;  // the Alt key was down
  DWORD time = 0;
};

class MessageQueue {
 public:
  using Match = std::function<bool(const MSG&)>;

  void Post(const MSG& m) { posted_.push_back(m); }
  // Ahead of everything posted (the characters TranslateMessage makes).
  void PostFirst(const MSG& m) { posted_.push_front(m); }
  void PushInput(const MSG& m) { input_.push_back(m); }
  // The first posted message that matches; removed when `remove`.
  std::optional<MSG> TakePosted(const Match& match, bool remove);
  std::optional<MSG> TakeInput(const Match& match, bool remove);
  bool Empty() const { return posted_.empty() && input_.empty(); }
  // Forgets every queued message of a window that is going away.
  void DropWindow(HWND hwnd);

  void QueueRaw(RawInput input) { raw_.push_back(std::move(input)); }
  bool HasRaw() const { return !raw_.empty(); }
  std::optional<RawInput> PopRaw();
  // A focus gain is waiting (so a focus loss before it is a move between our own windows).
  bool FocusGainPending() const;

  void PostQuit(int code) {
    quit_ = true;
    quit_code_ = code;
  }
  bool QuitPending() const { return quit_; }
  int QuitCode() const { return quit_code_; }
  void ClearQuit() { quit_ = false; }

  // The time and cursor position of the message last retrieved (GetMessageTime, GetMessagePos).
  void NoteRetrieved(const MSG& m) {
    last_time_ = m.time;
    last_pos_ = m.pt;
  }
  DWORD LastTime() const { return last_time_; }
  POINT LastPos() const { return last_pos_; }

 private:
  std::deque<MSG> posted_;
  std::deque<MSG> input_;
  std::deque<RawInput> raw_;
  bool quit_ = false;
  int quit_code_ = 0;
  DWORD last_time_ = 0;
  POINT last_pos_;
};

}  // namespace plat::win
