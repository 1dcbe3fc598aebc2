// Component text from anywhere: the text reader either succeeds or raises a parser error; what it
// accepts converts to text and back to the very same bytes, and the reader takes those bytes
// without crashing.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "framework/classes/exceptions.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "tests/framework/test_classes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (fwtest::RegisterTestClasses(), true);
  (void)registered;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::uint8_t> binary;
  try {
    binary = fw::ObjectTextToBinary(text);
  } catch (const fw::EParserError&) {
    return 0;
  }
  if (fw::ObjectTextToBinary(fw::ObjectBinaryToText(binary)) != binary) std::abort();
  try {
    fwtest::TTestForm form;
    fw::ReadComponentFromBytes(form, binary);
  } catch (const fw::Exception&) {
  }
  return 0;
}
