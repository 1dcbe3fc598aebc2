/*
 * Loads the firmware image named by kImageFileName into the global buffer. Parse_File sets the
 * name and calls Initial_Array. Initial_Array takes the length from stat, refuses a file longer
 * than the buffer, and passes the length to Read_File_to_Data for a single fread. Image_Size keeps
 * the stat length even when the read then comes up short.
 */
#include "updater/image_file.h"

#include <sys/stat.h>

#include <cstdio>

#include "updater/image_sums.h"

namespace q88 {

std::string Image_File_Name;
std::uint8_t Image_Data[kImageCapacity];
std::uint32_t Image_Size = 0;

std::string Image_Load_Message(ImageLoad result, const std::string& name) {
  switch (result) {
    case ImageLoad::kLoaded:
      return {};
    case ImageLoad::kOpenFailed:
      return "Open file:" + name + " error!";
    case ImageLoad::kShortRead:
      return "Read file:" + name + " error!";
    case ImageLoad::kTooLarge:
      return "Image file:" + name + " is larger than 16MB!";
  }
  return {};
}

ImageLoad Initial_Array(std::span<std::uint8_t> buffer, const std::string& name, std::uint32_t& size) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) {
    size = 0;
    return ImageLoad::kOpenFailed;
  }
  // Judged on the full 64-bit length, so a file of 4 GiB and more cannot pass as a small one.
  if (static_cast<std::uint64_t>(info.st_size) > buffer.size()) {
    size = 0;
    return ImageLoad::kTooLarge;
  }
  size = static_cast<std::uint32_t>(info.st_size);
  return Read_File_to_Data(name, buffer, size);
}

ImageLoad Read_File_to_Data(const std::string& name, std::span<std::uint8_t> buffer, std::uint32_t size) {
  if (size > buffer.size()) return ImageLoad::kTooLarge;
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) return ImageLoad::kOpenFailed;
  // An empty file reads nothing and counts as loaded with size 0; a file that shrank after stat
  // gives kShortRead.
  const std::size_t got = size == 0 ? 0 : std::fread(buffer.data(), 1, size, file);
  std::fclose(file);
  return got == size ? ImageLoad::kLoaded : ImageLoad::kShortRead;
}

ImageLoad Parse_File() {
  Image_File_Name = kImageFileName;
  return Initial_Array(Image_Data, Image_File_Name, Image_Size);
}

}  // namespace q88
