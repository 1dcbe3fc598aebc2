// Serial devices opened by COM name, in the Win32 shape, over termios.
//
// CreateFileA takes "\\.\COMn" or "COMn" (resolved through the serial port list that the registry
// key shows, platform/sys/serial_port_list.h) or an absolute device path. A device is opened for
// exclusive use (TIOCEXCL and an flock); a port that is busy or not permitted fails with
// ERROR_ACCESS_DENIED, a missing one with ERROR_FILE_NOT_FOUND, anything else with
// ERROR_GEN_FAILURE. Pseudo-terminals work as ports: modem-line requests they reject count as done.
// Reads follow COMMTIMEOUTS: with interval and multiplier 0 and a constant T, a read returns when
// all bytes arrived or T ms have passed since the call, never earlier; with all fields 0 it waits
// for all bytes. A line that hung up (an unplugged adapter, a closed pseudo-terminal master) fails
// reads and writes with ERROR_GEN_FAILURE.
#pragma once

#include "platform/core/types.h"
#include "platform/serial/comm_types.h"

namespace plat {

HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD share_mode, void* security, DWORD creation, DWORD flags,
                   HANDLE template_file);
BOOL CloseHandle(HANDLE handle);

BOOL ReadFile(HANDLE handle, LPVOID buffer, DWORD count, DWORD* done, void* overlapped);
BOOL WriteFile(HANDLE handle, LPCVOID buffer, DWORD count, DWORD* done, void* overlapped);

BOOL GetCommState(HANDLE handle, DCB* dcb);
BOOL SetCommState(HANDLE handle, const DCB* dcb);
BOOL SetupComm(HANDLE handle, DWORD in_queue, DWORD out_queue);
BOOL GetCommTimeouts(HANDLE handle, COMMTIMEOUTS* timeouts);
BOOL SetCommTimeouts(HANDLE handle, const COMMTIMEOUTS* timeouts);
// Error flags accumulated since the previous call (from the driver's line counters where it keeps
// them) and the queue sizes.
BOOL ClearCommError(HANDLE handle, DWORD* errors, COMSTAT* status);
BOOL PurgeComm(HANDLE handle, DWORD flags);
BOOL GetCommProperties(HANDLE handle, COMMPROP* properties);

}  // namespace plat
