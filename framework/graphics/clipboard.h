// TClipboard: text on the window system's clipboard, through the platform's clipboard calls (the
// X11 CLIPBOARD selection, or the headless display's own store). Clipboard() is the process's one
// instance.
#pragma once

#include <string>

#include "framework/classes/persistent.h"

namespace fw {

class TClipboard : public TPersistent {
  Q88_CLASS(TClipboard, TPersistent)
 public:
  // UTF-8 text; empty when the clipboard holds no text. Raises "Cannot open clipboard" when the
  // window system refuses.
  std::string AsText() const;
  void SetAsText(const std::string& text);
  bool HasText() const;
  void Clear() { SetAsText(std::string()); }

  // Text-bearing objects assign their text (the clipboard takes nothing else).
  void Assign(const TPersistent* source) override;
};

TClipboard& Clipboard();

}  // namespace fw
