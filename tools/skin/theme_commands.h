// The q88-skin commands that draw through the skin theme: metrics, render and gallery.
#pragma once

#include <string>

namespace q88skin {

// True for "metrics", "render" and "gallery".
bool IsThemeCommand(const std::string& command);
// Runs the command named by argv[1]; the answer is the exit status (0 done, 1 bad input with one
// line on stderr, 2 bad usage with the usage text).
int RunThemeCommand(int argc, char** argv, const char* usage);

}  // namespace q88skin
