/*
 * Translates between the DCB and termios in both directions. One table of rates and speed
 * constants backs both speed lookups. ApplyDcbToTermios validates the DCB, then rewrites a termios
 * record as a raw line, while ReadTermiosIntoDcb copies the settings that termios holds back into
 * a DCB.
 */
#include "platform/serial/line_settings.h"

namespace plat {

namespace {

struct SpeedEntry {
  DWORD baud;
  speed_t speed;
};

// Searched linearly in both directions; a rate absent here, such as 14400, makes ApplyDcbToTermios
// fail.
constexpr SpeedEntry kSpeeds[] = {
    {50, B50},         {75, B75},           {110, B110},         {134, B134},         {150, B150},
    {200, B200},       {300, B300},         {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},     {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},   {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000}, {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
};

}  // namespace

std::optional<speed_t> SpeedForBaud(DWORD baud) {
  for (const SpeedEntry& entry : kSpeeds) {
    if (entry.baud == baud) return entry.speed;
  }
  return std::nullopt;
}

std::optional<DWORD> BaudForSpeed(speed_t speed) {
  for (const SpeedEntry& entry : kSpeeds) {
    if (entry.speed == speed) return entry.baud;
  }
  return std::nullopt;
}

bool ApplyDcbToTermios(const DCB& dcb, termios& tio) {
  std::optional<speed_t> speed = SpeedForBaud(dcb.BaudRate);
  if (!speed) return false;
  tcflag_t size = 0;
  switch (dcb.ByteSize) {
    case 5: size = CS5; break;
    case 6: size = CS6; break;
    case 7: size = CS7; break;
    case 8: size = CS8; break;
    default: return false;
  }
  // Every check comes before cfmakeraw, so a rejected DCB leaves `tio` unchanged.
  if (dcb.Parity > SPACEPARITY || dcb.StopBits > TWOSTOPBITS) return false;

  cfmakeraw(&tio);
  // Clears the size, parity, stop-bit and hardware-flow bits so that the DCB alone decides them.
  tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  tio.c_cflag |= size | CLOCAL | CREAD;
  switch (dcb.Parity) {
    case ODDPARITY: tio.c_cflag |= PARENB | PARODD; break;
    case EVENPARITY: tio.c_cflag |= PARENB; break;
    // Mark is odd parity plus CMSPAR and space is even parity plus CMSPAR; ReadTermiosIntoDcb
    // decodes the same pairs.
    case MARKPARITY: tio.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case SPACEPARITY: tio.c_cflag |= PARENB | CMSPAR; break;
    default: break;
  }
  // Parity checking on input only when asked for; a failing byte then reaches the reader as 0.
  if (dcb.fParity && dcb.Parity != NOPARITY) tio.c_iflag |= INPCK;
  // One and a half stop bits only exist for 5-bit bytes; termios has just one or two.
  if (dcb.StopBits != ONESTOPBIT) tio.c_cflag |= CSTOPB;
  // Termios has a single hardware-flow flag, so either a CTS output handshake or an RTS handshake
  // turns it on.
  if (dcb.fOutxCtsFlow || dcb.fRtsControl == RTS_CONTROL_HANDSHAKE) tio.c_cflag |= CRTSCTS;
  // Software flow is cleared first, so a DCB with fOutX and fInX both off disables it.
  tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  if (dcb.fOutX) tio.c_iflag |= IXON;
  if (dcb.fInX) tio.c_iflag |= IXOFF;
  tio.c_cc[VSTART] = static_cast<cc_t>(dcb.XonChar);
  tio.c_cc[VSTOP] = static_cast<cc_t>(dcb.XoffChar);
  // Reads are timed by the caller with poll(); the descriptor never blocks inside read().
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  cfsetispeed(&tio, *speed);
  cfsetospeed(&tio, *speed);
  return true;
}

void ReadTermiosIntoDcb(const termios& tio, DCB& dcb) {
  // An output speed missing from kSpeeds leaves BaudRate as it was.
  if (std::optional<DWORD> baud = BaudForSpeed(cfgetospeed(&tio))) dcb.BaudRate = *baud;
  switch (tio.c_cflag & CSIZE) {
    case CS5: dcb.ByteSize = 5; break;
    case CS6: dcb.ByteSize = 6; break;
    case CS7: dcb.ByteSize = 7; break;
    default: dcb.ByteSize = 8; break;
  }
  if (!(tio.c_cflag & PARENB)) {
    dcb.Parity = NOPARITY;
  } else if (tio.c_cflag & CMSPAR) {
    dcb.Parity = (tio.c_cflag & PARODD) ? MARKPARITY : SPACEPARITY;
  } else {
    dcb.Parity = (tio.c_cflag & PARODD) ? ODDPARITY : EVENPARITY;
  }
  dcb.StopBits = (tio.c_cflag & CSTOPB) ? TWOSTOPBITS : ONESTOPBIT;
  // An RTS handshake applied through ApplyDcbToTermios reads back as fOutxCtsFlow; fRtsControl is
  // left untouched.
  dcb.fOutxCtsFlow = (tio.c_cflag & CRTSCTS) ? 1 : 0;
  dcb.fOutX = (tio.c_iflag & IXON) ? 1 : 0;
  dcb.fInX = (tio.c_iflag & IXOFF) ? 1 : 0;
}

}  // namespace plat
