// Records and constants of the serial-device calls (comm.h), with their Win32 names and layouts.
#pragma once

#include "platform/core/types.h"

namespace plat {

constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD GENERIC_WRITE = 0x40000000u;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD ERROR_INVALID_FUNCTION = 1;
// As ReadIntervalTimeout, with both read total values zero, it makes Read return at once with
// whatever is queued.
constexpr DWORD MAXDWORD = 0xFFFFFFFFu;

// DCB parity, stop bits and line-control values.
constexpr BYTE NOPARITY = 0, ODDPARITY = 1, EVENPARITY = 2, MARKPARITY = 3, SPACEPARITY = 4;
constexpr BYTE ONESTOPBIT = 0, ONE5STOPBITS = 1, TWOSTOPBITS = 2;
constexpr DWORD DTR_CONTROL_DISABLE = 0, DTR_CONTROL_ENABLE = 1, DTR_CONTROL_HANDSHAKE = 2;
constexpr DWORD RTS_CONTROL_DISABLE = 0, RTS_CONTROL_ENABLE = 1, RTS_CONTROL_HANDSHAKE = 2, RTS_CONTROL_TOGGLE = 3;

// Device control block. SetCommState checks BaudRate, ByteSize, Parity and StopBits through
// ApplyDcbToTermios, and GetCommState refills rate, size, parity, stop bits and flow flags from
// termios.
struct DCB {
  DWORD DCBlength = sizeof(DCB);
  DWORD BaudRate = 0;
  DWORD fBinary : 1;
  DWORD fParity : 1;
  DWORD fOutxCtsFlow : 1;
  DWORD fOutxDsrFlow : 1;
  DWORD fDtrControl : 2;
  DWORD fDsrSensitivity : 1;
  DWORD fTXContinueOnXoff : 1;
  DWORD fOutX : 1;
  DWORD fInX : 1;
  DWORD fErrorChar : 1;
  DWORD fNull : 1;
  DWORD fRtsControl : 2;
  DWORD fAbortOnError : 1;
  // The bit fields add up to 1+1+1+1+2+1+1+1+1+1+1+2+1+17 = 32 bits, one DWORD.
  DWORD fDummy2 : 17;
  WORD wReserved = 0;
  WORD XonLim = 0;
  WORD XoffLim = 0;
  BYTE ByteSize = 8;
  BYTE Parity = NOPARITY;
  BYTE StopBits = ONESTOPBIT;
  CHAR XonChar = 0x11;
  CHAR XoffChar = 0x13;
  CHAR ErrorChar = 0;
  CHAR EofChar = 0;
  CHAR EvtChar = 0;
  WORD wReserved1 = 0;

  // Sets the bit fields: binary on and every other flag off, so DTR and RTS start disabled.
  DCB()
      : fBinary(1), fParity(0), fOutxCtsFlow(0), fOutxDsrFlow(0), fDtrControl(0), fDsrSensitivity(0),
        fTXContinueOnXoff(0), fOutX(0), fInX(0), fErrorChar(0), fNull(0), fRtsControl(0), fAbortOnError(0),
        fDummy2(0) {}
};
// 4 + 4 + 4 for the bit fields, + 3 WORDs (6) + 8 single bytes + 2 = 28, with no padding.
static_assert(sizeof(DCB) == 28);

// A total limit is multiplier × byte count + constant, in milliseconds, and zero means no total
// limit; for example, multiplier 10 and constant 100 for 50 bytes gives 600 ms.
struct COMMTIMEOUTS {
  DWORD ReadIntervalTimeout = 0;
  DWORD ReadTotalTimeoutMultiplier = 0;
  DWORD ReadTotalTimeoutConstant = 0;
  DWORD WriteTotalTimeoutMultiplier = 0;
  DWORD WriteTotalTimeoutConstant = 0;
};

// ClearCommError error flags.
constexpr DWORD CE_RXOVER = 0x0001;
constexpr DWORD CE_OVERRUN = 0x0002;
constexpr DWORD CE_RXPARITY = 0x0004;
constexpr DWORD CE_FRAME = 0x0008;
constexpr DWORD CE_BREAK = 0x0010;

struct COMSTAT {
  DWORD fFlags = 0;  // the hold and EOF flags of the original record; always 0 here
  DWORD cbInQue = 0;
  DWORD cbOutQue = 0;
};

// PurgeComm flags.
constexpr DWORD PURGE_TXABORT = 0x0001;
constexpr DWORD PURGE_RXABORT = 0x0002;
constexpr DWORD PURGE_TXCLEAR = 0x0004;
constexpr DWORD PURGE_RXCLEAR = 0x0008;

// COMMPROP provider subtypes and services.
constexpr DWORD PST_UNSPECIFIED = 0x00000000;
constexpr DWORD PST_RS232 = 0x00000001;
constexpr DWORD SP_SERIALCOMM = 0x00000001;

struct COMMPROP {
  WORD wPacketLength = 0;
  WORD wPacketVersion = 0;
  DWORD dwServiceMask = 0;
  DWORD dwReserved1 = 0;
  DWORD dwMaxTxQueue = 0;
  DWORD dwMaxRxQueue = 0;
  DWORD dwMaxBaud = 0;
  DWORD dwProvSubType = 0;
  DWORD dwProvCapabilities = 0;
  DWORD dwSettableParams = 0;
  DWORD dwSettableBaud = 0;
  WORD wSettableData = 0;
  WORD wSettableStopParity = 0;
  DWORD dwCurrentTxQueue = 0;
  DWORD dwCurrentRxQueue = 0;
  DWORD dwProvSpec1 = 0;
  DWORD dwProvSpec2 = 0;
  WCHAR wcProvChar[1] = {};
};
// The fixed fields come to 60 bytes; wcProvChar and padding bring the total to 64.
static_assert(sizeof(COMMPROP) == 64);

}  // namespace plat
