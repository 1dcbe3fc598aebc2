// Ending the process at once.
#pragma once

#include "platform/core/types.h"

namespace plat {

// Ends the process immediately with `exit_code`: no destructors, no atexit handlers, no flushing of
// buffered streams. Open descriptors (serial ports included) are released by the kernel.
[[noreturn]] void ExitProcess(UINT exit_code);

}  // namespace plat
