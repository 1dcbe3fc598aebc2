/*
 * Passes text between the framework and the platform clipboard, turns a failed platform call into
 * an exception, and offers one shared instance.
 */
#include "framework/graphics/clipboard.h"

#include "framework/classes/prop_list.h"
#include "framework/classes/strings.h"
#include "platform/win/clipboard.h"

namespace fw {

namespace {
constexpr const char* kCannotOpen = "Cannot open clipboard";
}  // namespace

const TClassInfo& TClipboard::StaticClass() {
  static const auto info = MakeClassInfo<TClipboard>("TClipboard");
  return *info;
}

std::string TClipboard::AsText() const {
  std::string text;
  if (!plat::GetClipboardText(&text)) throw Exception(kCannotOpen);
  return text;
}

void TClipboard::SetAsText(const std::string& text) {
  if (!plat::SetClipboardText(text)) throw Exception(kCannotOpen);
}

bool TClipboard::HasText() const {
  std::string text;
  // Here a refused clipboard counts as having no text instead of raising.
  return plat::GetClipboardText(&text) && !text.empty();
}

void TClipboard::Assign(const TPersistent* source) {
  if (const TStrings* strings = As<TStrings>(source)) {
    SetAsText(strings->Text());
    return;
  }
  TPersistent::Assign(source);
}

TClipboard& Clipboard() {
  // Made on the first call and shared from then on.
  static TClipboard clipboard;
  return clipboard;
}

}  // namespace fw
