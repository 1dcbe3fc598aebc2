/*
 * Gives TGraphicsHolder the class info that publishes its four graphics objects as streamed
 * properties. Also provides the test helpers RoundTrip, which writes a holder to bytes and reads
 * them into a new one, and StreamText, which returns those bytes in text form.
 */
#include "graphics_holder.h"

#include "framework/classes/class_registry.h"
#include "framework/classes/prop_list.h"
#include "framework/graphics/register_graphics.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"

namespace fwtest {

const fw::TClassInfo& TGraphicsHolder::StaticClass() {
  // The class info is a function-local static, built once on the first call.
  static const auto info = fw::MakeClassInfo<TGraphicsHolder>("TGraphicsHolder", [](auto& p) {
    p.Object("Font", &TGraphicsHolder::Font, &TGraphicsHolder::SetFont);
    p.Object("Glyph", &TGraphicsHolder::Glyph, &TGraphicsHolder::SetGlyph);
    p.Object("Icon", &TGraphicsHolder::Icon, &TGraphicsHolder::SetIcon);
    p.Object("Picture", &TGraphicsHolder::Picture, &TGraphicsHolder::SetPicture);
  });
  return *info;
}

std::unique_ptr<TGraphicsHolder> RoundTrip(TGraphicsHolder& holder) {
  // RoundTrip registers the graphics classes and the holder's class before writing and reading.
  // StreamText only writes and registers nothing.
  fw::RegisterGraphicsClasses();
  fw::RegisterClass(TGraphicsHolder::StaticClass());
  std::vector<std::uint8_t> bytes = fw::WriteComponentToBytes(holder);
  auto copy = std::make_unique<TGraphicsHolder>();
  fw::ReadComponentFromBytes(*copy, bytes);
  return copy;
}

std::string StreamText(TGraphicsHolder& holder) { return fw::ObjectBinaryToText(fw::WriteComponentToBytes(holder)); }

}  // namespace fwtest
