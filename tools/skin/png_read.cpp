/*
 * Decodes a PNG file through libpng into 0xAARRGGBB pixel words. ReadPng opens the file and
 * creates the libpng structures, which ReadStructs destroys on any exit from ReadPng. Decode runs
 * the setjmp-guarded reading into a flat RGBA byte buffer, and ReadPng then repacks that buffer.
 * Any libpng failure reaches the caller as fw::EInvalidGraphic.
 */
#include "tools/skin/png_read.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include "framework/graphics/dib_image.h"
#include "framework/graphics/graphics_errors.h"

namespace q88skin {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

struct ReadStructs {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~ReadStructs() { png_destroy_read_struct(&png, &info, nullptr); }
};

// libpng must not regain control after an error, so the handler jumps back to the setjmp in
// Decode. Warnings are dropped.
void OnPngError(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// Runs libpng's reading steps; no C++ object with a destructor is created between setjmp and the
// calls that may jump back to it. Returns false when libpng gave up.
bool Decode(std::FILE* file, ReadStructs& s, TPngImage& image, std::vector<png_bytep>& rows, std::vector<std::uint8_t>& rgba) {
  if (setjmp(png_jmpbuf(s.png))) return false;
  png_init_io(s.png, file);
  png_read_info(s.png, s.info);
  const png_uint_32 width = png_get_image_width(s.png, s.info);
  const png_uint_32 height = png_get_image_height(s.png, s.info);
  // Size limits are checked before any buffer is sized. The pixel count is multiplied in 64 bits
  // so it cannot wrap.
  if (width == 0 || height == 0 || width > static_cast<png_uint_32>(fw::kMaxImageSide) ||
      height > static_cast<png_uint_32>(fw::kMaxImageSide) ||
      std::uint64_t{width} * height > fw::kMaxImagePixels) {
    return false;
  }
  // These transforms turn every colour type and bit depth into 8-bit RGBA: palettes and low-depth
  // grey are expanded, 16-bit samples are cut to 8, grey is copied into RGB, and alpha 0xFF is
  // appended where there is none.
  png_set_expand(s.png);
  png_set_strip_16(s.png);
  png_set_gray_to_rgb(s.png);
  png_set_add_alpha(s.png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(s.png);
  png_read_update_info(s.png, s.info);
  // Guards the layout the row pointers assume: exactly 4 bytes per pixel.
  if (png_get_rowbytes(s.png, s.info) != std::size_t{width} * 4) return false;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  rgba.resize(std::size_t{width} * height * 4);
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = rgba.data() + std::size_t{y} * width * 4;
  png_read_image(s.png, rows.data());
  png_read_end(s.png, nullptr);
  return true;
}

}  // namespace

TPngImage ReadPng(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw fw::EInvalidGraphic("cannot open " + path);
  ReadStructs s;
  s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &OnPngError, &OnPngWarning);
  s.info = s.png ? png_create_info_struct(s.png) : nullptr;
  if (s.info == nullptr) throw fw::EInvalidGraphic("out of memory");
  TPngImage image;
  std::vector<png_bytep> rows;
  std::vector<std::uint8_t> rgba;
  if (!Decode(file.get(), s, image, rows, rgba)) throw fw::EInvalidGraphic(path + " is not a readable PNG image");
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const std::uint8_t* p = &rgba[i * 4];
    // Bytes R, G, B, A become A<<24 | R<<16 | G<<8 | B. For example, 10, 20, 30, 255 gives
    // 0xFF0A141E.
    image.pixels[i] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  }
  return image;
}

}  // namespace q88skin
