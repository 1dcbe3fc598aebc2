// q88-skin: looks into skins, converts them between their four variants, and turns them into a
// folder of PNG images and a text description and back.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/classes/exceptions.h"
#include "tools/skin/skin_dir.h"
#include "tools/skin/skin_file.h"
#include "tools/skin/skin_info.h"
#include "tools/skin/skin_preview.h"
#include "tools/skin/theme_commands.h"

namespace {

constexpr const char* kUsage =
    "usage: q88-skin COMMAND ...\n"
    "\n"
    "  info [--json] FILE             the variant, layout, header texts, images, objects and tables\n"
    "  convert IN OUT [--variant V]   rewrite IN as the variant of OUT's extension (or V)\n"
    "  extract FILE DIR               write each image as a PNG and skin.txt into DIR\n"
    "  pack DIR OUT [--variant V]     the inverse of extract\n"
    "  metrics FILE --size WxH [--buttons LIST] [--state normal|maximized|minimized|rollup]\n"
    "          [--inactive] [--hit X,Y]...\n"
    "                                 window geometry, hit tests and region size as JSON\n"
    "  render FILE --element KIND [--state S] [--size WxH] [--caption TEXT] [--object NAME]\n"
    "          [--hue N] [--brightness N] -o OUT.png\n"
    "                                 one element drawn through the skin theme\n"
    "  gallery FILE [--hue N] [--brightness N] -o OUT.png\n"
    "                                 every element kind in each of its states, labelled\n"
    "  preview FILE                   a live window skinned with FILE, reloaded when FILE is written\n"
    "\n"
    "Variants: uskn (uncompressed), zukn (compressed), xskn (ultra compressed), mskn (maximum).\n"
    "Exit status 0 on success, 1 on bad input (one line on stderr: q88-skin: FILE: reason),\n"
    "2 on bad usage.\n";

struct Options {
  std::string command;
  std::vector<std::string> files;
  bool json = false;
  std::optional<std::string> variant;
};

// Flags may appear anywhere. The first non-flag word is the command and the rest are files. Any
// other word starting with '-', including a final --variant with no value, rejects the whole line,
// while a lone '-' counts as a file.
std::optional<Options> ParseArgs(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--variant" && i + 1 < argc) {
      options.variant = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      return std::nullopt;
    } else if (options.command.empty()) {
      options.command = arg;
    } else {
      options.files.emplace_back(arg);
    }
  }
  // Every command except info takes exactly two files, so "convert a.uskn" alone is bad usage. An
  // unknown command with two files passes here and is rejected in main.
  const std::size_t wanted = options.command == "info" ? 1 : 2;
  if (options.files.size() != wanted) return std::nullopt;
  // --json is valid only with info, and --variant only with convert and pack. A misplaced flag
  // gives exit status 2 rather than being ignored.
  if (options.json && options.command != "info") return std::nullopt;
  if (options.variant && options.command != "convert" && options.command != "pack") return std::nullopt;
  return options;
}

// An error about one file: the one line the tool prints before it stops.
struct FileError {
  std::string file;
  std::string reason;
};

// The filter for OUT: --variant when given, else OUT's extension.
se::TSeSkinFilterClass OutputFilter(const Options& options, const std::string& out) {
  // An explicit --variant wins even when OUT's extension names another variant. An unknown variant
  // is reported against OUT.
  if (options.variant) {
    if (se::TSeSkinFilterClass cls = q88skin::FilterOfVariant(*options.variant)) return cls;
    throw FileError{out, "unknown variant " + *options.variant + " (uskn, zukn, xskn or mskn)"};
  }
  if (se::TSeSkinFilterClass cls = se::GetThemeFilterByExtension(out)) return cls;
  throw FileError{out, "the extension names no skin variant (uskn, zukn, xskn or mskn); use --variant"};
}

// Runs `step`, turning any error it raises into a FileError about `file`.
template <class F>
auto About(const std::string& file, F&& step) {
  // A FileError passes through unchanged, so the file named by an inner About is kept. bad_alloc
  // gets a fixed reason. Other std::exception types take their what() text.
  try {
    return step();
  } catch (const FileError&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw FileError{file, "out of memory"};
  } catch (const std::exception& e) {
    throw FileError{file, e.what()};
  }
}

void WriteSkin(se::TSeSkinSource& skin, se::TSeSkinFilterClass filter, const std::string& out) {
  // Serialising and writing are separate steps, both reported against OUT. The whole skin is built
  // in memory before the output file is touched.
  const std::string bytes = About(out, [&] { return q88skin::SaveSkinBytes(skin, filter); });
  About(out, [&] { q88skin::WriteWholeFile(out, bytes); });
}

int Run(const Options& options) {
  if (options.command == "info") {
    const std::string& file = options.files[0];
    const q88skin::TLoadedSkin loaded = About(file, [&] { return q88skin::LoadSkinFile(file); });
    const std::string text =
        About(file, [&] { return options.json ? q88skin::InfoJson(loaded) : q88skin::InfoText(loaded); });
    std::fwrite(text.data(), 1, text.size(), stdout);
    // If stdout cannot be flushed (for example, a closed pipe), the exit status is 1 even though
    // the text was produced.
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (options.command == "convert") {
    const std::string& in = options.files[0];
    const std::string& out = options.files[1];
    // The filter is resolved before IN is loaded, so a bad --variant or extension is reported
    // without reading IN.
    const se::TSeSkinFilterClass filter = OutputFilter(options, out);
    q88skin::TLoadedSkin loaded = About(in, [&] { return q88skin::LoadSkinFile(in); });
    WriteSkin(*loaded.skin, filter, out);
    return 0;
  }
  if (options.command == "extract") {
    const std::string& in = options.files[0];
    const std::string& dir = options.files[1];
    const q88skin::TLoadedSkin loaded = About(in, [&] { return q88skin::LoadSkinFile(in); });
    About(dir, [&] { q88skin::ExtractSkin(*loaded.skin, dir); });
    return 0;
  }
  if (options.command == "pack") {
    const std::string& dir = options.files[0];
    const std::string& out = options.files[1];
    const se::TSeSkinFilterClass filter = OutputFilter(options, out);
    std::unique_ptr<se::TSeSkinSource> skin = About(dir, [&] { return q88skin::PackSkin(dir); });
    WriteSkin(*skin, filter, out);
    return 0;
  }
  // Not reached: main passes only these four commands to Run.
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  // Theme and preview commands are dispatched before ParseArgs, which would reject flags such as
  // --element. They parse their own arguments and receive the usage text.
  if (argc > 1 && q88skin::IsThemeCommand(argv[1])) return q88skin::RunThemeCommand(argc, argv, kUsage);
  if (argc > 1 && std::string_view(argv[1]) == "preview") return q88skin::RunSkinPreview(argc, argv, kUsage);
  const std::optional<Options> options = ParseArgs(argc, argv);
  if (!options || (options->command != "info" && options->command != "convert" && options->command != "extract" &&
                   options->command != "pack")) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    return Run(*options);
  } catch (const FileError& e) {
    // Newlines in a reason become spaces, so the message stays on the single stderr line the usage
    // text promises.
    std::string reason = e.reason;
    for (char& c : reason) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    std::fprintf(stderr, "q88-skin: %s: %s\n", e.file.c_str(), reason.c_str());
    return 1;
  }
}
