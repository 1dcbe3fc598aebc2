// Text on the CLIPBOARD selection.
//
// Copying makes a hidden window of ours the selection owner; we then answer other clients'
// requests for TARGETS, TIMESTAMP and the text (UTF8_STRING, text/plain;charset=utf-8, STRING)
// until another client takes the selection. Pasting asks the owner for UTF8_STRING (then STRING)
// and waits a bounded time for the answer, including transfers the owner splits into INCR parts.
#pragma once

#include "platform/display/x11/xlib.h"

#include <string>

#include "platform/display/x11/connection.h"

namespace plat::display::x11 {

class Clipboard {
 public:
  explicit Clipboard(const Connection& connection);
  ~Clipboard();
  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;

  // `time` is the timestamp of the event that caused the copy (CurrentTime when unknown).
  bool SetText(const std::string& utf8, Time time);
  // False when nobody owns the clipboard, the owner has no text, or it did not answer in time.
  bool GetText(std::string& utf8, int timeout_ms);

  // Handles selection requests and ownership loss; true when the event was one of ours.
  bool HandleEvent(const XEvent& event);

  Window window() const { return window_; }

 private:
  bool RequestConversion(Atom target, std::string& bytes, Atom& type, int timeout_ms);
  bool WaitForWindowEvent(int type, XEvent& event, long deadline_ms);
  bool ReadIncremental(std::string& bytes, long deadline_ms);
  void AnswerRequest(const XSelectionRequestEvent& request);

  const Connection& connection_;
  Window window_;
  std::string text_;
  bool owner_ = false;
  bool timed_out_ = false;  // the last conversion request went unanswered
  Time owned_since_ = CurrentTime;
};

// Latin-1 for STRING requests: characters outside it become '?'.
std::string Utf8ToLatin1(const std::string& utf8);
std::string Latin1ToUtf8(const std::string& latin1);

}  // namespace plat::display::x11
