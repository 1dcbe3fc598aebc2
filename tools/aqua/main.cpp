// q88-aqua: paints the Aqua skin and writes it as a folder for `q88-skin pack`; with --preview,
// draws the skin's windows and controls into PNG pictures instead.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "tools/aqua/aqua_preview.h"
#include "tools/aqua/aqua_skin.h"

namespace {

constexpr const char* kUsage =
    "usage: q88-aqua OUTDIR\n"
    "       q88-aqua --preview OUTDIR\n"
    "\n"
    "Writes the Aqua skin's images (PNG) and skin.txt into OUTDIR, or with --preview pictures of\n"
    "its windows and controls (windows.png, controls.png).\n";

}  // namespace

int main(int argc, char** argv) {
  const bool preview = argc == 3 && std::string_view(argv[1]) == "--preview";
  if (!(argc == 2 && argv[1][0] != '-') && !preview) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string dir = argv[argc - 1];
  try {
    if (preview) {
      aqua::WritePreview(*aqua::BuildAquaSkin(), dir);
    } else {
      aqua::WriteAquaSkin(dir);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "q88-aqua: %s: %s\n", dir.c_str(), e.what());
    return 1;
  }
  return 0;
}
