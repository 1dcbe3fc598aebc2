// Translation between the device control block and termios. Pure functions, so the mapping can be
// checked without a device.
#pragma once

#include <termios.h>

#include <optional>

#include "platform/serial/comm_types.h"

namespace plat {

// The termios speed constant of a rate; nullopt for a rate the kernel has no constant for.
std::optional<speed_t> SpeedForBaud(DWORD baud);
std::optional<DWORD> BaudForSpeed(speed_t speed);

// Applies `dcb` to `tio` as a raw, binary line with CLOCAL and CREAD set. Fails (false) on a byte
// size other than 5 to 8, an unknown parity or stop-bit value, or an unsupported rate.
bool ApplyDcbToTermios(const DCB& dcb, termios& tio);

// Overwrites the DCB fields that termios holds (rate, byte size, parity, stop bits, flow control);
// the others keep the values in `dcb`.
void ReadTermiosIntoDcb(const termios& tio, DCB& dcb);

}  // namespace plat
