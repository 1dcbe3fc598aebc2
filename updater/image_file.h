// The firmware image of the current run: its fixed file name, the 16 MiB buffer it is loaded into
// and its length. The file is loaded afresh at the start of every run; the buffer keeps whatever an
// earlier load left beyond the current length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace q88 {

inline constexpr std::size_t kImageCapacity = std::size_t{16} << 20;

extern std::string Image_File_Name;
extern std::uint8_t Image_Data[kImageCapacity];
extern std::uint32_t Image_Size;

// How a load ended. Anything but kLoaded means the buffer must not be sent: it may hold an older
// image, in whole or in part.
enum class ImageLoad { kLoaded, kOpenFailed, kShortRead, kTooLarge };

// The message box text of a failed load (empty for kLoaded).
std::string Image_Load_Message(ImageLoad result, const std::string& name);

// Sets `size` to the file's length as the file system reports it (0 when it cannot be asked), then
// reads the file into `buffer`. A file longer than the buffer is refused before anything is read.
ImageLoad Initial_Array(std::span<std::uint8_t> buffer, const std::string& name, std::uint32_t& size);

// Reads `size` bytes of the file into the start of `buffer` with one read.
ImageLoad Read_File_to_Data(const std::string& name, std::span<std::uint8_t> buffer, std::uint32_t size);

// Loads Image_File_Name into Image_Data and Image_Size.
ImageLoad Parse_File();

}  // namespace q88
