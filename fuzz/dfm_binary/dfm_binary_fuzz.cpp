// Binary component streams from anywhere: the reader (with classes that use every property kind)
// and the text converter must either succeed or raise a framework error. What the reader accepted
// must write and read back to the same bytes, and text made from a stream must convert back to
// text that is the same.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "framework/classes/exceptions.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "tests/framework/test_classes.h"

namespace {

void CheckReader(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> written;
  try {
    fwtest::TTestForm form;
    fw::ReadComponentFromBytes(form, bytes);
    written = fw::WriteComponentToBytes(form);
  } catch (const fw::Exception&) {
    return;
  }
  fwtest::TTestForm again;
  fw::ReadComponentFromBytes(again, written);
  if (fw::WriteComponentToBytes(again) != written) std::abort();
}

void CheckText(std::span<const std::uint8_t> bytes) {
  std::string text;
  try {
    text = fw::ObjectBinaryToText(bytes);
  } catch (const fw::Exception&) {
    return;
  }
  std::vector<std::uint8_t> binary;
  try {
    binary = fw::ObjectTextToBinary(text);
  } catch (const fw::EParserError&) {
    return;  // names with characters the text form cannot spell
  }
  if (fw::ObjectBinaryToText(binary) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (fwtest::RegisterTestClasses(), true);
  (void)registered;
  std::span<const std::uint8_t> bytes(data, size);
  CheckReader(bytes);
  CheckText(bytes);
  return 0;
}
