/*
 * Checks how a DCB maps onto termios: ApplyDcbToTermios writes the DCB line settings as a raw
 * termios and refuses settings it cannot express, and ReadTermiosIntoDcb reads them back. It also
 * checks which port names ComNumberOfName turns into COM numbers.
 */
#include "platform/serial/line_settings.h"

#include <gtest/gtest.h>

#include "platform/serial/com_name.h"

namespace plat {
namespace {

TEST(LineSettings, UpdaterLineIsRaw8N1WithoutFlowControl) {
  DCB dcb;
  dcb.BaudRate = 115200;
  termios tio{};
  // The termios starts with echo, canonical mode, CR translation, XON/XOFF and output processing
  // switched on, so the checks show that applying the DCB clears them.
  tio.c_lflag = ECHO | ICANON | ISIG;
  tio.c_iflag = ICRNL | IXON;
  tio.c_oflag = OPOST | ONLCR;
  ASSERT_TRUE(ApplyDcbToTermios(dcb, tio));
  EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
  EXPECT_TRUE(tio.c_cflag & CLOCAL);
  EXPECT_TRUE(tio.c_cflag & CREAD);
  EXPECT_EQ(tio.c_lflag & (ECHO | ICANON | ISIG), 0u) << "no echo or line editing";
  EXPECT_EQ(tio.c_iflag & (ICRNL | IXON | IXOFF), 0u) << "bytes pass unchanged, no XON/XOFF";
  EXPECT_EQ(tio.c_oflag & OPOST, 0u);
  EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B115200));
  EXPECT_EQ(cfgetispeed(&tio), static_cast<speed_t>(B115200));
}

TEST(LineSettings, OtherFramesRoundTripThroughTermios) {
  struct Case {
    DWORD baud;
    BYTE size, parity, stop;
    bool cts, xon;
  };
  const Case cases[] = {
      {9600, 7, EVENPARITY, TWOSTOPBITS, false, true},
      {57600, 8, ODDPARITY, ONESTOPBIT, true, false},
      {460800, 5, MARKPARITY, ONESTOPBIT, false, false},
      {19200, 6, SPACEPARITY, TWOSTOPBITS, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baud);
    DCB in;
    in.BaudRate = c.baud;
    in.ByteSize = c.size;
    in.Parity = c.parity;
    in.StopBits = c.stop;
    in.fOutxCtsFlow = c.cts;
    in.fOutX = c.xon;
    termios tio{};
    ASSERT_TRUE(ApplyDcbToTermios(in, tio));
    DCB out;
    // BaudRate is preset to 1, so a read that never wrote it fails the comparison.
    out.BaudRate = 1;
    ReadTermiosIntoDcb(tio, out);
    EXPECT_EQ(out.BaudRate, c.baud);
    EXPECT_EQ(out.ByteSize, c.size);
    EXPECT_EQ(out.Parity, c.parity);
    EXPECT_EQ(out.StopBits, c.stop);
    EXPECT_EQ(out.fOutxCtsFlow, c.cts ? 1u : 0u);
    EXPECT_EQ(out.fOutX, c.xon ? 1u : 0u);
  }
}

TEST(LineSettings, RejectsWhatTheLineCannotDo) {
  termios tio{};
  DCB dcb;
  // Each refusal changes one field from a valid 115200 8N1 setting: a non-standard rate, 9 data
  // bits, an unknown parity, and an unknown stop-bit code.
  dcb.BaudRate = 12345;
  EXPECT_FALSE(ApplyDcbToTermios(dcb, tio));
  dcb.BaudRate = 115200;
  dcb.ByteSize = 9;
  EXPECT_FALSE(ApplyDcbToTermios(dcb, tio));
  dcb.ByteSize = 8;
  dcb.Parity = 5;
  EXPECT_FALSE(ApplyDcbToTermios(dcb, tio));
  dcb.Parity = NOPARITY;
  dcb.StopBits = 3;
  EXPECT_FALSE(ApplyDcbToTermios(dcb, tio));
}

TEST(ComNumberOfName, AcceptsDevicePathsAndBareNames) {
  struct Case {
    const char* name;
    unsigned number;  // 0: refused
  };
  const Case cases[] = {
      {"\\\\.\\COM7", 7}, {"COM7", 7},   {"com12", 12},     {"\\\\.\\com65535", 65535},
      {"COM65536", 0},    {"COM0", 0},   {"COM", 0},        {"COM-1", 0},
      {"COM 1", 0},       {"LPT1", 0},   {"\\\\.\\LPT1", 0}, {"COM1x", 0},
      {"COM0000001", 0},  {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<unsigned> number = ComNumberOfName(c.name);
    EXPECT_EQ(number.value_or(0), c.number);
  }
}

}  // namespace
}  // namespace plat
