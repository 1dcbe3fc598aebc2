// TIcon: an icon of the drawing layer (colour image with alpha or mask) together with the icon
// file it came from, which SaveToStream writes back unchanged. Loading picks the image of the
// system icon size (32 x 32) with the most colours, else the largest one. The "Data" property
// of a component stream holds the icon file itself.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/graphics/graphic.h"
#include "platform/core/types.h"

namespace fw {

class TIcon : public TGraphic {
  Q88_CLASS(TIcon, TGraphic)
 public:
  TIcon() = default;
  ~TIcon() override;

  bool Empty() const override { return handle_ == nullptr; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // An icon keeps the size of its image: these raise EInvalidGraphicOperation.
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  // Icons always draw with their mask or alpha.
  bool Transparent() const override { return true; }

  plat::HICON Handle() const { return handle_; }
  // Takes ownership of `icon` (null empties the icon).
  void SetHandle(plat::HICON icon);
  // Gives up ownership of the handle and empties the icon.
  plat::HICON ReleaseHandle();

  // The image as top-down 0xAARRGGBB pixels (empty when the icon is).
  std::vector<std::uint32_t> Pixels() const;

  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;
  // Reads an icon file held in memory; the icon is unchanged when it raises.
  void LoadFromBytes(std::span<const std::uint8_t> bytes);

  void Assign(const TPersistent* source) override;

 protected:
  void Draw(TCanvas& canvas, const TRect& rect) override;
  void AssignTo(TPersistent* dest) const override;

 private:
  void Replace(plat::HICON icon, int width, int height, std::vector<std::uint8_t> file);

  plat::HICON handle_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  // The file the icon was read from; empty when it was made from a handle.
  std::vector<std::uint8_t> file_;
};

}  // namespace fw
