// The window of `q88-skin preview FILE`: a form skinned with FILE that holds every skinned control
// there is (a push button, a disabled one, a memo with lines to scroll both ways, a drawn scroll
// bar) under the skinned frame with its caption buttons. The skin is read again whenever FILE is
// written; a skin that cannot be read leaves the last good one on screen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tools/skin/skin_preview_watch.h"

namespace fw {
class TForm;
}

namespace q88skin {

class SkinPreview {
 public:
  // Fills `form` (empty, owned by the caller) with the preview's controls. The skin is not read
  // yet: call Reload.
  SkinPreview(fw::TForm& form, std::string file);
  ~SkinPreview();

  // Reads FILE; a good skin becomes the theme of the window and its controls. Answers the reason
  // when the skin cannot be read, and then the window keeps what it shows.
  std::optional<std::string> Reload();

  // Starts watching FILE; false with the reason in `error` when that cannot be done.
  bool Watch(std::string& error);
  // What a look at the watched file found.
  enum class Poll { kUnchanged, kReloaded, kFailed };
  // Reloads when FILE was written since the last look; `error` receives the reason of a failure.
  Poll CheckFile(std::string& error);

  int Reloads() const { return reloads_; }
  fw::TForm& Form() { return form_; }

 private:
  fw::TForm& form_;
  std::string file_;
  std::unique_ptr<FileWatch> watch_;
  int reloads_ = 0;
};

// `q88-skin preview FILE`: shows the preview on the display until its window is closed. Prints
// one line for each reload, and the reason on stderr when FILE cannot be read.
int RunSkinPreview(int argc, char** argv, const char* usage);

}  // namespace q88skin
