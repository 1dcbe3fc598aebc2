/*
 * Turns key events into UTF-8 text. The constructor opens an input method, first the one
 * XMODIFIERS selects and then the locale's built-in one. AddWindow gives each window its own input
 * context. LookupText reads text through that context with Xutf8LookupString, or through
 * XLookupString and TextFromKeysym for windows without one. Filter must see every event first so
 * compositions are consumed. OnMethodDestroyed empties the context map when the method goes away,
 * after which every lookup takes the key-symbol path.
 */
#include "platform/display/x11/text_input.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <vector>

namespace plat::display::x11 {

namespace {

// Encodes in one to four bytes by range. For example, 0xE9 becomes 0xC3 0xA9. TextFromKeysym
// passes at most 0x10FFFF.
void AppendUtf8(std::string& out, unsigned long code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::string WithoutDelete(std::string text) {
  // Removes every DEL byte, wherever it appears in the text.
  text.erase(std::remove(text.begin(), text.end(), '\x7F'), text.end());
  return text;
}

}  // namespace

std::string TextFromKeysym(KeySym symbol) {
  std::string text;
  unsigned long code = 0;
  if ((symbol >= 0x20 && symbol <= 0x7E) || (symbol >= 0xA0 && symbol <= 0xFF)) {
    code = symbol;  // Latin-1 symbols are their own code points
  } else if (symbol >= 0x01000100 && symbol <= 0x0110FFFF) {
    // Example: 0x010020AC becomes code point 0x20AC.
    code = symbol - 0x01000000;  // the Unicode symbol range
  } else {
    switch (symbol) {
      case XK_BackSpace: code = 0x08; break;
      case XK_Tab: case XK_ISO_Left_Tab: code = 0x09; break;
      case XK_Return: case XK_KP_Enter: code = 0x0D; break;
      case XK_Escape: code = 0x1B; break;
      case XK_KP_Space: code = 0x20; break;
      case XK_KP_Multiply: code = '*'; break;
      case XK_KP_Add: code = '+'; break;
      case XK_KP_Subtract: code = '-'; break;
      case XK_KP_Decimal: code = '.'; break;
      case XK_KP_Divide: code = '/'; break;
      default:
        // Keypad digit symbols are consecutive, so XK_KP_7 gives '7'.
        if (symbol >= XK_KP_0 && symbol <= XK_KP_9) code = '0' + (symbol - XK_KP_0);
        break;
    }
  }
  // 0 means the symbol is not a character. Surrogate code points are not characters, and encoding
  // one would produce invalid UTF-8.
  if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return text;
  AppendUtf8(text, code);
  return text;
}

TextInput::TextInput(Display* display) : display_(display) {
  // An empty modifier list lets XMODIFIERS pick the input-method server; when that fails the
  // built-in method of the locale still handles dead keys and compose.
  if (XSupportsLocale()) {
    XSetLocaleModifiers("");
    method_ = XOpenIM(display_, nullptr, nullptr, nullptr);
    if (method_ == nullptr) {
      XSetLocaleModifiers("@im=none");
      method_ = XOpenIM(display_, nullptr, nullptr, nullptr);
    }
  }
  if (method_ != nullptr) {
    // The callback receives `this` as client data, which is how OnMethodDestroyed finds the object
    // to reset.
    XIMCallback destroyed{reinterpret_cast<XPointer>(this), &TextInput::OnMethodDestroyed};
    XSetIMValues(method_, XNDestroyCallback, &destroyed, nullptr);
  }
}

void TextInput::OnMethodDestroyed(XIM, XPointer client_data, XPointer) {
  auto* self = reinterpret_cast<TextInput*>(client_data);
  self->method_ = nullptr;
  // The contexts went with the method, so only their handles are dropped, not destroyed.
  self->contexts_.clear();
}

TextInput::~TextInput() {
  for (auto& [window, context] : contexts_) XDestroyIC(context);
  if (method_ != nullptr) XCloseIM(method_);
}

void TextInput::AddWindow(Window window) {
  // Without a method no context is made, and LookupText falls back to key symbols for that window;
  // a second call for the same window does nothing.
  if (method_ == nullptr || contexts_.count(window) != 0) return;
  // The method draws no preedit or status area in our window; only committed text reaches
  // LookupText.
  XIC context = XCreateIC(method_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, window,
                          XNFocusWindow, window, nullptr);
  if (context != nullptr) contexts_[window] = context;
}

void TextInput::RemoveWindow(Window window) {
  auto it = contexts_.find(window);
  if (it == contexts_.end()) return;
  XDestroyIC(it->second);
  contexts_.erase(it);
}

void TextInput::SetFocus(Window window, bool focused) {
  auto it = contexts_.find(window);
  if (it == contexts_.end()) return;
  if (focused) {
    XSetICFocus(it->second);
  } else {
    XUnsetICFocus(it->second);
  }
}

// Passing None filters for the event's own window.
bool TextInput::Filter(XEvent& event) { return XFilterEvent(&event, None) == True; }

long TextInput::EventMask(Window window) const {
  auto it = contexts_.find(window);
  if (it == contexts_.end()) return 0;
  long mask = 0;
  // XGetICValues returns null on success; on failure no extra mask is reported.
  if (XGetICValues(it->second, XNFilterEvents, &mask, nullptr) != nullptr) return 0;
  return mask;
}

std::string TextInput::LookupText(XKeyEvent& event) {
  KeySym symbol = NoSymbol;
  auto it = contexts_.find(event.window);
  if (it == contexts_.end()) {
    char latin1[32];
    int length = XLookupString(&event, latin1, sizeof latin1, &symbol, nullptr);
    std::string text;
    // A single byte below 0x20 is a control character such as Ctrl+A. Anything else is rebuilt
    // from the key symbol, so symbols outside Latin-1 still give UTF-8.
    if (length == 1 && static_cast<unsigned char>(latin1[0]) < 0x20) {
      text.assign(latin1, 1);  // control characters from Ctrl+letter
    } else {
      text = TextFromKeysym(symbol);
    }
    return WithoutDelete(text);
  }
  std::vector<char> buffer(64);
  Status status = 0;
  int length = Xutf8LookupString(it->second, &event, buffer.data(), static_cast<int>(buffer.size()), &symbol, &status);
  // On overflow the returned length is the size needed, so the lookup is repeated once with a
  // buffer that large.
  if (status == XBufferOverflow) {
    buffer.resize(static_cast<std::size_t>(length) + 1);
    length = Xutf8LookupString(it->second, &event, buffer.data(), static_cast<int>(buffer.size()), &symbol, &status);
  }
  // XLookupKeySym and XLookupNone carry no text.
  if (status != XLookupChars && status != XLookupBoth) return {};
  return WithoutDelete(std::string(buffer.data(), static_cast<std::size_t>(std::max(length, 0))));
}

}  // namespace plat::display::x11
