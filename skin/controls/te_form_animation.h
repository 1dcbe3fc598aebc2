// The show animation's settings (TTeAnimation) and the record the effect player takes.
#pragma once

#include <string>

#include "framework/classes/enum_info.h"
#include "framework/classes/method.h"
#include "framework/classes/persistent.h"

namespace te {

Q88_ENUM(TTeDirection, kdNone, kdNoRotate, kdRotate90, kdRotate180, kdRotate270)

// What an effect player needs: the effect's name, how far the picture turns while it plays, and
// its timing.
struct TteAnimationRec {
  enum class Rotation { kNone, k90, k180, k270 };
  std::string EffectName;
  Rotation Rotate = Rotation::kNone;
  bool Enabled = false;
  int Resolution = 1;
  int TileCount = 1;
  int Time = 400;
  friend bool operator==(const TteAnimationRec&, const TteAnimationRec&) = default;
};

class TTeAnimation : public fw::TPersistent {
  Q88_CLASS(TTeAnimation, fw::TPersistent)
 public:
  static constexpr const char* kRandomEffect = "[ RANDOM ] - Random selection";

  TTeAnimation();

  // The direction is kept as the record's rotation: kdNoRotate and kdNone both mean no rotation,
  // and read back as kdNone.
  TTeDirection Direction() const;
  void SetDirection(TTeDirection value);
  const std::string& EffectKind() const { return record_.EffectName; }
  void SetEffectKind(const std::string& value) { record_.EffectName = value; }
  bool Enabled() const { return record_.Enabled; }
  void SetEnabled(bool value) { record_.Enabled = value; }
  int Resolution() const { return record_.Resolution; }
  void SetResolution(int value) { record_.Resolution = value; }
  int TileCount() const { return record_.TileCount; }
  void SetTileCount(int value) { record_.TileCount = value; }
  int Time() const { return record_.Time; }
  void SetTime(int value) { record_.Time = value; }

  const TteAnimationRec& Record() const { return record_; }

  void Assign(const fw::TPersistent* source) override;
  fw::TNotifyEvent OnChange;

 private:
  TteAnimationRec record_;
};

}  // namespace te
