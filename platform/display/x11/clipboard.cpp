/*
 * Implements text on the CLIPBOARD selection over one X connection, with a hidden InputOnly window
 * acting as owner when copying and as requestor when pasting. SetText claims ownership and keeps
 * the text. HandleEvent sends SelectionRequest events to AnswerRequest and drops the text on
 * SelectionClear. GetText returns the kept text when this window is the owner. Otherwise
 * RequestConversion asks the owner and waits on this window's events under a deadline, and hands
 * INCR transfers to ReadIncremental. The Latin-1 helpers convert text for the STRING target.
 */
#include "platform/display/x11/clipboard.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <chrono>
#include <vector>

#include "platform/display/x11/properties.h"

namespace plat::display::x11 {

namespace {

// Steady-clock milliseconds; only differences are used, to count down deadlines.
long NowMs() {
  using namespace std::chrono;
  return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Replies larger than one request would need an INCR transfer of our own; such text is refused.
std::size_t MaxPropertyBytes(Display* display) {
  long words = XExtendedMaxRequestSize(display);
  if (words == 0) words = XMaxRequestSize(display);
  // The request size is given in 4-byte words; 1024 bytes are kept back as room. For 65535 words
  // the limit is 261116 bytes.
  return static_cast<std::size_t>(words) * 4 - 1024;
}

}  // namespace

std::string Utf8ToLatin1(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the sequence length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and
    // 11110xxx is 4. Any other byte, such as a stray continuation byte, counts as 1.
    std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (length == 2 && i + 1 < utf8.size()) {
      // A two-byte sequence holds U+0080 to U+07FF, and only values up to 0xFF fit Latin-1; C3 A9
      // decodes to 0xE9.
      unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      out.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
    } else {
      // Three- and four-byte sequences, invalid lead bytes, and a two-byte lead at the very end
      // each give one '?'.
      out.push_back(length == 1 && c < 0x80 ? static_cast<char>(c) : '?');
    }
    i += length;
  }
  return out;
}

std::string Latin1ToUtf8(const std::string& latin1) {
  std::string out;
  for (char ch : latin1) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      // Each byte at or above 0x80 becomes two bytes; 0xE9 becomes C3 A9.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

Clipboard::Clipboard(const Connection& connection) : connection_(connection) {
  XSetWindowAttributes attributes{};
  // PropertyNotify on this window is how INCR parts are announced during a paste.
  attributes.event_mask = PropertyChangeMask;
  window_ = XCreateWindow(connection_.display(), connection_.root(), -10, -10, 1, 1, 0, 0, InputOnly,
                          CopyFromParent, CWEventMask, &attributes);
}

Clipboard::~Clipboard() { XDestroyWindow(connection_.display(), window_); }

bool Clipboard::SetText(const std::string& utf8, Time time) {
  Display* display = connection_.display();
  XSetSelectionOwner(display, connection_.atoms().clipboard, window_, time);
  // Ownership is read back because the server ignores the request when time is older than the
  // selection's last change.
  owner_ = XGetSelectionOwner(display, connection_.atoms().clipboard) == window_;
  if (!owner_) return false;
  text_ = utf8;
  // Kept so TIMESTAMP requests can report when ownership began.
  owned_since_ = time;
  return true;
}

bool Clipboard::WaitForWindowEvent(int type, XEvent& event, long deadline_ms) {
  Display* display = connection_.display();
  for (;;) {
    // Events of other types or for other windows stay queued for the caller's event loop.
    if (XCheckTypedWindowEvent(display, window_, type, &event)) return true;
    long remaining = deadline_ms - NowMs();
    if (remaining <= 0) return false;
    pollfd fd{connection_.fd(), POLLIN, 0};
    // The poll result is not checked; the loop checks the queue and the deadline again after each
    // wakeup.
    poll(&fd, 1, static_cast<int>(remaining));
  }
}

bool Clipboard::ReadIncremental(std::string& bytes, long deadline_ms) {
  Display* display = connection_.display();
  const Atom property = connection_.atoms().selection_property;
  bytes.clear();
  for (;;) {
    XEvent event{};
    if (!WaitForWindowEvent(PropertyNotify, event, deadline_ms)) return false;
    // Deleting the property also raises PropertyNotify, so only new values of our property count
    // as parts.
    if (event.xproperty.atom != property || event.xproperty.state != PropertyNewValue) continue;
    std::string part;
    bool read = ReadByteProperty(display, window_, property, AnyPropertyType, part);
    XDeleteProperty(display, window_, property);  // asks the owner for the next part
    XFlush(display);
    if (!read) return false;
    // An empty part ends the transfer; the property is still deleted first, as every part's is.
    if (part.empty()) return true;  // a zero-length part ends the transfer
    bytes += part;
  }
}

bool Clipboard::RequestConversion(Atom target, std::string& bytes, Atom& type, int timeout_ms) {
  Display* display = connection_.display();
  const Atoms& atoms = connection_.atoms();
  // One deadline covers the whole paste, including every INCR part.
  long deadline = NowMs() + timeout_ms;
  // Removes any leftover value so an earlier answer cannot be read as this one.
  XDeleteProperty(display, window_, atoms.selection_property);
  XConvertSelection(display, atoms.clipboard, target, atoms.selection_property, window_, CurrentTime);
  XFlush(display);
  XEvent event{};
  timed_out_ = false;
  for (;;) {
    if (!WaitForWindowEvent(SelectionNotify, event, deadline)) {
      timed_out_ = true;
      return false;
    }
    // A SelectionNotify for another selection is consumed and skipped.
    if (event.xselection.selection == atoms.clipboard) break;
  }
  // A property of None means the owner cannot supply this target.
  if (event.xselection.property == None) return false;

  Atom actual_type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  // The length is in 32-bit units, so up to 0x4000000 of them, or 256 MiB, are read in one call.
  if (XGetWindowProperty(display, window_, atoms.selection_property, 0, 0x4000000L, False, AnyPropertyType,
                         &actual_type, &format, &count, &remaining, &data) != Success) {
    return false;
  }
  type = actual_type;
  if (actual_type == atoms.incr) {
    if (data != nullptr) XFree(data);
    // The owner's writing of the INCR property was announced before its SelectionNotify, so that
    // stale announcement is in the queue already; it must not be taken for the first part.
    XEvent stale{};
    while (XCheckTypedWindowEvent(display, window_, PropertyNotify, &stale)) {
    }
    // Deleting the property starts the transfer of the parts.
    XDeleteProperty(display, window_, atoms.selection_property);
    XFlush(display);
    return ReadIncremental(bytes, deadline);
  }
  // Only 8-bit data is taken as text, and the bytes are kept without any UTF-8 check.
  bool ok = data != nullptr && format == 8;
  if (ok) bytes.assign(reinterpret_cast<const char*>(data), count);
  if (data != nullptr) XFree(data);
  XDeleteProperty(display, window_, atoms.selection_property);
  return ok;
}

bool Clipboard::GetText(std::string& utf8, int timeout_ms) {
  Display* display = connection_.display();
  const Atoms& atoms = connection_.atoms();
  Window owner = XGetSelectionOwner(display, atoms.clipboard);
  if (owner == None) return false;
  // Asking ourselves would go unanswered while this call waits, so the kept text is returned
  // directly.
  if (owner == window_) {
    utf8 = text_;
    return true;
  }
  std::string bytes;
  Atom type = None;
  if (RequestConversion(atoms.utf8_string, bytes, type, timeout_ms)) {
    utf8 = bytes;
    return true;
  }
  // An owner that refused UTF-8 may still have Latin-1; one that did not answer gets no second wait.
  if (!timed_out_ && RequestConversion(XA_STRING, bytes, type, timeout_ms)) {
    utf8 = Latin1ToUtf8(bytes);
    return true;
  }
  return false;
}

void Clipboard::AnswerRequest(const XSelectionRequestEvent& request) {
  Display* display = connection_.display();
  const Atoms& atoms = connection_.atoms();
  // Clients from before ICCCM 2 leave the property out; the target then names it.
  Atom property = request.property != None ? request.property : request.target;
  bool answered = false;
  // When this window no longer owns CLIPBOARD, or the target is not listed here, answered stays
  // false and the reply refuses the request.
  if (owner_ && request.selection == atoms.clipboard) {
    if (request.target == atoms.targets) {
      // The TARGETS list names the five targets that the branches below handle.
      WriteLongProperty(display, request.requestor, property, XA_ATOM,
                        {atoms.targets, atoms.timestamp, atoms.utf8_string, atoms.text_plain_utf8, XA_STRING});
      answered = true;
    } else if (request.target == atoms.timestamp) {
      WriteLongProperty(display, request.requestor, property, XA_INTEGER, {owned_since_});
      answered = true;
    } else if (request.target == atoms.utf8_string || request.target == atoms.text_plain_utf8 ||
               request.target == XA_STRING) {
      std::string bytes = request.target == XA_STRING ? Utf8ToLatin1(text_) : text_;
      if (bytes.size() <= MaxPropertyBytes(display)) {
        WriteByteProperty(display, request.requestor, property, request.target, bytes);
        answered = true;
      }
    }
  }
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.display = display;
  reply.xselection.requestor = request.requestor;
  reply.xselection.selection = request.selection;
  reply.xselection.target = request.target;
  reply.xselection.property = answered ? property : None;
  reply.xselection.time = request.time;
  // A reply goes out even on refusal, so the requestor stops waiting.
  XSendEvent(display, request.requestor, False, NoEventMask, &reply);
  XFlush(display);
}

bool Clipboard::HandleEvent(const XEvent& event) {
  if (event.type == SelectionRequest && event.xselectionrequest.owner == window_) {
    AnswerRequest(event.xselectionrequest);
    return true;
  }
  if (event.type == SelectionClear && event.xselectionclear.window == window_) {
    if (event.xselectionclear.selection == connection_.atoms().clipboard) {
      // Only loss of CLIPBOARD clears the text; a SelectionClear for another selection on this
      // window is still reported as handled.
      owner_ = false;
      text_.clear();
    }
    return true;
  }
  return false;
}

}  // namespace plat::display::x11
