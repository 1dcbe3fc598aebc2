/*
 * Carries out the metrics, render and gallery commands. Parse reads every argument first and only
 * then checks which options the command allows, so option order is free; bad usage is thrown as
 * UsageError. Run loads the skin, applies hue and brightness, and either prints the metrics as
 * JSON on stdout or draws a picture and writes it as PNG. Failures become InputError, naming the
 * file, element or state they concern. RunThemeCommand turns them into exit status 1 with one line
 * on stderr, or bad usage into 2 with the usage text.
 */
#include "tools/skin/theme_commands.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/classes/stream.h"
#include "platform/core/utf.h"
#include "skin/skins/theme_se3.h"
#include "tools/skin/skin_file.h"
#include "tools/skin/skin_metrics.h"
#include "tools/skin/skin_render.h"

namespace q88skin {

namespace {

// Pictures larger than this a side are refused before anything is drawn.
constexpr int kMaxSide = 8192;

// width and height are optional so a missing --size can be told apart from any given one; --size
// sets both together.
struct Arguments {
  std::string command, file, out, element, state, caption = "Q88", object;
  std::optional<int> width, height;
  int hue = 0, brightness = 0;
  TMetricsRequest metrics;
};

struct UsageError {};

// file is whatever the message leads with: the skin, the output path, an element kind or a state.
struct InputError {
  std::string file, reason;
};

// The whole text must be one decimal number: "12x", "" and out-of-range values fail.
bool ParseInt(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// "A<sep>B" as two ints.
bool ParsePair(std::string_view text, char separator, int& a, int& b) {
  // Splits at the first separator: "640x480" gives 640 and 480, while "1x2x3" fails because "2x3"
  // is not a number.
  const std::size_t at = text.find(separator);
  return at != std::string_view::npos && ParseInt(text.substr(0, at), a) && ParseInt(text.substr(at + 1), b);
}

// Empty items are dropped: "a,,b," gives a and b, and "" gives nothing.
std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    if (comma > start) items.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return items;
}

// argv[1] is taken as the command. The value lambda consumes the next argument and throws
// UsageError when none is left. A repeated --size or --buttons replaces the earlier one, while
// each --hit adds a point.
Arguments Parse(int argc, char** argv) {
  Arguments a;
  a.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    auto value = [&]() -> std::string_view {
      if (!has_value) throw UsageError{};
      return argv[++i];
    };
    if (arg == "--size") {
      int w = 0, h = 0;
      if (!ParsePair(value(), 'x', w, h) || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) throw UsageError{};
      a.width = w;
      a.height = h;
    } else if (arg == "--buttons") {
      a.metrics.buttons = SplitList(value());
      for (const std::string& name : a.metrics.buttons) {
        te::TteWindowButtonClass unused;
        // Every name must be a known button class; the class found is not kept.
        if (!ButtonClassOf(name, unused)) throw UsageError{};
      }
    } else if (arg == "--state") {
      a.state = value();
    } else if (arg == "--inactive") {
      a.metrics.inactive = true;
    } else if (arg == "--hit") {
      plat::POINT p{};
      if (!ParsePair(value(), ',', p.x, p.y)) throw UsageError{};
      a.metrics.hits.push_back(p);
    } else if (arg == "--element") {
      a.element = value();
    } else if (arg == "--caption") {
      a.caption = value();
    } else if (arg == "--object") {
      a.object = value();
    } else if (arg == "--hue") {
      if (!ParseInt(value(), a.hue) || a.hue < -360 || a.hue > 360) throw UsageError{};
    } else if (arg == "--brightness") {
      if (!ParseInt(value(), a.brightness) || a.brightness < -255 || a.brightness > 255) throw UsageError{};
    } else if (arg == "-o") {
      a.out = value();
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError{};
    } else if (a.file.empty()) {
      a.file = arg;
    } else {
      throw UsageError{};
    }
  }
  if (a.file.empty()) throw UsageError{};
  if (a.command == "metrics") {
    // metrics needs --size and takes neither -o nor --element; its state defaults to normal and
    // must be one of the four window states.
    if (!a.width || !a.out.empty() || !a.element.empty()) throw UsageError{};
    if (a.state.empty()) a.state = "normal";
    if (a.state != "normal" && a.state != "maximized" && a.state != "minimized" && a.state != "rollup")
      throw UsageError{};
    a.metrics.width = *a.width;
    a.metrics.height = *a.height;
    a.metrics.state = a.state;
  } else {
    // render and gallery need -o and refuse the metrics options; gallery also refuses --element,
    // --state and --size.
    if (a.out.empty() || !a.metrics.buttons.empty() || !a.metrics.hits.empty() || a.metrics.inactive)
      throw UsageError{};
    if (a.command == "render" && a.element.empty()) throw UsageError{};
    if (a.command == "gallery" && (!a.element.empty() || !a.state.empty() || a.width)) throw UsageError{};
  }
  return a;
}

// The whole file is read into memory and loaded from a stream over those bytes; a skin that loads
// no objects is an input error.
std::unique_ptr<te::TTeSkinFile> LoadTheme(const std::string& file) {
  const std::string bytes = ReadWholeFile(file);
  fw::TMemoryStream stream(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  auto theme = std::make_unique<te::TTeSkinFile>();
  if (!theme->LoadFromStream(stream)) throw InputError{file, "the skin holds no objects"};
  return theme;
}

int Run(const Arguments& a) {
  std::unique_ptr<te::TTeSkinFile> theme;
  try {
    theme = LoadTheme(a.file);
    // Hue and brightness are applied before anything is measured or drawn; out-of-memory and other
    // std::exception failures here are reported against the skin file.
    theme->ChangeThemeHueAndBrightness(a.hue, a.brightness);
  } catch (const InputError&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw InputError{a.file, "out of memory"};
  } catch (const std::exception& e) {
    throw InputError{a.file, e.what()};
  }
  if (a.command == "metrics") {
    const std::string json = MetricsJson(*theme, a.metrics);
    std::fwrite(json.data(), 1, json.size(), stdout);
    // The JSON counts as written only if stdout flushes without error; otherwise the status is 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  std::unique_ptr<te::TteBitmap> picture;
  if (a.command == "render") {
    const TElementKind* kind = FindElementKind(a.element);
    if (kind == nullptr) throw InputError{a.element, "unknown element kind"};
    // Without --state the kind's first listed state is drawn; a given state must be one of the
    // kind's states.
    const std::string state = a.state.empty() ? kind->states.front() : a.state;
    if (std::find(kind->states.begin(), kind->states.end(), state) == kind->states.end()) {
      throw InputError{state, "not a state of " + kind->name};
    }
    // Size defaults to the kind's own size and the object name to "default".
    picture = RenderElement(*theme, *kind, state, a.width.value_or(kind->width), a.height.value_or(kind->height),
                            plat::Utf8ToUtf16(a.caption), a.object.empty() ? "default" : a.object);
  } else {
    // The title reads like "Name  (hue 30, brightness -10)".
    picture = RenderGallery(*theme, theme->Name() + "  (hue " + std::to_string(a.hue) + ", brightness " +
                                        std::to_string(a.brightness) + ")");
  }
  try {
    // Write failures are reported against the output path.
    WriteBitmapPng(*picture, a.out);
  } catch (const std::exception& e) {
    throw InputError{a.out, e.what()};
  }
  return 0;
}

}  // namespace

bool IsThemeCommand(const std::string& command) {
  return command == "metrics" || command == "render" || command == "gallery";
}

int RunThemeCommand(int argc, char** argv, const char* usage) {
  Arguments arguments;
  try {
    // Bad usage prints the usage text and gives status 2.
    arguments = Parse(argc, argv);
  } catch (const UsageError&) {
    std::fputs(usage, stderr);
    return 2;
  }
  try {
    return Run(arguments);
  } catch (const InputError& e) {
    std::string reason = e.reason;
    // Line breaks in the reason become spaces so the message stays one line.
    for (char& c : reason) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    std::fprintf(stderr, "q88-skin: %s: %s\n", e.file.c_str(), reason.c_str());
    return 1;
  } catch (const std::exception& e) {
    // Any other std::exception is reported against the skin file.
    std::fprintf(stderr, "q88-skin: %s: %s\n", arguments.file.c_str(), e.what());
    return 1;
  }
}

}  // namespace q88skin
