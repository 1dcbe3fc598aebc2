// CComport: one serial port to the phone's boot ROM, with port discovery and the download protocol.
//
// Every operation reports by its truth value and shows nothing, except that port discovery shows a
// message box when the port list cannot be read. The owner sets two hooks: the message pump, run
// before every blocking read, write and queue query (and in every discovery poll) so the window
// stays responsive, and the message box. Destruction does not close the port; Close_Port does.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "platform/core/types.h"
#include "serial/progress_bar.h"

namespace q88 {

class CComport {
 public:
  using MessagePump = std::function<void()>;
  using MessageBoxHook = std::function<void(std::string_view text)>;

  CComport() = default;
  CComport(const CComport&) = delete;
  CComport& operator=(const CComport&) = delete;
  ~CComport() = default;

  void Set_Message_Pump(MessagePump pump) { pump_ = std::move(pump); }
  void Set_Message_Box(MessageBoxHook box) { message_box_ = std::move(box); }

  // The serial port itself.
  bool Open_Port(const char* name);
  void Close_Port();
  bool Config_Port(plat::DWORD baud);
  bool Read_Data(void* buffer, plat::DWORD count, plat::DWORD timeout_ms);
  bool Write_Data(const void* buffer, plat::DWORD count);
  plat::DWORD Get_InQueue();
  bool Purge_Port();
  void Delay(plat::DWORD ms);
  bool Is_Open() const { return port_ != plat::INVALID_HANDLE_VALUE; }

  // The progress bar; it can be attached once.
  bool Set_ProgressBar(ComportProgressBar* bar);
  bool Progress_Reset(int maximum);
  bool Progress_Step(int amount);

  // Port discovery: polls the port list until a port answers the synchronisation, which it leaves
  // open. Returns false only when the list cannot be read.
  bool Find_Brom_Port(std::uint16_t& number);

  // Boot-ROM protocol.
  bool Cmd_Handshake(std::uint8_t command);
  bool Wait_Ack(std::uint8_t expected, plat::DWORD timeout_ms);
  bool Sync_Brom();
  // Reads the edition string into `destination` without a terminator. An announced length above
  // the destination's size is read whole from the line and cut to that size.
  bool Get_Version(std::span<char> destination);
  bool Erase_Flash(std::uint32_t size);
  bool Send_Image(std::uint32_t size, const std::uint8_t* data, std::uint32_t block, bool with_checksum);
  bool Send_Finish();

 private:
  void Process_Messages();
  bool Read_Byte(std::uint8_t& byte, plat::DWORD timeout_ms);
  bool Write_Byte(std::uint8_t byte);
  bool Write_Size(std::uint32_t size);

  plat::HANDLE port_ = plat::INVALID_HANDLE_VALUE;
  ComportProgressBar* bar_ = nullptr;
  MessagePump pump_;
  MessageBoxHook message_box_;
};

}  // namespace q88
