/*
 * Encodes a buffer of 0xAARRGGBB pixels as an 8-bit RGBA PNG file through libpng. The size is
 * checked first, then the file is opened, the libpng structures are made, and the pixels are
 * repacked into R, G, B, A bytes with one row pointer per line. libpng errors land in the setjmp
 * branch. Every failure returns false and, when error is non-null, stores a message.
 */
#include "platform/display/headless/png_file.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

namespace plat::display {

namespace {

// Closes the file on every return path, including the one reached through the setjmp branch.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
              std::string* error) {
  // The buffer must hold exactly width times height pixels; 3 by 2 needs 6.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) {
    SetError(error, "no image to write");
    return false;
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    SetError(error, "cannot open " + path + ": " + std::strerror(errno));
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  // info is only created when png exists, so the single check of info covers a failure of either
  // call.
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    SetError(error, "out of memory");
    return false;
  }
  // Rows are converted before libpng may longjmp, so no C++ object with a destructor is live
  // across setjmp except the file and the row buffer, which outlive it.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    std::uint32_t p = pixels[i];
    // Byte order per pixel is R, G, B, A; 0x80FF2010 becomes FF 20 10 80.
    rgba[i * 4 + 0] = static_cast<std::uint8_t>(p >> 16);
    rgba[i * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
    rgba[i * 4 + 2] = static_cast<std::uint8_t>(p);
    rgba[i * 4 + 3] = static_cast<std::uint8_t>(p >> 24);
  }
  std::vector<png_bytep> rows(height);
  for (int y = 0; y < height; ++y) rows[y] = rgba.data() + static_cast<std::size_t>(y) * width * 4;

  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    SetError(error, "cannot encode " + path);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Flushing surfaces write errors that buffering would otherwise hide until the file closes.
  if (std::fflush(file.get()) != 0) {
    SetError(error, "cannot write " + path + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace plat::display
