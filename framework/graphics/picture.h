// TPicture: holds one graphic of any kind. Bitmap() and Icon() give the graphic as that kind,
// replacing a graphic of another kind with an empty one; SetGraphic and Assign copy. OnChange
// fires when the graphic is replaced and whenever the graphic itself changes.
//
// Its "Data" property in a component stream is the graphic's class name (one length byte and the
// name) followed by that graphic's own data.
#pragma once

#include <memory>

#include "framework/classes/method.h"
#include "framework/classes/persistent.h"
#include "framework/graphics/graphic.h"

namespace fw {

class TBitmap;
class TIcon;

class TPicture : public TPersistent {
  Q88_CLASS(TPicture, TPersistent)
 public:
  TPicture();
  ~TPicture() override;

  TGraphic* Graphic() const { return graphic_.get(); }
  // Copies `graphic` into a new graphic of its class (null empties the picture).
  void SetGraphic(const TGraphic* graphic);
  TBitmap* Bitmap();
  TIcon* Icon();

  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  TNotifyEvent OnChange;

 protected:
  void AssignTo(TPersistent* dest) const override;

 private:
  void Install(std::unique_ptr<TGraphic> graphic);
  void ReadData(TStream& stream);
  void WriteData(TStream& stream) const;

  std::unique_ptr<TGraphic> graphic_;
};

}  // namespace fw
