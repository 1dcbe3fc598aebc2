/*
 * Ends the process via _exit with the code's low byte; 257 exits as 1.
 */
#include "platform/sys/process.h"

#include <unistd.h>

namespace plat {

void ExitProcess(UINT exit_code) { _exit(static_cast<int>(exit_code & 0xFF)); }

}  // namespace plat
