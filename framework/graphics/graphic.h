// TGraphic: an image that can draw itself on a canvas, copy itself and go in and out of streams.
// Its "Data" binary property carries the image inside a component stream (ReadData/WriteData).
#pragma once

#include <string>

#include "framework/classes/method.h"
#include "framework/classes/persistent.h"
#include "framework/classes/stream.h"
#include "framework/graphics/graphics_types.h"

namespace fw {

class TCanvas;

class TGraphic : public TPersistent {
  Q88_CLASS(TGraphic, TPersistent)
 public:
  virtual bool Empty() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int width) = 0;
  virtual void SetHeight(int height) = 0;
  virtual bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool transparent);
  bool Modified() const { return modified_; }
  void SetModified(bool modified);

  // Reads the image from the stream's current position; on failure the graphic is unchanged and
  // the error says why.
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void SaveToStream(TStream& stream) const = 0;
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;

  void DefineProperties(TFiler& filer) override;

  TNotifyEvent OnChange;

 protected:
  friend class TCanvas;
  friend class TPicture;
  // Draws the image scaled into `rect`.
  virtual void Draw(TCanvas& canvas, const TRect& rect) = 0;
  // The "Data" property: by default exactly what Save/LoadFromStream read and write.
  virtual void ReadData(TStream& stream);
  virtual void WriteData(TStream& stream) const;
  // Marks the graphic modified and fires OnChange.
  void Changed();
  // Sets the flag without notifying (for Assign, which notifies once at the end).
  void StoreTransparent(bool transparent) { transparent_ = transparent; }

 private:
  bool transparent_ = false;
  bool modified_ = false;
};

}  // namespace fw
