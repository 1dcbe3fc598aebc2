// q88-dfm: converts component streams between their binary and text forms, prints a binary stream
// value by value, and turns a stream into C++ source that links it in as a named resource.
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/classes/exceptions.h"
#include "framework/classes/text_utils.h"
#include "framework/streaming/object_text.h"
#include "tools/dfm/embed_source.h"
#include "tools/dfm/stream_dump.h"

namespace {

constexpr const char* kUsage =
    "usage: q88-dfm COMMAND FILE [options]\n"
    "\n"
    "Converts component streams (window descriptions) between binary and text form.\n"
    "\n"
    "commands:\n"
    "  text FILE [-o OUT]                 write the text form of a binary stream (stdout without -o)\n"
    "  binary FILE -o OUT                 write the binary form of a text stream\n"
    "  dump FILE                          list every value of a stream with its offset and tag\n"
    "  embed FILE --name NAME -o OUT.cpp  write C++ source that registers the stream as resource NAME\n"
    "\n"
    "FILE may be in either form for dump and embed. Exit status 0 on success, 1 on bad input,\n"
    "2 on bad usage.\n";

struct Options {
  std::string command;
  std::string input;
  std::optional<std::string> output;
  std::optional<std::string> name;
};

std::optional<Options> ParseArgs(int argc, char** argv) {
  Options options;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if ((arg == "-o" || arg == "--output") && i + 1 < argc) {
      options.output = argv[++i];
    } else if (arg == "--name" && i + 1 < argc) {
      options.name = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "q88-dfm: unknown option %s\n", argv[i]);
      return std::nullopt;
    } else {
      positional.emplace_back(arg);
    }
  }
  if (positional.size() != 2) return std::nullopt;
  options.command = positional[0];
  options.input = positional[1];
  return options;
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteOutput(const std::optional<std::string>& path, std::string_view data) {
  if (!path) {
    std::fwrite(data.data(), 1, data.size(), stdout);
    return std::fflush(stdout) == 0;
  }
  std::ofstream out(*path, std::ios::binary | std::ios::trunc);
  if (!out) {
    std::fprintf(stderr, "q88-dfm: cannot write %s\n", path->c_str());
    return false;
  }
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "q88-dfm: cannot write %s\n", path->c_str());
    return false;
  }
  return true;
}

std::vector<std::uint8_t> ToBinary(const std::vector<std::uint8_t>& bytes) {
  if (fw::IsBinaryComponentStream(bytes)) return bytes;
  return fw::ObjectTextToBinary(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

int Run(const Options& options) {
  std::vector<std::uint8_t> input;
  if (!ReadFile(options.input, input)) {
    std::fprintf(stderr, "q88-dfm: cannot read %s\n", options.input.c_str());
    return 1;
  }
  std::string_view as_text(reinterpret_cast<const char*>(input.data()), input.size());
  if (options.command == "text") {
    if (!fw::IsBinaryComponentStream(input)) {
      std::fprintf(stderr, "q88-dfm: %s: not a binary component stream (no TPF0 signature)\n", options.input.c_str());
      return 1;
    }
    return WriteOutput(options.output, fw::ObjectBinaryToText(input)) ? 0 : 1;
  }
  if (options.command == "binary") {
    if (!options.output) {
      std::fprintf(stderr, "q88-dfm: binary needs -o OUT\n");
      return 2;
    }
    if (fw::IsBinaryComponentStream(input)) {
      std::fprintf(stderr, "q88-dfm: %s: already a binary component stream\n", options.input.c_str());
      return 1;
    }
    auto binary = fw::ObjectTextToBinary(as_text);
    return WriteOutput(options.output,
                       std::string_view(reinterpret_cast<const char*>(binary.data()), binary.size()))
               ? 0
               : 1;
  }
  if (options.command == "dump") {
    return WriteOutput(options.output, q88dfm::DumpStream(ToBinary(input))) ? 0 : 1;
  }
  if (options.command == "embed") {
    if (!options.name || !options.output || options.name->empty()) {
      std::fprintf(stderr, "q88-dfm: embed needs --name NAME and -o OUT.cpp\n");
      return 2;
    }
    auto binary = ToBinary(input);
    // Check the stream converts before building it into a program.
    fw::ObjectBinaryToText(binary);
    return WriteOutput(options.output, q88dfm::EmbedSource(*options.name, binary)) ? 0 : 1;
  }
  std::fprintf(stderr, "q88-dfm: unknown command %s\n%s", options.command.c_str(), kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  std::optional<Options> options = ParseArgs(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    return Run(*options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "q88-dfm: %s: %s\n", options->input.c_str(), e.what());
    return 1;
  }
}
